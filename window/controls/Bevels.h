#pragma once

#include <QRect>

class QBrush;
class QPainter;
class QPalette;

namespace tsifrel {

// The classic bevels, drawn as rows and columns of whole layout pixels: at a scale of 2 each of
// their lines is two screen pixels thick, as thick as the doubled digits and pictures beside
// them. At 1x they are Qt's drawings (qDrawWinButton, qDrawWinPanel, qDrawShadePanel) pixel for
// pixel; Qt's own draw one screen pixel at any scale.

// A push button's two-pixel edge, raised or pressed, with the face inside it filled.
void DrawButtonBevel(QPainter& painter, const QRect& area, const QPalette& colours, bool sunken,
                     const QBrush& face);

// A panel's two-pixel edge, raised or sunken; the inside is left alone.
void DrawPanelBevel(QPainter& painter, const QRect& area, const QPalette& colours, bool sunken);

// A shaded bevel `lineWidth` pixels wide, raised or lowered; the inside is left alone.
void DrawShadeBevel(QPainter& painter, const QRect& area, const QPalette& colours, bool sunken,
                    int lineWidth);

}  // namespace tsifrel
