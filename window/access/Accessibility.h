#pragma once

class QWidget;

namespace tsifrel {

// The window as assistive technology (a screen reader, over the desktop's accessibility bus)
// sees it. Each control of the game speaks for itself on demand from the game's state: a cell
// button says its digit and its place in the sheet, Panel5 the pressed digit and its cell, the
// counters their captions with their values, UpDown1 is a scroll control with its range and
// position. The "press" action of a button does what a mouse click on it does, and UpDown1's
// increase and decrease actions what a click on its arrows does.
//
// Installs the window's accessibility interfaces; every later call does nothing. The window
// calls it before it creates a control, so that no control is described the toolkit's way.
void InstallAccessibility();

// A button whose focus entry moved the focus on (a struck cell's button, Undo, the rewrite,
// an edge button) calls this when its entry is over. The toolkit announces the focus entry
// only after the entry's own work, which has already announced the control that holds the
// focus now; that late announcement of the button is left out.
void FocusMovedOnDuringEntry(QWidget* button);

// While one lives, the cell buttons' own name changes go untold. Every repaint and scroll
// renames all 198 of them, and their names are read when the player comes to them; the
// changes that matter (the focused control, Panel5, the pending cell) are told by
// AccessibleNews once the handler is over.
class QuietCellNames {
 public:
  QuietCellNames();
  ~QuietCellNames();
  QuietCellNames(const QuietCellNames&) = delete;
  QuietCellNames& operator=(const QuietCellNames&) = delete;
};

}  // namespace tsifrel
