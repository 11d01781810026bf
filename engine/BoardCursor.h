#pragma once

#include <cstdint>
#include <optional>

#include "Game.h"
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
  PageUp,      // a view's rows up
  PageDown,    // a view's rows down
};

// A page is as many rows as the board shows.
inline constexpr std::int32_t CursorPageRows = ViewRowCount;

// Where the move takes the cursor on a sheet of rows 0 .. lastRow (at least 0). A move never
// leaves the sheet: at its edges the cursor stays, and a page stops at the first or last row.
CellRef MovedCursor(CellRef from, CursorMove move, std::int32_t lastRow);

// The cursor's jumps to a standing digit, where the cells a pair is made with stand: the next
// and the previous in reading order, the nearest below and above in its column.
enum class DigitJump { Next, Previous, Below, Above };

// Where the jump takes the cursor; none when there is no standing digit that way.
std::optional<CellRef> JumpedCursor(const SheetRows& sheet, CellRef from, DigitJump jump);

// The nearest standing digit after the cursor in reading order (forward), or before it; none
// when there is none that way.
std::optional<CellRef> NextStandingCell(const SheetRows& sheet, CellRef from, bool forward);

// The nearest standing digit below the cursor in its column (down), or above it: the cell a
// column pair with the cursor's digit would be made with; none when there is none that way.
std::optional<CellRef> NextStandingInColumn(const SheetRows& sheet, CellRef from, bool down);

// The cursor brought into the rows in view, topRow .. the smaller of topRow + 19 and lastRow, to
// the nearest of them in its own column; unchanged when it is there already.
CellRef CursorInView(CellRef cursor, std::int32_t topRow, std::int32_t lastRow);

}  // namespace tsifrel
