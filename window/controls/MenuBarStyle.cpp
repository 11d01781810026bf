/*
 * Wraps a base style and changes one case of menu bar drawing: the selected title of a menu bar
 * that holds the keyboard focus is drawn with the sunken state added, and everything else passes
 * to the base unchanged.
 */
#include "window/controls/MenuBarStyle.h"

#include <QStyleOptionMenuItem>
#include <QWidget>

namespace tsifrel {

MenuBarStyle::MenuBarStyle(const QString& baseStyleName) : QProxyStyle(baseStyleName) {}

void MenuBarStyle::drawControl(ControlElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const {
  const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
  if (element == CE_MenuBarItem && item != nullptr && widget != nullptr && widget->hasFocus() &&
      item->state.testFlag(State_Selected)) {
    QStyleOptionMenuItem selected = *item;
    selected.state |= State_Sunken;
    QProxyStyle::drawControl(element, &selected, painter, widget);
    return;
  }
  QProxyStyle::drawControl(element, option, painter, widget);
}

}  // namespace tsifrel
