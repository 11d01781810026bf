/*
 * Draws the board cursor's focus rectangle on a child of the board that starts hidden and never
 * takes focus or mouse input.
 */
#include "window/controls/BoardCursorFrame.h"

#include <QPainter>

#include "window/controls/FocusRectangle.h"

namespace tsifrel {

BoardCursorFrame::BoardCursorFrame(QWidget* board) : QWidget(board) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  // No background is filled, so the cell beneath shows around the rectangle.
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
  hide();
}

void BoardCursorFrame::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  constexpr int Inset = 2;
  // The rectangle sits two pixels in on every side, so a 15 x 15 frame draws on 11 x 11.
  DrawFocusRectangle(painter, rect().adjusted(Inset, Inset, -Inset, -Inset));
}

}  // namespace tsifrel
