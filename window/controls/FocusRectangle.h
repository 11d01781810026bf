#pragma once

#include <QRect>

class QPainter;

namespace tsifrel {

// The dotted rectangle of the control that holds the keyboard focus, black dots on white, which
// shows on whatever it is drawn over (a digit, the face, cells of any colour the player chose).
// The style's own focus frame is a coloured outline, not the dotted one the classic layout shows.
void DrawFocusRectangle(QPainter& painter, const QRect& area);

}  // namespace tsifrel
