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
// whole title grows wide enough for it.
//
// Installed once on the application; it watches every window as it is shown.
class WindowGrowth final : public QObject {
  Q_OBJECT

 public:
  explicit WindowGrowth(QObject* parent);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace tsifrel
