// Where the window opens on the screen, and keeping its frame inside the screen once shown.

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include "window/desktop/ScreenPlacement.h"
#include "window/form/Unit1.h"

namespace tsifrel {

// The frame's corner goes to the designed position. The frame is not known before the window
// is shown, so the position is handed to the window system as that of the frame.
void TForm1::PlaceOnScreen() {
  adjustSize();
  const QScreen* screen = QGuiApplication::screenAt(DesignedPosition);
  if (screen == nullptr) {
    screen = QGuiApplication::primaryScreen();
  }
  const QPoint place = screen == nullptr ? DesignedPosition
                                         : FramePlacement(DesignedPosition, frameGeometry().size(),
                                                          screen->availableGeometry());
  move(place);
  winId();
  windowHandle()->setFramePosition(place);
}

// Once shown, with its frame known, a window that does not fit moves just inside the screen.
void TForm1::KeepFrameOnScreen() {
  const QRect frame = frameGeometry();
  const QPoint place = FramePlacement(frame.topLeft(), frame.size(), screen()->availableGeometry());
  if (place != frame.topLeft()) {
    windowHandle()->setFramePosition(place);
  }
}

}  // namespace tsifrel
