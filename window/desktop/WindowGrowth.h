#pragma once

#include <QObject>

namespace tsifrel {

// Lets every fixed-size window of the program (the main window, the message boxes) take the
// larger surface that a desktop hands it when it is maximized or made full screen, and gives it
// back its fixed size when it is restored.
//
// A Wayland compositor that maximizes a window (from a title bar button that Qt draws itself,
// a keyboard shortcut or a tiling rule) requires the window to take exactly the size it hands
// out, and ends the program's connection when the next frame has another size. The window's
// fixed size is therefore lifted as soon as the window's state changes, before that frame is
// drawn; the game itself keeps its layout at the top left of the larger surface.
//
// A compositor that makes the window full screen itself hands out the size before the window
// learns of the state; the window then takes the whole screen. Where Qt draws the title bar
// itself (Wayland compositors that draw none, as Weston), a fixed window too narrow for the
// whole title grows wide enough for it; so does one drawn at a smaller scale than the desktop's
// (a high-resolution desktop on a small screen), whose title bar the desktop draws in letters of
// its own scale.
//
// Installed once on the application; it watches every window as it is shown.
class WindowGrowth final : public QObject {
  Q_OBJECT

 public:
  // `desktopScaleOverDrawing`: the desktop's scale over the scale the program draws at, 1 when
  // the program draws at the desktop's scale.
  WindowGrowth(QObject* parent, qreal desktopScaleOverDrawing);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  qreal DesktopScaleOverDrawing_;
};

}  // namespace tsifrel
