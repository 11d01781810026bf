/*
 * Tells a screen reader, in words, what each player action changed, through hidden lines of news
 * inside the board. Before() snapshots the shown game with Look() ahead of a handler. After()
 * compares the game with that snapshot once the handler is done: it sends change events for the
 * controls that changed and, in the keyboard play, builds one sentence for the kind of action.
 * Say() and TellCursorCell() queue text, and TellLater() posts a single zero-delay call to Tell().
 * Tell() joins the queue, puts it as the name of the next news line and moves the reader's focus
 * there.
 */
#include "window/access/AccessibleNews.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCoreApplication>
#include <QTimer>
#include <QWidget>

#include "engine/BoardCells.h"
#include "engine/PairCount.h"
#include "engine/PairRule.h"
#include "window/access/AccessibleTexts.h"
#include "window/controls/CellButton.h"
#include "window/controls/PushButton.h"

namespace tsifrel {

// A line of news: a widget of no size that is never shown; the reader hears its text when it
// takes the reader's focus.
class NewsLine final : public QWidget {
 public:
  // A child of the board with no focus policy, kept hidden: the keyboard never reaches it, and
  // only Tell makes it the reader's focus.
  explicit NewsLine(QWidget* board) : QWidget(board) {
    setObjectName(QStringLiteral("NewsLine"));
    setFocusPolicy(Qt::NoFocus);
    hide();
  }
};

namespace {

// The texts of this file, under one context for the translators.
class Words {
  Q_DECLARE_TR_FUNCTIONS(AccessibleNews)
};

// A line is read as its text alone: a filler, whose role a screen reader does not name.
class NewsLineAccessible final : public QAccessibleWidget {
 public:
  NewsLineAccessible(NewsLine* line, const BoardReading& reading)
      : QAccessibleWidget(line, QAccessible::Whitespace), Reading_(reading) {}

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    // Focused only while this line is the reader focus; ReaderFocus gives null once the board has
    // lost the keyboard focus, so an old line stops claiming the focus.
    state.focused = ReaderFocus(&Reading_) == widget();
    return state;
  }

 private:
  // Held by reference, so the reading must outlive this interface.
  const BoardReading& Reading_;
};

// A focus event makes the reader move to the object and read its name, which is how a news line is
// heard.
void TellFocus(QWidget* object) {
  QAccessibleEvent event(object, QAccessible::Focus);
  QAccessible::updateAccessibility(&event);
}

// Empty parts are dropped so that no ". " is doubled: {"A", "", "B"} gives "A. B".
QString Joined(const QStringList& parts) {
  QStringList kept;
  for (const QString& part : parts) {
    if (!part.isEmpty()) {
      kept << part;
    }
  }
  return kept.join(QStringLiteral(". "));
}

// Only the checked flag is reported as changed; the reader then asks the button's interface for
// its actual checked state.
void TellChecked(QWidget* control) {
  QAccessible::State changed;
  changed.checked = true;
  QAccessibleStateChangeEvent event(control, changed);
  QAccessible::updateAccessibility(&event);
}

QString NoPairsLeft(const Game& game) {
  // Empty when the sheet is empty (LastRow() < 0), where the victory is told instead.
  return game.LastRow() >= 0 && CountPairs(game.Sheet).Count == 0 ? Words::tr("Пар больше нет")
                                                                  : QString();
}

}  // namespace

AccessibleNews::AccessibleNews(const BoardReading& reading, const AccessibleControls& controls)
    : Reading_(reading), Controls_(controls) {
  for (NewsLine*& line : Lines_) {
    line = new NewsLine(controls.Board);
    auto* described = new NewsLineAccessible(line, reading);
    // Each line's interface is registered here, so the reader meets the line as a
    // NewsLineAccessible.
    QAccessible::registerAccessibleInterface(described);
  }
  // The first After then compares against the game as it stood at construction.
  Before_ = Look();
}

AccessibleNews::Seen AccessibleNews::Look() const {
  const Game& game = Reading_.ShownGame();
  Seen seen{.Pairs = game.Controls.Label2,
            .Rows = game.Controls.Label4,
            .InProgress = game.GameInProgress(),
            .FirstChosen = game.FirstChosen,
            .First = game.FirstCell,
            .FirstDigit = 0,
            .TopRow = game.TopRow,
            .LastRow = game.LastRow(),
            .HasMove = !game.History.empty(),
            .LastMove = {},
            .PressedDigitName = PressedDigitText(game),
            .Pending = PendingButton()};
  // The row check keeps At() inside the sheet; otherwise FirstDigit stays 0, which ChoiceNews
  // reads as no known first digit.
  if (seen.FirstChosen && seen.First.Row >= 0 && seen.First.Row <= game.LastRow()) {
    seen.FirstDigit = game.At(seen.First);
  }
  if (seen.HasMove) {
    seen.LastMove = game.History.back();
  }
  return seen;
}

void AccessibleNews::Before() {
  Before_ = Look();
  auto* button = qobject_cast<PushButton*>(QApplication::focusWidget());
  // Remembered only when the focused push button is in the middle of its focus entry, the case
  // After handles without the keyboard play.
  Entering_ = button != nullptr && button->Entering() ? button : nullptr;
}

void AccessibleNews::After(const Done& done) {
  // With no assistive technology active, nothing is compared or sent.
  if (!QAccessible::isActive()) {
    return;
  }
  TellChangedControls();
  if (Reading_.KeyboardPlay()) {
    Say(News(done));
    return;
  }
  // Without the keyboard play the window's controls speak for themselves; a handler run by a
  // button's focus entry may have moved the focus on, which is told once the entry is over.
  if (Entering_ != nullptr) {
    // The zero-delay call runs after the entry is over; the board as context drops the call if the
    // board is gone, and the captured button is only compared, never used.
    QTimer::singleShot(0, Controls_.Board, [entered = Entering_] {
      if (QWidget* focused = QApplication::focusWidget();
          focused != nullptr && focused != entered) {
        TellFocus(focused);
      }
    });
  }
}

QString AccessibleNews::News(const Done& done) const {
  const Game& game = Reading_.ShownGame();
  switch (done.Action) {
    case PlayerAction::ChooseCell:
      return ChoiceNews();
    case PlayerAction::Undo:
      return UndoNews();
    case PlayerAction::Rewrite:
      return RewriteNews();
    case PlayerAction::NewGame:
      return NewGameNews();
    case PlayerAction::Open:
      return game.GameInProgress()
                 ? Joined({Words::tr("Игра открыта: %1").arg(done.File),
                           Words::tr("Уровень %1").arg(game.Level), CountersText(game)})
                 : QString();
    case PlayerAction::Save:
      return Words::tr("Игра сохранена: %1").arg(done.File);
    case PlayerAction::Scroll:
      // Said only when the view really moved: an up arrow with TopRow already 0 says nothing.
      return game.TopRow != Before_.TopRow ? RowsInViewText(game) : QString();
    case PlayerAction::Other:
      break;
  }
  return {};
}

QString AccessibleNews::ChoiceNews() const {
  const Game& game = Reading_.ShownGame();
  // A changed count of struck pairs means this choice completed a pair.
  if (game.PairsStruck() != ReadCounter(Before_.Pairs)) {
    return StrikeNews();
  }
  if (!game.FirstChosen) {
    return {};
  }
  const Cell chosen = game.At(game.FirstCell);
  // The same cell chosen again.
  if (Before_.FirstChosen && Before_.First == game.FirstCell) {
    return Words::tr("Уже выбрана");
  }
  // A different first cell after a known one means the pair was refused and the new cell became
  // the first.
  if (Before_.FirstChosen && Before_.FirstDigit != 0) {
    // A refused pair changes no cell: the rule tells why it refused them.
    return FailedPairText(Before_.FirstDigit, chosen,
                          PairFaultOf(game.Sheet, Before_.First, game.FirstCell));
  }
  return Words::tr("Выбрана %1").arg(chosen);
}

QString AccessibleNews::StrikeNews() const {
  const Game& game = Reading_.ShownGame();
  QStringList parts;
  if (!game.History.empty()) {
    const MoveRecord& move = game.History.back();
    parts << Words::tr("Вычеркнуты %1 и %2").arg(move.FirstDigit).arg(move.SecondDigit)
          << RemovedRowsText(move);
  } else {
    parts << Words::tr("Пара вычеркнута");
  }
  if (game.LastRow() < 0) {
    parts << Words::tr("Победа! Лист пуст");
    return Joined(parts);
  }
  // A changed rows counter means rows went away, so both counters are said; otherwise the pairs
  // alone.
  parts << (game.Controls.Label4 != Before_.Rows
                ? CountersText(game)
                : Words::tr("Пар: %1").arg(QString::fromStdString(game.Controls.Label2)))
        << NoPairsLeft(game);
  return Joined(parts);
}

QString AccessibleNews::UndoNews() const {
  const Game& game = Reading_.ShownGame();
  // Nothing to say when there was no move to undo or the struck count did not change.
  if (!Before_.HasMove || game.PairsStruck() == ReadCounter(Before_.Pairs)) {
    return {};
  }
  const MoveRecord& move = Before_.LastMove;
  return Joined(
      {Words::tr("Ход отменён: вернулись %1 и %2").arg(move.FirstDigit).arg(move.SecondDigit),
       Words::tr("Пар: %1").arg(QString::fromStdString(game.Controls.Label2))});
}

QString AccessibleNews::RewriteNews() const {
  const Game& game = Reading_.ShownGame();
  // A rewrite that moved no row, no move history and no view says nothing.
  if (game.LastRow() == Before_.LastRow && game.History.empty() == !Before_.HasMove &&
      game.TopRow == Before_.TopRow) {
    return {};
  }
  const std::int64_t standing = CountStandingCells(
      CellsOf(game.Sheet), static_cast<std::int64_t>(game.Sheet.size()) * ColumnCount);
  return Joined(
      {Words::tr("Переписано цифр: %1, строк: %2").arg(standing / 2).arg(game.LastRow() + 1),
       NoPairsLeft(game)});
}

QString AccessibleNews::NewGameNews() const {
  const Game& game = Reading_.ShownGame();
  if (!game.GameInProgress()) {
    return {};
  }
  // A new game asks nothing of the game it replaces: the player hears that it was replaced.
  return Before_.InProgress
             ? Words::tr("Новая игра, уровень %1. Прежняя игра заменена").arg(game.Level)
             : Words::tr("Новая игра, уровень %1").arg(game.Level);
}

void AccessibleNews::TellChangedControls() {
  const Seen now = Look();
  if (now.PressedDigitName != Before_.PressedDigitName) {
    QAccessibleEvent event(Controls_.PressedDigit, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
  }
  // The description says the rows in view, so it is sent again when the view moves or the sheet's
  // length changes.
  if (now.TopRow != Before_.TopRow || now.LastRow != Before_.LastRow) {
    QAccessibleValueChangeEvent value(Controls_.Scroll, now.TopRow);
    QAccessible::updateAccessibility(&value);
    QAccessibleEvent description(Controls_.Scroll, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&description);
  }
  if (now.Pending != Before_.Pending) {
    // A struck cell's button is hidden with its cell: its hiding says it all.
    if (Before_.Pending != nullptr && !Before_.Pending->isHidden()) {
      TellChecked(Before_.Pending);
    }
    if (now.Pending != nullptr) {
      TellChecked(now.Pending);
    }
  }
}

// The cell button that shows the pending first cell, in the grid or in an edge row.
QWidget* AccessibleNews::PendingButton() const {
  const Game& game = Reading_.ShownGame();
  if (!game.FirstChosen) {
    return nullptr;
  }
  // The first cell may be shown in the grid or in an edge row; BoardRowOf finds which board row.
  const int boardRow = BoardRowOf(game, game.FirstCell.Row);
  if (!BoardCellAt(game, boardRow, game.FirstCell.Col).Pending) {
    return nullptr;
  }
  QWidget* button = Reading_.ButtonOfCell(boardRow, game.FirstCell.Col);
  return button == nullptr || button->isHidden() ? nullptr : button;
}

void AccessibleNews::Say(const QString& text) {
  if (text.isEmpty() || !QAccessible::isActive()) {
    return;
  }
  // Texts pile up until the posted call runs, then come out as one announcement.
  Waiting_ << text;
  TellLater();
}

void AccessibleNews::TellCursorCell(bool withBoardName) {
  if (!QAccessible::isActive()) {
    return;
  }
  CursorOwed_ = true;
  // Once any call before Tell asks for the board's name, it is said.
  BoardNamed_ = BoardNamed_ || withBoardName;
  TellLater();
}

void AccessibleNews::WindowActivated() {
  // Text held back while the window was inactive goes out now.
  if (!Waiting_.isEmpty() || CursorOwed_) {
    TellLater();
  }
}

void AccessibleNews::TellLater() {
  // At most one call is pending, so several Say calls in one handler are joined.
  if (TellPosted_) {
    return;
  }
  TellPosted_ = true;
  QTimer::singleShot(0, Controls_.Board, [this] {
    TellPosted_ = false;
    Tell();
  });
}

void AccessibleNews::Tell() {
  if (!Controls_.Board->isActiveWindow()) {
    // Waiting_ and CursorOwed_ are kept untouched until then.
    return;  // told when the window is active again (WindowActivated)
  }
  QStringList parts = Waiting_;
  Waiting_.clear();
  const Game& game = Reading_.ShownGame();
  // The cursor's cell is said only in the keyboard play, with the board holding the focus and a
  // game that has rows.
  if (CursorOwed_ && Reading_.KeyboardPlay() && Controls_.Board->hasFocus() &&
      game.GameInProgress() && game.LastRow() >= 0) {
    const CellRef cursor = Reading_.KeyboardCursor();
    const QString cell = CursorText(game, cursor, cursor);
    parts << (BoardNamed_ ? Words::tr("Доска, %1").arg(cell) : cell);
  }
  CursorOwed_ = false;
  BoardNamed_ = false;
  const QString text = Joined(parts);
  if (text.isEmpty()) {
    return;
  }
  NewsLine* line = Lines_[NextLine_];
  // Lines are used in turn, so the focus moves to a line other than the one that last held it when
  // there is more than one.
  NextLine_ = (NextLine_ + 1) % Lines_.size();
  line->setAccessibleName(text);
  // Set before the focus event, so the line already reports itself focused when the reader asks.
  SetReaderFocus(&Reading_, line);
  TellFocus(line);
}

}  // namespace tsifrel
