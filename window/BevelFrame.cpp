/*
 * Draws a bevel in the palette's Dark and Light colours: a one-pixel 3D box around the widget, or
 * a two-pixel groove along its top or bottom edge.
 */
#include "window/BevelFrame.h"

#include <QPainter>

#include "window/ClassicFrame.h"

namespace tsifrel {

BevelFrame::BevelFrame(Shape shape, QWidget* parent) : QWidget(parent), Shape_(shape) {
  // Clicks pass through to the controls beneath, and the frame never takes the focus.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
}

void BevelFrame::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QColor shadow = palette().color(QPalette::Dark);
  const QColor light = palette().color(QPalette::Light);
  switch (Shape_) {
    case Shape::Box:
      DrawFrame3D(painter, rect(), shadow, light, 1);
      break;
    case Shape::TopLine:
      painter.fillRect(0, 0, width(), 1, shadow);
      painter.fillRect(0, 1, width(), 1, light);
      break;
    case Shape::BottomLine:
      // The groove fills the last two pixel rows: for a height of 10, row 8 is shadow and row 9
      // light.
      painter.fillRect(0, height() - 2, width(), 1, shadow);
      painter.fillRect(0, height() - 1, width(), 1, light);
      break;
  }
}

}  // namespace tsifrel
