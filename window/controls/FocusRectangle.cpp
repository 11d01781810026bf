#include "window/controls/FocusRectangle.h"

#include <QPainter>

namespace tsifrel {

void DrawFocusRectangle(QPainter& painter, const QRect& area) {
  const QRect line = area.adjusted(0, 0, -1, -1);
  painter.save();
  painter.setBrush(Qt::NoBrush);
  // Black dots with white between them: on any colour one of the two stands out, and on the
  // window's light face it looks the dotted black rectangle it always was.
  painter.setPen(QPen(Qt::white));
  painter.drawRect(line);
  QPen dots(Qt::black);
  dots.setStyle(Qt::DotLine);
  painter.setPen(dots);
  painter.drawRect(line);
  painter.restore();
}

}  // namespace tsifrel
