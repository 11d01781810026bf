#include "window/desktop/WindowGrowth.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLayout>
#include <QWidget>
#include <QWindow>

namespace tsifrel {
namespace {

// What made a window's size fixed, kept while the window is maximized or full screen.
class FixedSize final : public QObject {
 public:
  static constexpr const char* Name = "tsifrelFixedSize";

  explicit FixedSize(QWidget* window) : QObject(window), Window_(window) {
    setObjectName(Name);
    window->installEventFilter(this);
  }

  void Follow(Qt::WindowStates state) {
    const bool large = state.testAnyFlags(Qt::WindowMaximized | Qt::WindowFullScreen);
    if (large && !Lifted_) {
      Lift();
    } else if (large) {
      RestorePending_ = false;
    } else if (Lifted_) {
      // The fixed size comes back once the window has left the large size: a compositor that
      // still holds the window maximized would refuse a frame of the fixed size.
      RestorePending_ = true;
      LargeSize_ = Window_->size();
    }
  }

 protected:
  // A message box fixes its size again at every layout request; while the window is large, its
  // contents keep the layout they have.
  bool eventFilter(QObject*, QEvent* event) override {
    if (RestorePending_ && event->type() == QEvent::Resize && Window_->size() != LargeSize_) {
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
