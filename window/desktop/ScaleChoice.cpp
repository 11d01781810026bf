/*
 * Picks the largest whole-number scale, up to the desktop's, at which the main window and its
 * frame fit the screen.
 */
#include "window/desktop/ScaleChoice.h"

#include <QtGlobal>

namespace tsifrel {

int ScaleThatFits(int desktopScale, QSize availableScreenPixels) {
  // The allowance is in the desktop's layout pixels, so it grows with the desktop scale and stays
  // the same for every smaller candidate.
  const QSize frame = FrameAllowance * desktopScale;
  int scale = desktopScale;
  // With desktop scale 3 on a 1920×1040 area the frame is 24×120; at 3 the height 424×3+120=1392
  // is too tall, at 2 it is 968, so 2 is kept.
  while (scale > 1 &&
         (MainWindowSize.width() * scale + frame.width() > availableScreenPixels.width() ||
          MainWindowSize.height() * scale + frame.height() > availableScreenPixels.height())) {
    --scale;
  }
  // A desktopScale of 0 or less skips the loop, and max still returns 1.
  return std::max(scale, 1);
}

bool PlayerChoseScale() {
  return qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ||
         qEnvironmentVariableIsSet("QT_SCREEN_SCALE_FACTORS") ||
         qEnvironmentVariableIsSet("QT_ENABLE_HIGHDPI_SCALING");
}

}  // namespace tsifrel
