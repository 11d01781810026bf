#pragma once

#include <QIcon>

namespace tsifrel {

// The window's icon: the installed icon theme's, the one the menu entry shows; without it, the
// drawings built into the program at every size the desktop installs (16 to 256 pixels), so that
// the title bar and the task switcher find a sharp one at any scale instead of a scaled one.
QIcon WindowIcon();

}  // namespace tsifrel
