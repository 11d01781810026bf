#pragma once

#include <QSize>

#include "window/desktop/MainWindowSize.h"

namespace tsifrel {

// Room for a desktop's title bar and window edges, in layout pixels of the desktop's own scale.
// The frame is not known before the window is shown.
inline constexpr QSize FrameAllowance{8, 40};

// The whole-number scale the program draws at on a screen whose available area is
// `availableScreenPixels` screen pixels and whose desktop scale rounds to `desktopScale`: that
// scale when the main window's frame fits the area at it, otherwise the largest whole-number
// scale at which it does, 1 at the least.
int ScaleThatFits(int desktopScale, QSize availableScreenPixels);

// Whether the player has set the program's scale through Qt's own environment variables
// (QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS, QT_ENABLE_HIGHDPI_SCALING), which always win.
bool PlayerChoseScale();

}  // namespace tsifrel
