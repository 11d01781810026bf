#pragma once

#include <optional>

#include <QByteArray>

namespace tsifrel {

// The Qt platforms the program asks for on this desktop, in Qt's list form, when it asks for any:
// on GNOME, whose compositor draws no title bar for a Wayland window (Qt's own would cut the game's
// title short and offer to maximize its fixed-size window), the X11 one through Xwayland, where
// GNOME draws the title bar with the whole title and only the buttons the window asks for; and
// Wayland after it, for an X server that refuses the connection. Only when an X display is named
// and the player has not chosen a platform (QT_QPA_PLATFORM) himself.
std::optional<QByteArray> PlatformForDesktop();

}  // namespace tsifrel
