#pragma once

#include <Qt>

namespace tsifrel {

// Whether a focus-in event means that the keyboard focus really entered the control: by a
// mouse click, the Tab key, an arrow key, an access key or the program. The focus that comes
// back when the window is activated again, or when a menu, a message box or a dialog closes,
// only returns to the control that had it, and does not count.
inline bool FocusReallyEntered(Qt::FocusReason reason) {
  return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
         reason != Qt::MenuBarFocusReason && reason != Qt::NoFocusReason;
}

}  // namespace tsifrel
