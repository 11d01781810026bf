#pragma once

#include <cstdint>

#include "Game.h"

namespace tsifrel {

// The board as the window shows it, one model for the cell buttons, the keyboard cursor and what
// a screen reader reads: twenty-two board rows of nine cells, row 0 the top edge row, rows 1 to
// 20 the grid (window rows 1 to 20) and row 21 the bottom edge row.
inline constexpr int TopEdgeBoardRow = 0;
inline constexpr int BottomEdgeBoardRow = ViewRowCount + 1;
inline constexpr int BoardRowCount = ViewRowCount + 2;

enum class CellLook {
  Digit,    // a standing digit: the button shows it
  Struck,   // a struck cell of the sheet: the grid button is hidden
  PastEnd,  // a grid cell past the sheet's last written cell: hidden, as a struck cell is
  NoDigit,  // an edge cell whose column has no digit outside the view: empty and disabled
};

// One displayed cell, worked out from the game by the board view's own rules: a grid cell from
// ViewCells and TopRow, an edge cell from its edge button, whose sheet row ShowEdgeRows found.
struct BoardCell {
  bool Edge = false;  // a cell of an edge row
  CellRef Sheet;      // the sheet position it stands for; Row -1 for an edge cell without a digit
  Cell Digit = 0;     // the digit shown, 0 where none is
  CellLook Look = CellLook::NoDigit;
  bool Pending = false;  // it shows the pending first cell of a move

  friend bool operator==(const BoardCell&, const BoardCell&) = default;
};

// Whether a digit has been written into the sheet cell, struck since or standing: every cell up
// to the last written one. The cells of the last row behind LastRowFill (unless a move removed
// the row that was last, which leaves a row written whole), and the rows after it, have never
// held a digit.
bool IsWritten(const Game& game, CellRef cell);

// The cell of board row 0 to 21, column 1 to 9.
BoardCell BoardCellAt(const Game& game, int boardRow, int col);

// The board row that shows the sheet row: 1 to 20 while it is in view, else 0 above the view
// and 21 below it.
int BoardRowOf(const Game& game, std::int32_t sheetRow);

}  // namespace tsifrel
