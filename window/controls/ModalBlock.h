#pragma once

class QWidget;

namespace tsifrel {

// Whether a box or dialog that is open now keeps the control's window from input, as it keeps
// the mouse and the keyboard away from it. The controls of the box itself are never blocked.
// A screen reader's press or focus request reaches a control past the window system, so the
// program refuses it here itself.
bool BlockedByABox(const QWidget& control);

}  // namespace tsifrel
