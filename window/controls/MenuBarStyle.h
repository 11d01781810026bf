#pragma once

#include <QProxyStyle>

namespace tsifrel {

// The menu bar's look: while the menu bar holds the keyboard (after Alt alone, or Escape out of
// an open menu) its selected title is drawn selected, as it is while its menu is open, so the
// player sees where the keyboard went.
class MenuBarStyle final : public QProxyStyle {
 public:
  // Over a new style of the given name, which the menu bar's style owns.
  explicit MenuBarStyle(const QString& baseStyleName);

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override;
};

}  // namespace tsifrel
