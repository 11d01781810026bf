#include "window/desktop/PlatformChoice.h"

#include <QStringList>

namespace tsifrel {

std::optional<QByteArray> PlatformForDesktop() {
  if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || qEnvironmentVariableIsEmpty("DISPLAY")) {
    return std::nullopt;
  }
  // XDG_CURRENT_DESKTOP is a colon-separated list, "ubuntu:GNOME" on Ubuntu.
  const QStringList desktops =
      qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(QLatin1Char(':'), Qt::SkipEmptyParts);
  if (desktops.contains(QStringLiteral("GNOME"))) {
    // Qt tries them in turn: Wayland when the X server refuses the connection (a display
    // without the player's authority), rather than no window at all.
    return QByteArrayLiteral("xcb;wayland");
  }
  return std::nullopt;
}

}  // namespace tsifrel
