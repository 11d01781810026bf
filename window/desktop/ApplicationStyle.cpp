/*
 * Draws every primitive as Fusion does, then, only for a check box whose widget is a menu, draws a
 * one-pixel outline over Fusion's box.
 */
#include "window/desktop/ApplicationStyle.h"

#include <QMenu>
#include <QPainter>
#include <QStyleOption>

namespace tsifrel {

ApplicationStyle::ApplicationStyle() : QProxyStyle(QString::fromLatin1(BaseStyleName)) {}

void ApplicationStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                     QPainter* painter, const QWidget* widget) const {
  QProxyStyle::drawPrimitive(element, option, painter, widget);
  if (element != PE_IndicatorCheckBox || qobject_cast<const QMenu*>(widget) == nullptr) {
    return;
  }
  // A selected item sits on the highlight bar, so its outline takes the highlighted-text colour to
  // stay visible there.
  const QPalette::ColorRole text =
      option->state.testFlag(State_Selected) ? QPalette::HighlightedText : QPalette::Text;
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing, false);
  painter->setPen(QPen(option->palette.color(text), 1));
  painter->setBrush(Qt::NoBrush);
  // Shrinking the right and bottom edges by one keeps the one-pixel pen inside the option's
  // rectangle.
  painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
  painter->restore();
}

}  // namespace tsifrel
