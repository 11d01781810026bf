// The keyboard play: the board is one stop of the Tab order (the board, BitBtn1, Button221, the
// overlay panels' controls while shown) with a cursor over the whole sheet, and no control acts
// because the focus entered it. The arrows, Home and End, Ctrl+Home and Ctrl+End, PageUp and
// PageDown move the cursor, and the view follows it as the scroll arrows would move it; Space and
// Enter act as a click on the focused control does; Ctrl+Z undoes while BitBtn1 is enabled; F2
// tells the state. A mouse click acts as it does without the keyboard play.

#include <optional>

#include <QAction>
#include <QKeyEvent>
#include <QRadioButton>

#include "engine/BoardCells.h"
#include "window/controls/BoardCursorFrame.h"
#include "window/controls/CellButton.h"
#include "window/controls/Panel.h"
#include "window/controls/PushButton.h"
#include "window/controls/RadioButton.h"
#include "window/form/Unit1.h"

namespace tsifrel {
namespace {

bool IsCursorKey(int key) {
  switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
      return true;
    default:
      return false;
  }
}

// The cursor's move for a key alone, or with Ctrl: Ctrl+Home and Ctrl+End go to the sheet's
// first and last rows.
std::optional<CursorMove> CursorMoveOf(int key, bool plain, bool ctrl) {
  if (ctrl) {
    return key == Qt::Key_Home  ? std::optional(CursorMove::SheetStart)
           : key == Qt::Key_End ? std::optional(CursorMove::SheetEnd)
                                : std::nullopt;
  }
  if (!plain) {
    return std::nullopt;
  }
  switch (key) {
    case Qt::Key_Left:
      return CursorMove::Left;
    case Qt::Key_Right:
      return CursorMove::Right;
    case Qt::Key_Up:
      return CursorMove::Up;
    case Qt::Key_Down:
      return CursorMove::Down;
    case Qt::Key_Home:
      return CursorMove::RowStart;
    case Qt::Key_End:
      return CursorMove::RowEnd;
    case Qt::Key_PageUp:
      return CursorMove::PageUp;
    case Qt::Key_PageDown:
      return CursorMove::PageDown;
    default:
      return std::nullopt;
  }
}

}  // namespace

void TForm1::CreateKeyboardPlay() {
  KeyboardFocus_.Append(Panel1);
  KeyboardFocus_.Append(BitBtn1);
  KeyboardFocus_.Append(Button221);
  KeyboardFocus_.Append(BitBtn2);
  KeyboardFocus_.Append(RadioButton2);
  KeyboardFocus_.Append(RadioButton1);
  KeyboardFocus_.Append(BitBtn3);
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
  if (boardRow < 1 || boardRow > ViewRowCount) {
    return nullptr;
  }
  return GridButtons[static_cast<std::size_t>(boardRow - 1)]
                    [static_cast<std::size_t>(Cursor_.Col - 1)];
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
    return;
  }
  Cursor_ = MovedCursor(Cursor_, move, Game_.LastRow());
  bool viewMoved = false;
  RunHandler(Busy::No, [this, &viewMoved] {
    viewMoved = Game_.ShowSheetRow(Cursor_.Row);
    return PlayerAction::Other;
  });
  ShowCursor();
  if (QWidget* button = CursorButton(); button != nullptr) {
    News_->CursorMoved(button, viewMoved);
  }
}

// Space or Enter on the board: the cell under the cursor is chosen as a click on its button
// would choose it. A struck cell's button is hidden, and a click there reaches no button.
void TForm1::ChooseCursorCell() {
  if (!Game_.GameInProgress()) {
    News_->Say(QStringLiteral("Игра не идёт"));
    return;
  }
  const int boardRow = BoardRowOf(Game_, Cursor_.Row);
  if (boardRow < 1 || boardRow > ViewRowCount ||
      BoardCellAt(Game_, boardRow, Cursor_.Col).Look != CellLook::Digit) {
    News_->Say(QStringLiteral("Здесь нет цифры"));
    return;
  }
  RunHandler(Busy::No, [this, boardRow] {
    Game_.Button11Enter(boardRow, Cursor_.Col);
    return PlayerAction::ChooseCell;
  });
}

// After every handler of the keyboard play: the cursor stays in view, and a focus that a
// disabled control let go, or that a repaint left nowhere, comes back to the board.
void TForm1::AfterHandler(PlayerAction action) {
  if (KeyboardPlay_) {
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
  News_->After(action);
}

bool TForm1::HandleKeyboardPlayKey(QWidget* focused, const QKeyEvent& key) {
  const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
  const bool plain = modifiers == Qt::NoModifier;
  const bool ctrl = modifiers == Qt::ControlModifier;
  const bool tab = key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab;
  if (tab && (plain || modifiers == Qt::ShiftModifier)) {
    const bool forward = key.key() == Qt::Key_Tab && plain;
    if (QWidget* next = KeyboardFocus_.NextTabStop(focused, forward)) {
      next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
      if (next == Panel1) {
        ShowCursor();
        if (QWidget* button = CursorButton(); button != nullptr) {
          News_->CursorMoved(button, false);
        }
      }
    }
    return true;
  }
  if (ctrl && key.key() == Qt::Key_Z) {
    if (BitBtn1->isEnabled()) {
      Undo();
    }
    return true;
  }
  if (plain && key.key() == Qt::Key_F2) {
    News_->Say(News_->StateText());
    return true;
  }
  const bool act = plain && (key.key() == Qt::Key_Space || key.key() == Qt::Key_Return ||
                             key.key() == Qt::Key_Enter);
  if (const auto* cell = dynamic_cast<const CellButton*>(focused); cell != nullptr) {
    // A cell button holds the focus after a click: the keys work from its cell.
    PutCursorOn(cell);
    FocusBoard();
    focused = Panel1;
  }
  if (focused == BitBtn1 && act) {
    Undo();
    return true;
  }
  if (focused == Button221 && act) {
    Rewrite();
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
  if (!IsCursorKey(key.key())) {
    return false;
  }
  // A cursor key with another modifier moves nothing, and goes no further.
  if (const std::optional<CursorMove> move = CursorMoveOf(key.key(), plain, ctrl)) {
    MoveCursor(*move);
  }
  return true;
}

}  // namespace tsifrel
