// The keyboard play: the board is one stop of the Tab order (the board, BitBtn1, Button221, the
// overlay panels' controls while shown) with a cursor over the whole sheet, and no control acts
// because the focus entered it. The cursor keys move the cursor, and the view follows it as the
// scroll arrows would move it; Space and Enter act as a click on the focused control does; the
// game's own keys read the cursor's row and jump between standing digits; Ctrl+Z and Alt+U undo.
// Every key is answered in words for a screen reader (AccessibleNews.h). A mouse click acts as it
// does without the keyboard play, and takes the cursor to the clicked cell.

#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>

#include <QAction>
#include <QKeyEvent>
#include <QRadioButton>

#include "engine/BoardCells.h"
#include "engine/HintSearch.h"
#include "window/access/AccessibleTexts.h"
#include "window/controls/BoardCursorFrame.h"
#include "window/controls/CellButton.h"
#include "window/controls/Panel.h"
#include "window/controls/PushButton.h"
#include "window/controls/RadioButton.h"
#include "window/form/Unit1.h"

namespace tsifrel {
namespace {

// The keys that move the cursor, each with the modifiers it takes.
struct CursorKey {
  int Key;
  Qt::KeyboardModifiers Modifiers;
  CursorMove Move;
};

constexpr std::array<CursorKey, 10> CursorKeys{{
    {Qt::Key_Left, Qt::NoModifier, CursorMove::Left},
    {Qt::Key_Right, Qt::NoModifier, CursorMove::Right},
    {Qt::Key_Up, Qt::NoModifier, CursorMove::Up},
    {Qt::Key_Down, Qt::NoModifier, CursorMove::Down},
    {Qt::Key_Home, Qt::NoModifier, CursorMove::RowStart},
    {Qt::Key_End, Qt::NoModifier, CursorMove::RowEnd},
    {Qt::Key_Home, Qt::ControlModifier, CursorMove::SheetStart},
    {Qt::Key_End, Qt::ControlModifier, CursorMove::SheetEnd},
    {Qt::Key_PageUp, Qt::NoModifier, CursorMove::PageUp},
    {Qt::Key_PageDown, Qt::NoModifier, CursorMove::PageDown},
}};

// The keys that jump to a standing digit, and the letter key that reads the cursor's row. A
// letter is the same physical key under a Latin and a Russian layout: the Russian letters come
// as their capitals' code points.
struct DigitKey {
  int Key;
  int RussianKey;  // 0 for a key that is the same under every layout
  Qt::KeyboardModifiers Modifiers;
  std::optional<DigitJump> Jump;  // none: the key reads the row
};

constexpr std::array<DigitKey, 5> DigitKeys{{
    {Qt::Key_R, 0x041A, Qt::NoModifier, std::nullopt},         // R, К
    {Qt::Key_N, 0x0422, Qt::NoModifier, DigitJump::Next},      // N, Т
    {Qt::Key_P, 0x0417, Qt::NoModifier, DigitJump::Previous},  // P, З
    {Qt::Key_Down, 0, Qt::ControlModifier, DigitJump::Below},
    {Qt::Key_Up, 0, Qt::ControlModifier, DigitJump::Above},
}};

bool IsCursorKey(int key) {
  return std::ranges::any_of(CursorKeys,
                             [key](const CursorKey& entry) { return entry.Key == key; });
}

std::optional<CursorMove> CursorMoveOf(int key, Qt::KeyboardModifiers modifiers) {
  for (const CursorKey& entry : CursorKeys) {
    if (entry.Key == key && entry.Modifiers == modifiers) {
      return entry.Move;
    }
  }
  return std::nullopt;
}

const DigitKey* DigitKeyOf(int key, Qt::KeyboardModifiers modifiers) {
  for (const DigitKey& entry : DigitKeys) {
    if ((entry.Key == key || (entry.RussianKey != 0 && entry.RussianKey == key)) &&
        entry.Modifiers == modifiers) {
      return &entry;
    }
  }
  return nullptr;
}

bool IsAct(int key) {
  return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

void TForm1::CreateKeyboardPlay() {
  for (QWidget* stop : std::initializer_list<QWidget*>{Panel1, BitBtn1, Button221, BitBtn2,
                                                       RadioButton2, RadioButton1, BitBtn3}) {
    KeyboardFocus_.Append(stop);
  }
  CursorFrame_ = new BoardCursorFrame(Panel1);
}

void TForm1::SetKeyboardPlay(bool on) {
  KeyboardPlay_ = on;
  KeyboardPlayItem->setChecked(on);
  Panel1->setFocusPolicy(on ? Qt::TabFocus : Qt::NoFocus);
  if (!on && Panel1->hasFocus()) {
    ParkFocusOnPanel5();  // where the focus rests without the keyboard play
  }
  KeepCursorInView();
  ShowCursor();
}

// In the keyboard play only a click (or the reader's press, which is one) acts on entering.
bool TForm1::EntryActs(const PushButton* button) const {
  return !KeyboardPlay_ || button->EntryReason() == Qt::MouseFocusReason;
}

void TForm1::FocusBoard() {
  MoveFocus(Panel1);
  ShowCursor();
}

void TForm1::PutCursorOn(const CellButton* button) {
  if (button->WindowRow() >= 1 && button->WindowRow() <= ViewRowCount && Game_.LastRow() >= 0) {
    Cursor_ = BoardCellAt(Game_, button->WindowRow(), button->Col()).Sheet;
    KeepCursorInView();
  }
}

void TForm1::KeepCursorInView() {
  if (Game_.LastRow() >= 0) {
    Cursor_ = CursorInView(Cursor_, std::min(Game_.TopRow, Game_.LastRow()), Game_.LastRow());
  }
}

QWidget* TForm1::CursorButton() const {
  const int boardRow = BoardRowOf(Game_, Cursor_.Row);
  return boardRow >= 1 && boardRow <= ViewRowCount ? ButtonOfCell(boardRow, Cursor_.Col) : nullptr;
}

// The dotted rectangle over the cursor's cell while the board holds the focus.
void TForm1::ShowCursor() {
  QWidget* button = CursorButton();
  const bool shown = KeyboardPlay_ && Panel1->hasFocus() && Game_.LastRow() >= 0 && button;
  if (shown) {
    CursorFrame_->setGeometry(button->geometry());
    CursorFrame_->raise();
  }
  CursorFrame_->setVisible(shown);
}

void TForm1::MoveCursor(CursorMove move) {
  if (Game_.LastRow() < 0) {
    News_->Say(StateText(Game_));
    return;
  }
  const CellRef to = MovedCursor(Cursor_, move, Game_.LastRow());
  if (to == Cursor_) {
    News_->Say(EdgeText(move));
    return;
  }
  MoveCursorTo(to);
}

// The cursor goes to the cell, the view following it as the scroll arrows would, and the cell
// is told with what changed of its place.
void TForm1::MoveCursorTo(CellRef to) {
  const CellRef from = Cursor_;
  Cursor_ = to;
  RunHandler(Busy::No, [this] {
    Game_.ShowSheetRow(Cursor_.Row);
    return PlayerAction::Other;
  });
  ShowCursor();
  News_->Say(CursorText(Game_, Cursor_, from));
}

void TForm1::JumpToStandingDigit(DigitJump jump) {
  if (Game_.LastRow() < 0) {
    News_->Say(StateText(Game_));
    return;
  }
  if (const auto next = JumpedCursor(Game_.Sheet, Cursor_, jump)) {
    MoveCursorTo(*next);
  } else {
    News_->Say(NoJumpText(jump));
  }
}

// Space or Enter on the board: the cell under the cursor is chosen as a click on its button
// would choose it. A struck cell's button is hidden, and a click there reaches no button.
void TForm1::ChooseCursorCell() {
  if (!Game_.GameInProgress()) {
    News_->Say(StateText(Game_));
    return;
  }
  const int boardRow = BoardRowOf(Game_, Cursor_.Row);
  if (boardRow < 1 || boardRow > ViewRowCount ||
      BoardCellAt(Game_, boardRow, Cursor_.Col).Look != CellLook::Digit) {
    News_->Say(tr("Здесь нет цифры"));
    return;
  }
  RunHandler(Busy::No, [this, boardRow] {
    Game_.Button11Enter(boardRow, Cursor_.Col);
    return PlayerAction::ChooseCell;
  });
}

// The cursor to the first cell of the pair the hint has just named, the view following it; the
// board holds the focus, and the cell is told once the hint's box has closed.
void TForm1::PutCursorOnHint() {
  const HintResult found = SearchPairs(Game_.Sheet);
  if (!found.First) {
    return;
  }
  Cursor_ = found.First->first;
  Game_.ShowSheetRow(Cursor_.Row);
  FocusBoard();
  News_->TellCursorCell(false);
}

// Ctrl+Z and Alt+U, in the keyboard play: undo while there is a move to undo, else say so.
void TForm1::UndoByKey() {
  if (BitBtn1->isEnabled()) {
    Undo();
  } else {
    News_->Say(tr("Нечего отменять"));
  }
}

// After every handler of the keyboard play: the cursor stays in view, and a focus that a
// disabled control let go, or that a repaint left nowhere, comes back to the board.
void TForm1::AfterHandler(PlayerAction action) {
  if (!KeyboardPlay_) {
    return;
  }
  if (action == PlayerAction::NewGame && Game_.GameInProgress()) {
    Cursor_ = {.Row = 0, .Col = 1};
  }
  KeepCursorInView();
  QWidget* focused = focusWidget();
  if (focused == nullptr || focused == Client_ || focused == Panel5 ||
      !FocusOrder::CanFocus(focused) ||
      ((action == PlayerAction::NewGame || action == PlayerAction::Open) &&
       Game_.GameInProgress())) {
    FocusBoard();
  }
  ShowCursor();
}

bool TForm1::HandleKeyboardPlayKey(QWidget* focused, const QKeyEvent& key) {
  const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
  const bool plain = modifiers == Qt::NoModifier;
  const bool tab = key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab;
  if (tab && (plain || modifiers == Qt::ShiftModifier)) {
    const bool forward = key.key() == Qt::Key_Tab && plain;
    if (QWidget* next = KeyboardFocus_.NextTabStop(focused, forward)) {
      next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    }
    return true;
  }
  if (modifiers == Qt::ControlModifier && key.key() == Qt::Key_Z) {
    UndoByKey();
    return true;
  }
  if (const auto* cell = dynamic_cast<const CellButton*>(focused); cell != nullptr) {
    // A cell button holds the focus after a click: the keys work from its cell.
    PutCursorOn(cell);
    FocusBoard();
    focused = Panel1;
  }
  const bool act = plain && IsAct(key.key());
  if (act && (focused == BitBtn1 || focused == Button221)) {
    // The player goes on from the board.
    if (focused == BitBtn1) {
      Undo();
    } else {
      Rewrite();
    }
    FocusBoard();
    return true;
  }
  if (focused != Panel1) {
    const bool arrow = key.key() == Qt::Key_Left || key.key() == Qt::Key_Right ||
                       key.key() == Qt::Key_Up || key.key() == Qt::Key_Down;
    // The arrows choose among radio buttons; elsewhere they move nothing.
    return arrow && qobject_cast<QRadioButton*>(focused) == nullptr;
  }
  if (act) {
    ChooseCursorCell();
    return true;
  }
  if (const DigitKey* digitKey = DigitKeyOf(key.key(), modifiers)) {
    if (digitKey->Jump) {
      JumpToStandingDigit(*digitKey->Jump);
    } else {
      News_->Say(Game_.LastRow() >= 0 ? RowText(Game_, Cursor_.Row) : StateText(Game_));
    }
    return true;
  }
  if (!IsCursorKey(key.key())) {
    return false;
  }
  // A cursor key with another modifier moves nothing, and goes no further.
  if (const std::optional<CursorMove> move = CursorMoveOf(key.key(), modifiers)) {
    MoveCursor(*move);
  }
  return true;
}

}  // namespace tsifrel
