#include "window/desktop/WindowGrowth.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <QtMath>

#include "window/desktop/TitleBarRoom.h"

namespace tsifrel {
namespace {

// Qt's own title bar on Wayland (Qt 6.4's "bradient" decoration, drawn where the compositor
// draws none, as Weston): a 3-pixel edge around the window, and the title in 14-pixel letters
// centred over the whole width but cut where the minimize, maximize and close buttons begin,
// three 18-pixel buttons 5 pixels apart, 8 pixels from the right edge and 5 pixels from the
// title. The icon and its gaps on the left take less.
constexpr int QtTitleBarEdge = 3;
constexpr int QtTitleLetterHeight = 14;
constexpr int QtTitleBarRightOfTitle = 5 + 3 * 18 + 2 * 5 + 8;

// The width a window needs for Qt's own title bar to show its whole title.
int WidthForQtsTitleBar(const QString& title) {
  QFont font = QGuiApplication::font();
  font.setPixelSize(QtTitleLetterHeight);
  const int titleWidth = QFontMetrics(font).horizontalAdvance(title) + 1;
  return titleWidth + 2 * QtTitleBarRightOfTitle - 2 * QtTitleBarEdge;
}

// The width a window drawn at a smaller scale than the desktop's needs for the desktop's own
// title bar to show its whole title: the title bar's room in letters of the desktop's font size
// (its points at 96 pixels to the inch), at the desktop's scale.
int WidthForTheDesktopsTitleBar(const QString& title, qreal desktopScaleOverDrawing) {
  QFont font = QGuiApplication::font();
  if (font.pointSizeF() > 0) {
    font.setPixelSize(qRound(font.pointSizeF() * 96 / 72));
  }
  return qCeil(TitleBarRoom(title, font) * desktopScaleOverDrawing);
}

bool OnWayland() {
  return QGuiApplication::platformName() == QStringLiteral("wayland");
}

bool IsLarge(Qt::WindowStates state) {
  return state.testAnyFlags(Qt::WindowMaximized | Qt::WindowFullScreen);
}

// What made a window's size fixed, kept while the window is maximized or full screen.
class FixedSize final : public QObject {
 public:
  static constexpr const char* Name = "tsifrelFixedSize";

  FixedSize(QWidget* window, qreal desktopScaleOverDrawing)
      : QObject(window), Window_(window), DesktopScaleOverDrawing_(desktopScaleOverDrawing) {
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
      if (event->type() == QEvent::Expose) {
        MakeRoomForTheTitle(*static_cast<QWindow*>(watched));
      }
      // The state as the platform reports it now (a report may come late, after the program has
      // asked for another state); it reaches the window before the window's state signal does.
      if (event->type() == QEvent::WindowStateChange &&
          static_cast<QWindow*>(watched)->windowStates().testFlag(Qt::WindowFullScreen)) {
        if (!Lifted_) {
          Lift();
        }
        if (Lifted_ && OnWayland()) {
          TakeTheWholeScreen();
        }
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

  // Where the title bar is Qt's own (on Wayland, a window with frame margins), or the desktop's
  // in letters of a larger scale than the window's, a fixed window too narrow for its title
  // grows wide enough, once; the window's contents keep their layout at its left.
  void MakeRoomForTheTitle(const QWindow& handle) {
    if (TitleRoomMade_ || Lifted_ || Window_->minimumSize() != Window_->maximumSize()) {
      return;
    }
    const bool qtsTitleBar = OnWayland() && handle.frameMargins().top() > 0;
    if (!qtsTitleBar && DesktopScaleOverDrawing_ <= 1) {
      return;
    }
    TitleRoomMade_ = true;
    const int width = qtsTitleBar
                          ? WidthForQtsTitleBar(handle.title())
                          : WidthForTheDesktopsTitleBar(handle.title(), DesktopScaleOverDrawing_);
    if (Window_->width() >= width) {
      return;
    }
    // After the expose: a resize while Qt's Wayland platform applies the compositor's
    // configuration would not reach the compositor.
    QMetaObject::invokeMethod(
        this,
        [this, width] {
          if (Lifted_) {
            // Maximized or made full screen in between: the room is made once it is restored.
            TitleRoomMade_ = false;
            return;
          }
          QLayout* layout = Window_->layout();
          if (layout != nullptr && layout->sizeConstraint() == QLayout::SetFixedSize) {
            layout->setSizeConstraint(QLayout::SetDefaultConstraint);
          }
          Window_->setFixedSize(width, Window_->height());
        },
        Qt::QueuedConnection);
  }

  // A compositor that makes the window full screen itself hands out the whole screen while the
  // window is still fixed: Qt's Wayland platform keeps the fixed size and acknowledges it before
  // the new state reaches the window, and the compositor shows it small on black. The window
  // takes the whole screen when the platform reports the state, which comes after the
  // compositor's size has been applied (when the program asked for full screen, the size is the
  // screen's already); a full-screen window may take any size up to the screen's. On X11 the
  // window manager gives the window the whole screen itself, and a size the program asked for
  // there would end the full screen (openbox), leaving the window screen-sized and resizable.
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
  qreal DesktopScaleOverDrawing_;
  QSize Size_;
  bool LayoutFixed_ = false;
  bool Lifted_ = false;
  bool RestorePending_ = false;
  QSize LargeSize_;
  bool TitleRoomMade_ = false;
};

}  // namespace

WindowGrowth::WindowGrowth(QObject* parent, qreal desktopScaleOverDrawing)
    : QObject(parent), DesktopScaleOverDrawing_(desktopScaleOverDrawing) {
  QCoreApplication::instance()->installEventFilter(this);
}

bool WindowGrowth::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show && watched->isWidgetType()) {
    auto* widget = static_cast<QWidget*>(watched);
    QWindow* handle = widget->isWindow() ? widget->windowHandle() : nullptr;
    if (handle != nullptr && widget->findChild<QObject*>(QString::fromLatin1(FixedSize::Name),
                                                         Qt::FindDirectChildrenOnly) == nullptr) {
      auto* fixed = new FixedSize(widget, DesktopScaleOverDrawing_);
      connect(handle, &QWindow::windowStateChanged, fixed,
              [fixed](Qt::WindowState state) { fixed->Follow(state); });
      fixed->Follow(widget->windowState());
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace tsifrel
