#include "window/desktop/WindowGrowth.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLayout>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace tsifrel {
namespace {

bool IsLarge(Qt::WindowStates state) {
  return state.testAnyFlags(Qt::WindowMaximized | Qt::WindowFullScreen);
}

// What made a window's size fixed, kept while the window is maximized or full screen.
class FixedSize final : public QObject {
 public:
  static constexpr const char* Name = "tsifrelFixedSize";

  explicit FixedSize(QWidget* window) : QObject(window), Window_(window) {
    setObjectName(Name);
    window->installEventFilter(this);
    window->windowHandle()->installEventFilter(this);
  }

  void Follow(Qt::WindowStates state) {
    const bool large = IsLarge(state);
    if (large && !Lifted_) {
      Lift();
    } else if (large) {
      RestorePending_ = false;
    } else if (Lifted_) {
      // The fixed size comes back once the window has left the large size and the platform
      // reports it no longer large (a report may come late, after the program has asked for
      // another state): a compositor that still holds the window maximized would refuse a frame
      // of the fixed size.
      RestorePending_ = true;
      LargeSize_ = Window_->size();
    }
  }

 protected:
  // On the window's handle, the state the platform reports. On the window itself: a message box
  // fixes its size again at every layout request; while the window is large, its contents keep
  // the layout they have.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != Window_) {
      // The state as the platform reports it now: a report may come late, after the program has
      // asked for another state.
      if (event->type() == QEvent::WindowStateChange && Lifted_ &&
          static_cast<QWindow*>(watched)->windowStates().testFlag(Qt::WindowFullScreen)) {
        TakeTheWholeScreen();
      }
      return false;
    }
    if (RestorePending_ && event->type() == QEvent::Resize && Window_->size() != LargeSize_ &&
        !IsLarge(Window_->windowHandle()->windowStates())) {
      Restore();
    }
    return Lifted_ && !LayoutFixed_ && event->type() == QEvent::LayoutRequest;
  }

 private:
  void Lift() {
    if (Window_->minimumSize() != Window_->maximumSize()) {
      return;  // a window that may be resized anyway
    }
    Size_ = Window_->minimumSize();
    QLayout* layout = Window_->layout();
    LayoutFixed_ = layout != nullptr && layout->sizeConstraint() == QLayout::SetFixedSize;
    if (LayoutFixed_) {
      layout->setSizeConstraint(QLayout::SetDefaultConstraint);
    }
    Window_->setMinimumSize(0, 0);
    Window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    Lifted_ = true;
  }

  // A compositor that makes the window full screen itself hands out the whole screen while the
  // window is still fixed: Qt's Wayland platform keeps the fixed size and acknowledges it before
  // the new state reaches the window, and the compositor shows it small on black. The window
  // takes the whole screen when the platform reports the state, which comes after the
  // compositor's size has been applied (when the program asked for full screen, the size is the
  // screen's already); a full-screen window may take any size up to the screen's.
  void TakeTheWholeScreen() {
    const QScreen* screen = Window_->screen();
    if (screen != nullptr && Window_->size() != screen->geometry().size()) {
      Window_->resize(screen->geometry().size());
    }
  }

  void Restore() {
    if (LayoutFixed_) {
      Window_->layout()->setSizeConstraint(QLayout::SetFixedSize);
      Window_->layout()->activate();
    } else {
      Window_->setFixedSize(Size_);
    }
    Lifted_ = false;
    RestorePending_ = false;
    QCoreApplication::postEvent(Window_, new QEvent(QEvent::LayoutRequest));
  }

  QWidget* Window_;
  QSize Size_;
  bool LayoutFixed_ = false;
  bool Lifted_ = false;
  bool RestorePending_ = false;
  QSize LargeSize_;
};

}  // namespace

WindowGrowth::WindowGrowth(QObject* parent) : QObject(parent) {
  QCoreApplication::instance()->installEventFilter(this);
}

bool WindowGrowth::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show && watched->isWidgetType()) {
    auto* widget = static_cast<QWidget*>(watched);
    QWindow* handle = widget->isWindow() ? widget->windowHandle() : nullptr;
    if (handle != nullptr && widget->findChild<QObject*>(QString::fromLatin1(FixedSize::Name),
                                                         Qt::FindDirectChildrenOnly) == nullptr) {
      auto* fixed = new FixedSize(widget);
      connect(handle, &QWindow::windowStateChanged, fixed,
              [fixed](Qt::WindowState state) { fixed->Follow(state); });
      fixed->Follow(widget->windowState());
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace tsifrel
