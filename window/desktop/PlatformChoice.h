#pragma once

#include <optional>

#include <QByteArray>

namespace tsifrel {

// The Qt platform the program asks for on this desktop, when it asks for one: on GNOME, whose
// compositor draws no title bar for a Wayland window (Qt's own would cut the game's title short
// and offer to maximize its fixed-size window), the X11 one through Xwayland, where GNOME draws
// the title bar with the whole title and only the buttons the window asks for. Only when an X
// display is there and the player has not chosen a platform (QT_QPA_PLATFORM) himself.
std::optional<QByteArray> PlatformForDesktop();

}  // namespace tsifrel
