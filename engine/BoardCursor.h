#pragma once

#include <cstdint>

#include "Sheet.h"

namespace tsifrel {

// The keyboard cursor of the board: a cell of the sheet, struck or standing, that the keys move
// in two dimensions over the whole sheet. The view follows it (Game::ShowSheetRow).
enum class CursorMove {
  Left,
  Right,
  Up,
  Down,
  RowStart,    // Home
  RowEnd,      // End
  SheetStart,  // Ctrl+Home: the first row
  SheetEnd,    // Ctrl+End: the last row
  PageUp,      // twenty rows up
  PageDown,    // twenty rows down
};

inline constexpr std::int32_t CursorPageRows = 20;

// Where the move takes the cursor on a sheet of rows 0 .. lastRow (at least 0). A move never
// leaves the sheet: at its edges the cursor stays, and a page stops at the first or last row.
CellRef MovedCursor(CellRef from, CursorMove move, std::int32_t lastRow);

// The cursor brought into the rows in view, topRow .. the smaller of topRow + 19 and lastRow, to
// the nearest of them in its own column; unchanged when it is there already.
CellRef CursorInView(CellRef cursor, std::int32_t topRow, std::int32_t lastRow);

}  // namespace tsifrel
