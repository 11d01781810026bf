#pragma once

#include <QSize>

namespace tsifrel {

// The main window's size in layout pixels, which the form lays itself out to: its client area,
// and the menu bar above it. The largest window the program shows.
inline constexpr QSize ClientAreaSize{262, 406};
inline constexpr int MenuBarHeight = 18;
inline constexpr QSize MainWindowSize{ClientAreaSize.width(),
                                      ClientAreaSize.height() + MenuBarHeight};

}  // namespace tsifrel
