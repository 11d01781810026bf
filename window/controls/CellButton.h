#pragma once

#include "engine/BoardCells.h"
#include "window/controls/PushButton.h"

namespace tsifrel {

// One of the 198 cell buttons of the board, 15 x 15, showing a digit. It knows its place on
// the board, numbered as the board model numbers it (engine/BoardCells.h): window row 1 to 20
// and column 1 to 9 for a grid button, TopEdgeBoardRow and BottomEdgeBoardRow for the edge
// rows. The cell is chosen through Entered(), so a click on the button that already holds the
// focus chooses nothing.
class CellButton final : public PushButton {
 public:
  CellButton(int windowRow, int col, QWidget* parent)
      : PushButton(parent), WindowRow_(windowRow), Col_(col) {}

  int WindowRow() const { return WindowRow_; }
  int Col() const { return Col_; }

  QSize sizeHint() const override { return {15, 15}; }

 private:
  int WindowRow_;
  int Col_;
};

}  // namespace tsifrel
