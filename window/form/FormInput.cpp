// The form's input rules: only the primary mouse button acts, a press whose focus entry hid its
// control goes no further, Tab and the arrow keys walk the window's own focus order, and the
// overlay panels close when the focus leaves them.

#include <algorithm>
#include <utility>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRadioButton>

#include "window/access/AccessibleTexts.h"
#include "window/controls/Panel.h"
#include "window/controls/PushButton.h"
#include "window/form/Unit1.h"

namespace tsifrel {

// The form watches every control of its client area (and the area itself).
void TForm1::WatchControls() {
  QList<QWidget*> controls = Client_->findChildren<QWidget*>();
  controls << Client_;
  for (QWidget* control : controls) {
    control->installEventFilter(this);
    // Qt gives a control the focus on a press of any mouse button, before a filter sees the
    // press. Such a control keeps the focus from the keyboard, and the filter gives it the
    // focus on a press of the primary button only.
    if ((control->focusPolicy() & Qt::ClickFocus) != 0) {
      control->setFocusPolicy(Qt::TabFocus);
    }
  }
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  auto* control = static_cast<QWidget*>(watched);
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
      // Only the primary button presses buttons, chooses cells or scrolls; the others do
      // nothing anywhere on the form.
      if (static_cast<const QMouseEvent*>(event)->button() != Qt::LeftButton) {
        return true;
      }
      if (event->type() != QEvent::MouseButtonRelease && control->isEnabled() &&
          (control->focusPolicy() & Qt::TabFocus) != 0) {
        // The focus entering a cell's button may strike its cell, which hides the button, and
        // the board may then show it again for another cell, still under the mouse. Qt no
        // longer sends the release to a control hidden during its press, so pressing it now
        // would leave it drawn pressed; the press has done its work and goes no further.
        PressedControl_ = control;
        PressedControlHidden_ = false;
        control->setFocus(Qt::MouseFocusReason);
        PressedControl_ = nullptr;
        if (PressedControlHidden_ || !control->isVisible()) {
          return true;
        }
      }
      break;
    case QEvent::Hide:
      if (control == PressedControl_) {
        PressedControlHidden_ = true;
      }
      break;
    case QEvent::KeyPress:
      if (control == QApplication::focusWidget()) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (HandleStateKey(key) || (KeyboardPlay_ ? HandleKeyboardPlayKey(control, key)
                                                  : HandleNavigationKey(control, key))) {
          return true;
        }
      }
      break;
    case QEvent::Shortcut:
      // Alt+U, the access key of Undo: in the keyboard play it undoes as Ctrl+Z does, where it
      // would only take the focus to a button that does not act on entering.
      if (KeyboardPlay_ && control == BitBtn1) {
        UndoByKey();
        return true;
      }
      break;
    case QEvent::FocusIn:
      HidePanelsTheFocusLeft();
      if (control == Panel1) {
        ShowCursor();
        if (KeyboardPlay_) {
          const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
          News_->TellCursorCell(reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason);
        }
      }
      break;
    case QEvent::FocusOut:
      if (control == Panel1) {
        ShowCursor();
      }
      break;
    default:
      break;
  }
  return QMainWindow::eventFilter(watched, event);
}

// Qt asks for the next control when the one that has the focus is hidden or disabled. As on
// the window's own terms no other control is entered then, the focus goes to the window itself.
bool TForm1::focusNextPrevChild(bool) {
  Client_->setFocus(Qt::OtherFocusReason);
  return true;
}

// F2 tells the state of the game in either play.
bool TForm1::HandleStateKey(const QKeyEvent& key) {
  if (key.key() != Qt::Key_F2 || (key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
    return false;
  }
  News_->Say(StateText(Game_));
  return true;
}

bool TForm1::HandleNavigationKey(QWidget* focused, const QKeyEvent& key) {
  const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
  const bool inOrder = std::ranges::find(Focus_.Controls(), focused) != Focus_.Controls().end();
  if (!inOrder && focused != Client_) {
    return false;
  }
  if (key.key() == Qt::Key_Backtab ||
      (key.key() == Qt::Key_Tab && modifiers == Qt::ShiftModifier)) {
    if (QWidget* next = Focus_.NextTabStop(focused, false)) {
      next->setFocus(Qt::BacktabFocusReason);
    }
    return true;
  }
  if (key.key() == Qt::Key_Tab && modifiers == Qt::NoModifier) {
    if (QWidget* next = Focus_.NextTabStop(focused, true)) {
      next->setFocus(Qt::TabFocusReason);
    }
    return true;
  }
  if (modifiers != Qt::NoModifier) {
    return false;
  }
  bool forward = false;
  switch (key.key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
      forward = true;
      break;
    case Qt::Key_Left:
    case Qt::Key_Up:
      forward = false;
      break;
    default:
      return false;
  }
  QWidget* next = Focus_.NextSibling(focused, forward);
  if (next == nullptr || next == focused) {
    return inOrder;
  }
  next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  // A radio button that the arrow keys reach becomes the chosen one.
  if (auto* radio = qobject_cast<QRadioButton*>(next); radio != nullptr && next->hasFocus()) {
    radio->setChecked(true);
  }
  return true;
}

void TForm1::ParkFocusOnPanel5() {
  MoveFocus(Panel5);
}

// While the window is not active (a dialog has just closed) the focus moves without an event,
// so the panels are checked here as well.
void TForm1::MoveFocus(QWidget* control) {
  control->setFocus(Qt::OtherFocusReason);
  HidePanelsTheFocusLeft();
}

// A panel is left when the window's own focus child moves from a control inside the panel to
// another control of the window. The focus child stays where it was while another window or
// the menu bar has the keyboard, so neither leaves a panel.
void TForm1::HidePanelsTheFocusLeft() {
  QWidget* now = focusWidget();
  if (now == nullptr || (now != Client_ && !Client_->isAncestorOf(now))) {
    return;
  }
  const QWidget* old = std::exchange(FocusChild_, now);
  if (old == nullptr || old == now) {
    return;
  }
  if (Panel7->isAncestorOf(old) && !Panel7->isAncestorOf(now)) {
    Panel7Exit();
  }
  if (Panel8->isAncestorOf(old) && !Panel8->isAncestorOf(now)) {
    Panel8Exit();
  }
}

}  // namespace tsifrel
