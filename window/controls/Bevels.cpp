/*
 * Draws the classic button, panel and shade bevels by filling rectangles of whole layout pixels
 * instead of stroking lines, so a scaled painter thickens every line alike. Each bevel picks its
 * palette colours by raised or sunken. It then fills its top-left lines before its bottom-right
 * ones, so the later colour owns the corners they share.
 */
#include "window/controls/Bevels.h"

#include <QBrush>
#include <QPainter>
#include <QPalette>

namespace tsifrel {
namespace {

// A horizontal or vertical line of whole layout pixels from `from` to `to`, both included.
void FillLine(QPainter& painter, QPoint from, QPoint to, const QColor& colour) {
  // A QRect built from two points includes both, and min/max accept the ends in either order, so a
  // line from (3,0) to (0,0) fills x 0 to 3.
  painter.fillRect(QRect(QPoint(std::min(from.x(), to.x()), std::min(from.y(), to.y())),
                         QPoint(std::max(from.x(), to.x()), std::max(from.y(), to.y()))),
                   colour);
}

// Two lines meeting at a corner: from `from` to `corner` and on to `to`.
void FillCorner(QPainter& painter, QPoint from, QPoint corner, QPoint to, const QColor& colour) {
  FillLine(painter, from, corner, colour);
  FillLine(painter, corner, to, colour);
}

// The two-pixel edge of buttons and panels: the outer top-left and bottom-right lines, then the
// inner ones, in the order Qt draws them, so that the corners come out the same.
struct EdgeColours {
  QColor OuterTopLeft;
  QColor OuterBottomRight;
  QColor InnerTopLeft;
  QColor InnerBottomRight;
};

void DrawTwoPixelEdge(QPainter& painter, const QRect& area, const EdgeColours& colours,
                      const QBrush* face) {
  const int x = area.x();
  const int y = area.y();
  const int w = area.width();
  const int h = area.height();
  // Areas narrower or shorter than 2 pixels are left undrawn.
  if (w < 2 || h < 2) {
    return;
  }
  // The outer top-left lines stop one pixel short of the far corners, and the bottom-right lines
  // drawn next take them. For area 0,0,10,6, top-left runs (0,4) to (0,0) to (8,0), and
  // bottom-right runs (0,5) to (9,5) to (9,0).
  FillCorner(painter, {x, y + h - 2}, {x, y}, {x + w - 2, y}, colours.OuterTopLeft);
  FillCorner(painter, {x, y + h - 1}, {x + w - 1, y + h - 1}, {x + w - 1, y},
             colours.OuterBottomRight);
  // The inner ring and the face need more than 4 pixels each way; smaller areas keep only the
  // outer ring.
  if (w > 4 && h > 4) {
    FillCorner(painter, {x + 1, y + h - 3}, {x + 1, y + 1}, {x + w - 3, y + 1},
               colours.InnerTopLeft);
    FillCorner(painter, {x + 1, y + h - 2}, {x + w - 2, y + h - 2}, {x + w - 2, y + 1},
               colours.InnerBottomRight);
    if (face != nullptr) {
      // The face fills what the two rings leave: from x+2, y+2, w-4 wide and h-4 high.
      painter.fillRect(QRect(x + 2, y + 2, w - 4, h - 4), *face);
    }
  }
}

}  // namespace

void DrawButtonBevel(QPainter& painter, const QRect& area, const QPalette& colours, bool sunken,
                     const QBrush& face) {
  const EdgeColours edge = sunken ? EdgeColours{colours.shadow().color(), colours.light().color(),
                                                colours.dark().color(), colours.button().color()}
                                  : EdgeColours{colours.light().color(), colours.shadow().color(),
                                                colours.button().color(), colours.dark().color()};
  DrawTwoPixelEdge(painter, area, edge, &face);
}

void DrawPanelBevel(QPainter& painter, const QRect& area, const QPalette& colours, bool sunken) {
  const EdgeColours edge = sunken
                               ? EdgeColours{colours.dark().color(), colours.light().color(),
                                             colours.shadow().color(), colours.midlight().color()}
                               : EdgeColours{colours.light().color(), colours.shadow().color(),
                                             colours.midlight().color(), colours.dark().color()};
  DrawTwoPixelEdge(painter, area, edge, nullptr);
}

void DrawShadeBevel(QPainter& painter, const QRect& area, const QPalette& colours, bool sunken,
                    int lineWidth) {
  const int x = area.x();
  const int y = area.y();
  const int w = area.width();
  const int h = area.height();
  // A lineWidth of 0 passes this check and draws nothing.
  if (w <= 0 || h <= 0 || lineWidth < 0) {
    return;
  }
  const QColor topLeft = sunken ? colours.dark().color() : colours.light().color();
  const QColor bottomRight = sunken ? colours.light().color() : colours.dark().color();
  // Each pass i draws one ring of the top-left colour, moving inward. The left line starts at y +
  // lineWidth - i, which leaves its top to the top lines. With lineWidth 1, the top runs from x to
  // x+w-2 on row y, and the left column runs from y+1 to y+h-2.
  for (int i = 0; i < lineWidth; ++i) {
    FillLine(painter, {x, y + i}, {x + w - 2 - i, y + i}, topLeft);
    FillLine(painter, {x + i, y + h - 2}, {x + i, y + lineWidth - i}, topLeft);
  }
  // The bottom-right lines are drawn afterwards, over the top-left ones where they meet.
  for (int i = 0; i < lineWidth; ++i) {
    FillLine(painter, {x + i, y + h - 1 - i}, {x + w - 1, y + h - 1 - i}, bottomRight);
    FillLine(painter, {x + w - 1 - i, y + i}, {x + w - 1 - i, y + h - lineWidth - 1}, bottomRight);
  }
}

}  // namespace tsifrel
