#include "window/controls/BevelFrame.h"

#include <QPainter>

#include "window/controls/Bevels.h"

namespace tsifrel {

BevelFrame::BevelFrame(Shape shape, QWidget* parent) : QWidget(parent), Shape_(shape) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
}

void BevelFrame::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QPalette& colours = palette();
  // The lines are two filled rows: Qt's shade line leaves out the last pixel of its light row.
  switch (Shape_) {
    case Shape::Box:
      DrawShadeBevel(painter, rect(), colours, true, 1);
      break;
    case Shape::TopLine:
      painter.fillRect(0, 0, width(), 1, colours.dark());
      painter.fillRect(0, 1, width(), 1, colours.light());
      break;
    case Shape::BottomLine:
      painter.fillRect(0, height() - 2, width(), 1, colours.dark());
      painter.fillRect(0, height() - 1, width(), 1, colours.light());
      break;
  }
}

}  // namespace tsifrel
