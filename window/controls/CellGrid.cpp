/*
 * Paints a fixed grid of equal square cells, each filled with one colour and followed by a
 * one-pixel line on its right and below, over the button-face colour; SetCellColour changes the
 * fill and schedules a repaint.
 */
#include "window/controls/CellGrid.h"

#include <QPainter>

namespace tsifrel {
namespace {

constexpr int LineWidth = 1;

}  // namespace

CellGrid::CellGrid(int columns, int rows, int cellSize, QWidget* parent)
    : QWidget(parent),
      Columns_(columns),
      Rows_(rows),
      CellSize_(cellSize),
      CellColour_(palette().color(QPalette::Base)) {
  setFocusPolicy(Qt::NoFocus);
}

void CellGrid::SetCellColour(const QColor& colour) {
  CellColour_ = colour;
  update();
}

void CellGrid::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Button));
  // Each cell takes its size plus one line: with cellSize 20 the pitch is 21, so column 3 starts
  // at x = 63.
  const int pitch = CellSize_ + LineWidth;
  const QColor line = palette().color(QPalette::Dark);
  for (int row = 0; row < Rows_; ++row) {
    for (int col = 0; col < Columns_; ++col) {
      const QRect cell(col * pitch, row * pitch, CellSize_, CellSize_);
      painter.fillRect(cell, CellColour_);
      painter.fillRect(cell.right() + 1, cell.top(), LineWidth, pitch, line);
      painter.fillRect(cell.left(), cell.bottom() + 1, pitch, LineWidth, line);
    }
  }
}

}  // namespace tsifrel
