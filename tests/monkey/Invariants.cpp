/*
 * Finds the main window's controls once by their object names, then checks after each event that
 * the window and the Game agree. CheckWindow runs the named checks in a fixed order through a
 * Checker. The Checker skips ignored checks and keeps only the first failure, so later checks are
 * not even run once one has failed. The helper functions compare labels, the edge buttons, the
 * grid buttons and the cached view rows with what the Game holds. StateFingerprint turns the same
 * state into a short line for the run's digest.
 */
#include "Invariants.h"

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>

#include <QAction>
#include <QApplication>
#include <QLabel>

#include "window/controls/CellButton.h"
#include "window/controls/Panel.h"
#include "window/controls/PushButton.h"
#include "window/controls/UpDown.h"
#include "window/form/Unit1.h"

namespace tsifrel::monkey {
namespace {

// Looks up a child of the form by type and object name and stops the run with qFatal when there is
// none. A renamed control therefore fails at FormControls construction, before any check can
// dereference a null pointer.
template <typename T>
T* Named(const TForm1& form, const QString& name) {
  auto* found = form.findChild<T*>(name);
  if (found == nullptr) {
    qFatal("the main window has no %s", qPrintable(name));
  }
  return found;
}

std::string Text(const QString& text) {
  return text.toStdString();
}

// The counter as the game reads it, with the game's wrap-around at the ends of 32 bits.
std::int32_t Plus(std::int32_t base, std::uint64_t added) {
  // The sum is done in unsigned 32-bit arithmetic, so overflow wraps instead of being undefined
  // for a signed type, and only the low 32 bits of added count. For example, base 2147483647 plus
  // 1 gives -2147483648.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(base) +
                                   static_cast<std::uint32_t>(added));
}

// Writes each cell as the character '0' plus its value, so the row {1, 0, 9} reads "109"; this is
// meant for cells within 0..9.
std::string RowText(const SheetRow& row) {
  std::string text;
  for (const Cell cell : row) {
    text += static_cast<char>('0' + cell);
  }
  return text;
}

// Collects the first broken invariant of the checks not ignored.
class Checker {
 public:
  // Only a reference to the ignored set is kept, so the set must outlive the Checker;
  // CheckWindow's parameter does.
  explicit Checker(const std::set<std::string>& ignored) : Ignored_(ignored) {}

  // Returns false once any check has failed, so CheckWindow skips every later check, not only
  // ignored ones.
  bool Wants(const char* check) const { return !Found_ && !Ignored_.contains(check); }

  void Fail(const char* check, std::string what) {
    // Later failures are dropped, so within one check the first mismatching control is the one
    // reported.
    if (!Found_) {
      Found_ = Finding{check, std::move(what)};
    }
  }

  std::optional<Finding> Result() const { return Found_; }

 private:
  const std::set<std::string>& Ignored_;
  std::optional<Finding> Found_;
};

// Each History entry is one struck pair, and each move adds one row per removed-row flag. For
// example, a base of 10 pairs and 2 rows with three moves, one of which removed both rows, must
// show 13 and 4.
void CheckCounters(Checker& check, const Game& game, const FormControls& controls) {
  const std::uint64_t pairs = game.History.size();
  std::uint64_t rows = 0;
  for (const MoveRecord& move : game.History) {
    rows += (move.FirstRowRemoved ? 1 : 0) + (move.SecondRowRemoved ? 1 : 0);
  }
  // Both labels are parsed with ReadCounter, and the expected values wrap the same way through
  // Plus, so the two sides are compared on equal terms.
  const std::int32_t shownPairs = ReadCounter(Text(controls.Label2->text()));
  const std::int32_t shownRows = ReadCounter(Text(controls.Label4->text()));
  const std::int32_t expectedPairs = Plus(game.BasePosition.PairsStruck, pairs);
  const std::int32_t expectedRows = Plus(game.BasePosition.RowsRemoved, rows);
  if (shownPairs != expectedPairs || shownRows != expectedRows) {
    std::ostringstream what;
    what << "Label2 \"" << Text(controls.Label2->text()) << "\" and Label4 \""
         << Text(controls.Label4->text()) << "\", but the undo base has "
         << game.BasePosition.PairsStruck << " pairs and " << game.BasePosition.RowsRemoved
         << " rows and the History " << pairs << " moves removing " << rows << " rows";
    check.Fail("counters", what.str());
  }
}

// Whether a control's text is the game's text, compared without building either again: the
// checks run after every event.
bool SameText(const QString& shown, const std::string& held) {
  // A fast path that compares each UTF-16 unit of the control's text with each byte of the held
  // string, without allocating. Only on the first differing unit does it fall back to converting
  // the whole held string.
  if (shown.size() != static_cast<qsizetype>(held.size())) {
    return false;
  }
  for (qsizetype i = 0; i < shown.size(); ++i) {
    if (shown.at(i).unicode() != static_cast<unsigned char>(held[static_cast<std::size_t>(i)])) {
      return shown == QString::fromStdString(held);
    }
  }
  return true;
}

std::string YesNo(bool value) {
  return value ? "yes" : "no";
}

void CheckMirror(Checker& check, const Game& game, const FormControls& controls) {
  const ControlState& state = game.Controls;
  // Every mismatch is reported under the single check name "mirror", and Checker keeps the first
  // one found.
  const auto text = [&check](const char* control, const QString& shown, const std::string& held) {
    if (!SameText(shown, held)) {
      check.Fail("mirror", std::string(control) + " shows \"" + Text(shown) +
                               "\" but the game holds \"" + held + "\"");
    }
  };
  const auto flag = [&check](const std::string& control, bool shown, bool held) {
    if (shown != held) {
      check.Fail("mirror", control + ": the window shows " + YesNo(shown) + ", the game holds " +
                               YesNo(held));
    }
  };
  text("Label2", controls.Label2->text(), state.Label2);
  text("Label4", controls.Label4->text(), state.Label4);
  text("Panel5", controls.Panel5->Caption(), state.Panel5);
  flag("Button221 enabled", controls.Button221->isEnabled(), state.Button221Enabled);
  flag("BitBtn1 enabled", controls.BitBtn1->isEnabled(), state.BitBtn1Enabled);
  flag("N7 enabled", controls.N7->isEnabled(), state.N7Enabled);
  flag("Panel6 shown", !controls.Panel6->isHidden(), state.Panel6Visible);
  flag("UpDown1 enabled", controls.UpDown1->isEnabled(), state.UpDown1.Enabled);
  if (controls.UpDown1->Maximum() != state.UpDown1.Max ||
      controls.UpDown1->Position() != state.UpDown1.Position) {
    check.Fail("mirror", "UpDown1 shows maximum " + std::to_string(controls.UpDown1->Maximum()) +
                             " and position " + std::to_string(controls.UpDown1->Position()) +
                             ", the game holds " + std::to_string(state.UpDown1.Max) + " and " +
                             std::to_string(state.UpDown1.Position));
  }
  // Only a level inside MinLevel..MaxLevel is looked up. LevelItems is indexed by level minus one,
  // so level 3 reads LevelItems[2]. Only the item the game holds as checked is tested; the other
  // items are not examined.
  if (state.CheckedLevelItem >= MinLevel && state.CheckedLevelItem <= MaxLevel) {
    flag("the mark of level item " + std::to_string(state.CheckedLevelItem),
         controls.LevelItems[static_cast<std::size_t>(state.CheckedLevelItem - 1)]->isChecked(),
         true);
  }
  for (std::size_t col = 0; col < ColumnCount; ++col) {
    for (const auto& [button, edge] :
         {std::pair{controls.TopEdge[col], &state.TopEdge[col]},
          std::pair{controls.BottomEdge[col], &state.BottomEdge[col]}}) {
      // A digit of 0 means a struck edge cell and must show an empty caption; digit 7 must show
      // "7".
      const std::string caption = edge->Digit == 0 ? std::string() : std::to_string(edge->Digit);
      if (!SameText(button->text(), caption) || button->isEnabled() != edge->Enabled) {
        check.Fail("mirror", Text(button->objectName()) + " shows \"" + Text(button->text()) +
                                 "\" (enabled " + YesNo(button->isEnabled()) +
                                 ") but the game holds \"" + caption + "\" (enabled " +
                                 YesNo(edge->Enabled) + ")");
      }
    }
  }
}

// View row r mirrors sheet row TopRow + r, and rows outside 0..LastRow must be all zero. With
// TopRow 5, view row 0 is compared with sheet row 5 and is reported as row 1. The check stops at
// the first mismatching row.
void CheckViewCells(Checker& check, const Game& game) {
  for (int r = 0; r < ViewRowCount; ++r) {
    const std::int32_t row = game.TopRow + r;
    const SheetRow expected = row >= 0 && row <= game.LastRow() ? game.Sheet[row] : SheetRow{};
    const SheetRow& shown = game.ViewCells[static_cast<std::size_t>(r)];
    if (shown != expected) {
      check.Fail("view-cells", "ViewCells row " + std::to_string(r + 1) + " holds " +
                                   RowText(shown) + " but sheet row " + std::to_string(row) +
                                   " (TopRow " + std::to_string(game.TopRow) + ", LastRow " +
                                   std::to_string(game.LastRow()) + ") is " + RowText(expected));
      return;
    }
  }
}

void CheckGridButtons(Checker& check, const Game& game, const FormControls& controls) {
  // Static, so the ten strings are built once rather than on every check after every event.
  static const std::array<QString, 10> Digits{
      QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
      QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"),
      QStringLiteral("8"), QStringLiteral("9")};
  for (int r = 0; r < ViewRowCount; ++r) {
    for (int c = 0; c < ColumnCount; ++c) {
      const CellButton* button =
          controls.Grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
      const Cell digit = game.ViewCells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
      const bool shown = !button->isHidden();
      // Until a board is shown, the buttons stand visible and empty.
      const bool wantShown = !game.Live || digit != 0;
      // Digits above 9 are clamped to the "9" entry so the index stays inside the array. Before
      // the first board, the expected text is empty.
      const QString wanted = game.Live ? Digits[std::min<std::size_t>(digit, 9)] : QString();
      // The text is compared only for a visible button; a hidden one matches as long as it is
      // meant to be hidden.
      if (shown != wantShown || (shown && button->text() != wanted)) {
        check.Fail("grid-buttons", Text(button->objectName()) +
                                       (shown ? " shows \"" + Text(button->text()) + "\""
                                              : std::string(" is hidden")) +
                                       " for the cell " + std::to_string(digit) +
                                       (game.Live ? "" : " before the first board"));
        return;
      }
    }
  }
}

void CheckRestingLook(Checker& check, const FormControls& controls) {
  const auto resting = [&check](const CellButton* button) {
    // Hidden buttons are skipped; only a visible button still drawn down counts.
    if (!button->isHidden() && button->isDown()) {
      check.Fail("resting-look",
                 Text(button->objectName()) + " is drawn pressed with no button held");
    }
  };
  for (const auto& row : controls.Grid) {
    std::ranges::for_each(row, resting);
  }
  std::ranges::for_each(controls.TopEdge, resting);
  std::ranges::for_each(controls.BottomEdge, resting);
}

}  // namespace

FormControls::FormControls(const TForm1& form)
    : Label2(Named<QLabel>(form, QStringLiteral("Label2"))),
      Label4(Named<QLabel>(form, QStringLiteral("Label4"))),
      Panel5(Named<Panel>(form, QStringLiteral("Panel5"))),
      Panel6(Named<Panel>(form, QStringLiteral("Panel6"))),
      Button221(Named<PushButton>(form, QStringLiteral("Button221"))),
      BitBtn1(Named<PushButton>(form, QStringLiteral("BitBtn1"))),
      UpDown1(Named<UpDown>(form, QStringLiteral("UpDown1"))),
      N7(Named<QAction>(form, QStringLiteral("N7"))),
      LevelItems{
          Named<QAction>(form, QStringLiteral("N16")), Named<QAction>(form, QStringLiteral("N21")),
          Named<QAction>(form, QStringLiteral("N31")), Named<QAction>(form, QStringLiteral("N41")),
          Named<QAction>(form, QStringLiteral("N51"))} {
  // The loops count from 1 because the layout names do. Top edge buttons are Button<col>, bottom
  // edge buttons are Button21<col>, and grid buttons are Button<row><col>, so row 3, column 4 is
  // "Button34".
  for (int col = 1; col <= ColumnCount; ++col) {
    const auto index = static_cast<std::size_t>(col - 1);
    TopEdge[index] = Named<CellButton>(form, QStringLiteral("Button%1").arg(col));
    BottomEdge[index] = Named<CellButton>(form, QStringLiteral("Button21%1").arg(col));
    for (int row = 1; row <= ViewRowCount; ++row) {
      Grid[static_cast<std::size_t>(row - 1)][index] =
          Named<CellButton>(form, QStringLiteral("Button%1%2").arg(row).arg(col));
    }
  }
}

std::optional<Finding> CheckWindow(const Game& game, const FormControls& controls,
                                   const std::set<std::string>& ignored) {
  Checker check(ignored);
  const bool inProgress = game.GameInProgress();
  // A game that is not in progress, with an empty sheet and both counter texts empty, is taken as
  // the state left after a file failed its check. The old rows stay on the board then, so
  // counters, view-cells and top-row are skipped.
  const bool rejectedFile = !inProgress && game.Sheet.empty() && game.Controls.Label2.empty() &&
                            game.Controls.Label4.empty();

  // Both the live sheet and the undo base are held to MaxRows, since undoing restores the base.
  if (check.Wants("rows-cap") &&
      (game.Sheet.size() > static_cast<std::size_t>(MaxRows) ||
       game.BasePosition.Rows.size() > static_cast<std::size_t>(MaxRows))) {
    check.Fail("rows-cap", "the sheet has " + std::to_string(game.Sheet.size()) +
                               " rows and the undo base " +
                               std::to_string(game.BasePosition.Rows.size()));
  }
  // A game in progress must have a row to play and a last-row fill within 1..ColumnCount.
  if (check.Wants("fill") && inProgress &&
      (game.LastRow() < 0 || game.LastRowFill < 1 || game.LastRowFill > ColumnCount)) {
    check.Fail("fill", "a game in progress with LastRow " + std::to_string(game.LastRow()) +
                           " and LastRowFill " + std::to_string(game.LastRowFill));
  }
  if (check.Wants("counters") && !rejectedFile) {
    CheckCounters(check, game, controls);
  }
  if (check.Wants("mirror")) {
    CheckMirror(check, game, controls);
  }
  if (check.Wants("view-cells") && !rejectedFile) {
    CheckViewCells(check, game);
  }
  // The highest top that still fills the view. With LastRow 30 and a 20-row view it is 11; with
  // LastRow 5 it is max(0, -14), which is 0.
  const std::int32_t highestTop = std::max(0, game.LastRow() - (ViewRowCount - 1));
  // Checked only once a board is live, because before that TopRow has nothing to index.
  if (check.Wants("top-row") && game.Live && !rejectedFile &&
      (game.TopRow < 0 || game.TopRow > highestTop)) {
    check.Fail("top-row", "TopRow " + std::to_string(game.TopRow) + " with LastRow " +
                              std::to_string(game.LastRow()));
  }
  if (check.Wants("grid-buttons")) {
    CheckGridButtons(check, game, controls);
  }
  if (check.Wants("resting-look")) {
    CheckRestingLook(check, controls);
  }
  if (check.Wants("first-cell") && inProgress && game.FirstChosen) {
    const CellRef first = game.FirstCell;
    // The bounds are tested before At is called, and the short-circuit in the next condition keeps
    // At from being read for a cell outside the sheet. Columns are 1-based here.
    const bool standing = first.Row >= 0 && first.Row <= game.LastRow() && first.Col >= 1 &&
                          first.Col <= ColumnCount && game.At(first) != 0;
    // Panel5 must hold exactly the digit's decimal text, so a pending 7 needs "7".
    if (!standing || game.Controls.Panel5 != std::to_string(game.At(first))) {
      check.Fail("first-cell", "the pending first cell " + std::to_string(first.Row) + "-" +
                                   std::to_string(first.Col) +
                                   (standing ? " holds " + std::to_string(game.At(first))
                                             : std::string(" holds no digit")) +
                                   " and Panel5 shows \"" + game.Controls.Panel5 + "\"");
    }
  }
  // An override cursor still set between events would be left over from a procedure that set it
  // and never restored it.
  if (check.Wants("cursor") && QGuiApplication::overrideCursor() != nullptr) {
    check.Fail("cursor", "a program-wide cursor (shape " +
                             std::to_string(QGuiApplication::overrideCursor()->shape()) +
                             ") is left set");
  }
  // Either the first finding or nothing, when every wanted check passed.
  return check.Result();
}

std::string StateFingerprint(const Game& game) {
  std::ostringstream text;
  // The fields are separated by spaces, except GameInProgress, FirstChosen and Level, which are
  // written together. The two flags print as 0 or 1, so an in-progress game with no first cell at
  // level 2 writes "102".
  text << game.Sheet.size() << ' ' << game.LastRowFill << ' ' << game.Controls.Label2 << ' '
       << game.Controls.Label4 << ' ' << game.TopRow << ' ' << game.History.size() << ' '
       << game.GameInProgress() << game.FirstChosen << game.Level;
  if (!game.Sheet.empty()) {
    // The first and last rows are added only when there are rows, so an empty sheet is never
    // dereferenced.
    text << ' ' << RowText(game.Sheet.front()) << ' ' << RowText(game.Sheet.back());
  }
  const QWidget* focus = QApplication::focusWidget();
  // The focused widget's name is part of the fingerprint, so focus changes alter the digest; with
  // no focus it writes "-".
  text << ' ' << (focus != nullptr ? Text(focus->objectName()) : std::string("-"));
  return text.str();
}

}  // namespace tsifrel::monkey
