#pragma once

#include <QProxyStyle>

namespace tsifrel {

// The style that the program's styles stand on (the menu bar's too).
inline constexpr char BaseStyleName[] = "Fusion";

// The program's style for every widget: Qt's Fusion, whose check box in a checkable menu item
// (the menus are windows of their own, in the desktop's colours) is outlined in the colour of the
// item's text. Fusion outlines it in a shade of the menu's own colour, which on a dark theme
// (Breeze Dark, Adwaita-dark) leaves an unchecked box all but invisible, and on a light one faint.
class ApplicationStyle final : public QProxyStyle {
 public:
  ApplicationStyle();

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};

}  // namespace tsifrel
