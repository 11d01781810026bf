/*
 * Draws the window's 3D control edges by filling one-pixel lines; each button edge is two nested
 * rings, the second drawn inside the area DrawFrame3D returns from the first.
 */
#include "window/ClassicFrame.h"

#include <QPainter>

namespace tsifrel {

QRect DrawFrame3D(QPainter& painter, QRect area, const QColor& topLeft, const QColor& bottomRight,
                  int width) {
  // Each ring shrinks the area by one pixel per side, and the loop stops early once it is empty:
  // for 10×6 and width 3 the rings leave 8×4, 6×2, then 4×0, which is returned.
  for (int ring = 0; ring < width && area.width() > 0 && area.height() > 0; ++ring) {
    painter.fillRect(area.left(), area.top(), area.width(), 1, topLeft);
    painter.fillRect(area.left(), area.top(), 1, area.height(), topLeft);
    // Bottom and right are drawn after top and left, so the top-right and bottom-left corners take
    // bottomRight.
    painter.fillRect(area.left(), area.bottom(), area.width(), 1, bottomRight);
    painter.fillRect(area.right(), area.top(), 1, area.height(), bottomRight);
    area.adjust(1, 1, -1, -1);
  }
  return area;
}

void DrawRaisedButtonFrame(QPainter& painter, const QRect& area, const QPalette& colours) {
  const QRect inner = DrawFrame3D(painter, area, colours.color(QPalette::Light),
                                  colours.color(QPalette::Shadow), 1);
  DrawFrame3D(painter, inner, colours.color(QPalette::Button), colours.color(QPalette::Dark), 1);
}

void DrawSunkenButtonFrame(QPainter& painter, const QRect& area, const QPalette& colours) {
  const QRect inner = DrawFrame3D(painter, area, colours.color(QPalette::Shadow),
                                  colours.color(QPalette::Light), 1);
  DrawFrame3D(painter, inner, colours.color(QPalette::Dark), colours.color(QPalette::Button), 1);
}

void DrawFocusRectangle(QPainter& painter, const QRect& area) {
  QPen dots(Qt::black);
  dots.setStyle(Qt::DotLine);
  // Saving and restoring keeps the caller's pen and brush.
  painter.save();
  painter.setPen(dots);
  painter.setBrush(Qt::NoBrush);
  // A one-pixel pen draws a rectangle one pixel past its right and bottom edges, so it is shrunk
  // to stay inside area.
  painter.drawRect(area.adjusted(0, 0, -1, -1));
  painter.restore();
}

}  // namespace tsifrel
