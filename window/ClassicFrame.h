#pragma once

#include <QColor>
#include <QPalette>
#include <QRect>

class QPainter;

namespace tsifrel {

// The three-dimensional edges of the window's controls, drawn in the palette's colours.

// `width` rings of lines inside `area`: top and left in `topLeft`, bottom and right in
// `bottomRight`. Returns the area inside the rings.
QRect DrawFrame3D(QPainter& painter, QRect area, const QColor& topLeft, const QColor& bottomRight,
                  int width);

// The edge of a push button that is up: light outside top-left, dark and darker bottom-right.
void DrawRaisedButtonFrame(QPainter& painter, const QRect& area, const QPalette& colours);

// The edge of a push button that is held down.
void DrawSunkenButtonFrame(QPainter& painter, const QRect& area, const QPalette& colours);

// The dotted rectangle of the control that holds the keyboard focus.
void DrawFocusRectangle(QPainter& painter, const QRect& area);

}  // namespace tsifrel
