#include "window/controls/FocusRectangle.h"

#include <QPainter>

namespace tsifrel {

void DrawFocusRectangle(QPainter& painter, const QRect& area) {
  QPen dots(Qt::black);
  dots.setStyle(Qt::DotLine);
  painter.save();
  painter.setPen(dots);
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(area.adjusted(0, 0, -1, -1));
  painter.restore();
}

}  // namespace tsifrel
