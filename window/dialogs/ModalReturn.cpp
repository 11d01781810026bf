#include "window/dialogs/ModalReturn.h"

#include <algorithm>
#include <utility>

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

namespace tsifrel {
namespace {

// Whether the focus can go back to a control; the program itself gives the focus to controls
// the player cannot reach (a panel), so their focus policy does not matter.
bool CanTakeFocus(const QWidget* control) {
  return control != nullptr && control->isEnabled() && control->isVisible();
}

}  // namespace

ModalReturn::ModalReturn(QWidget& owner, Controls ownControls, Home focusHome)
    : QObject(&owner),
      Owner_(owner),
      OwnControls_(std::move(ownControls)),
      FocusHome_(std::move(focusHome)) {
  qApp->installEventFilter(this);
}

bool ModalReturn::IsOwnersBox(const QWidget& window) const {
  if (!window.isWindow() || window.parentWidget() == nullptr ||
      window.parentWidget()->window() != &Owner_) {
    return false;
  }
  const Qt::WindowType type = window.windowType();
  return type == Qt::Dialog || type == Qt::Sheet || type == Qt::Window;
}

bool ModalReturn::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if ((type != QEvent::WindowActivate && type != QEvent::WindowDeactivate &&
       type != QEvent::Hide) ||
      !watched->isWidgetType()) {
    return false;
  }
  auto* window = static_cast<QWidget*>(watched);
  if (!IsOwnersBox(*window)) {
    return false;
  }
  const auto known = std::ranges::find_if(
      HadKeyboard_, [window](const QPointer<QWidget>& box) { return box.data() == window; });
  if (type == QEvent::WindowActivate) {
    if (known == HadKeyboard_.end()) {
      HadKeyboard_.emplace_back(window);
    }
    return false;
  }
  if (type == QEvent::WindowDeactivate) {
    // A box that is the active window when it hides stops being it as it begins to hide, before
    // the window system has been told anything.
    if (window->isHidden()) {
      ActiveAsItClosed_ = window;
    }
    return false;
  }
  const bool activeAsItClosed = std::exchange(ActiveAsItClosed_, nullptr) == window;
  // A box that never had the keyboard (another program kept it) takes nothing from anyone when
  // it closes; nor does one that the window system hides (the window minimized with it).
  if (known == HadKeyboard_.end() || event->spontaneous()) {
    return false;
  }
  HadKeyboard_.erase(known);
  std::erase_if(HadKeyboard_, [](const QPointer<QWidget>& box) { return box.isNull(); });
  // Nor does one that closes while another program holds the keyboard (the player went on
  // there, and the box was closed from outside it). The box being the active window as it closed
  // counts too: a popup of its own (a context menu) may have had the window system's focus last,
  // and be deleted by now.
  KeyboardWasOurs_ = QGuiApplication::focusWindow() != nullptr || activeAsItClosed;
  // Looked at once the closing is over: a box answered with another box or a dialog (the save
  // prompt before the file dialog of Open) leaves the keyboard to that one, whose closing gives it
  // back in turn.
  if (!Pending_) {
    Pending_ = true;
    QMetaObject::invokeMethod(this, &ModalReturn::GiveKeyboardBack, Qt::QueuedConnection);
  }
  return false;
}

void ModalReturn::GiveKeyboardBack() {
  Pending_ = false;
  if (QApplication::activeModalWidget() != nullptr || !Owner_.isVisible() || Owner_.isMinimized()) {
    return;
  }
  if (QWidget* target = FocusTarget(); target != nullptr && Owner_.focusWidget() != target) {
    // On a window that is not active yet this only records the control, which the activation
    // then gives the focus.
    target->setFocus(Qt::ActiveWindowFocusReason);
  }
  if (Owner_.isActiveWindow() || !KeyboardWasOurs_) {
    return;
  }
  if (QGuiApplication::focusWindow() == Owner_.windowHandle()) {
    // The window system gave the owner the keyboard already, while a popup over the box was
    // still open (a file dialog's completion list), and the widgets let that activation pass;
    // the window system has nothing more to send, so the widgets are told here.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QApplication::setActiveWindow(&Owner_);
    QT_WARNING_POP
  } else {
    Owner_.activateWindow();
  }
}

QWidget* ModalReturn::FocusTarget() const {
  QWidget* focus = Owner_.focusWidget();
  if (CanTakeFocus(focus) && OwnControls_(focus)) {
    return focus;
  }
  QWidget* home = FocusHome_();
  return CanTakeFocus(home) ? home : nullptr;
}

}  // namespace tsifrel
