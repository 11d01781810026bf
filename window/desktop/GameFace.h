#pragma once

#include <QPalette>

namespace tsifrel {

// The colours the window is drawn in: Qt's own light face (light grey buttons and panels, black
// text, white fields), whatever palette the desktop's theme hands the application. The game's
// captions, counters and bevels are drawn for this face.
QPalette GameFacePalette();

}  // namespace tsifrel
