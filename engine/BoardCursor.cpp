/*
 * Computes where the keyboard cursor goes: MovedCursor applies a key's move and then clamps it to
 * the sheet, the jump functions scan for the nearest standing digit in reading order or along a
 * column, and CursorInView pulls the cursor into the rows in view.
 */
#include "BoardCursor.h"

#include <algorithm>
#include <cassert>

#include "Game.h"

namespace tsifrel {

CellRef MovedCursor(CellRef from, CursorMove move, std::int32_t lastRow) {
  assert(lastRow >= 0);
  CellRef to = from;
  switch (move) {
    case CursorMove::Left:
      to.Col = std::max(from.Col - 1, 1);
      break;
    case CursorMove::Right:
      to.Col = std::min(from.Col + 1, ColumnCount);
      break;
    case CursorMove::Up:
      to.Row = from.Row - 1;
      break;
    case CursorMove::Down:
      to.Row = from.Row + 1;
      break;
    case CursorMove::RowStart:
      to.Col = 1;
      break;
    case CursorMove::RowEnd:
      to.Col = ColumnCount;
      break;
    case CursorMove::SheetStart:
      to.Row = 0;
      break;
    case CursorMove::SheetEnd:
      to.Row = lastRow;
      break;
    case CursorMove::PageUp:
      to.Row = from.Row - CursorPageRows;
      break;
    case CursorMove::PageDown:
      to.Row = from.Row + CursorPageRows;
      break;
  }
  // The clamp after the switch bounds every move at once: PageUp from row 5 gives -15, clamped to
  // 0, and Down from lastRow stays on lastRow.
  to.Row = std::clamp(to.Row, 0, lastRow);
  to.Col = std::clamp(to.Col, 1, ColumnCount);
  return to;
}

std::optional<CellRef> NextStandingCell(const SheetRows& sheet, CellRef from, bool forward) {
  // The rows are read as one run of cells, so a step past a row's last cell goes on into the next
  // row, and the search stops at either end of the sheet.
  const Cell* cells = CellsOf(sheet);
  const auto count = static_cast<std::int64_t>(sheet.size()) * ColumnCount;
  const std::int64_t step = forward ? 1 : -1;
  // An emptied row is removed at once, so every row holds a standing digit and the search ends
  // within two rows.
  for (std::int64_t index = ReadingIndex(from) + step; index >= 0 && index < count; index += step) {
    if (cells[index] != 0) {
      return CellAtIndex(index);
    }
  }
  return std::nullopt;
}

std::optional<CellRef> NextStandingInColumn(const SheetRows& sheet, CellRef from, bool down) {
  const auto rows = static_cast<std::int32_t>(sheet.size());
  const std::int32_t step = down ? 1 : -1;
  // Only the cursor's column is read, and the start row itself is never tested.
  for (std::int32_t row = from.Row + step; row >= 0 && row < rows; row += step) {
    if (sheet[static_cast<std::size_t>(row)][static_cast<std::size_t>(from.Col - 1)] != 0) {
      return CellRef{.Row = row, .Col = from.Col};
    }
  }
  return std::nullopt;
}

std::optional<CellRef> JumpedCursor(const SheetRows& sheet, CellRef from, DigitJump jump) {
  switch (jump) {
    case DigitJump::Next:
      return NextStandingCell(sheet, from, true);
    case DigitJump::Previous:
      return NextStandingCell(sheet, from, false);
    case DigitJump::Below:
      return NextStandingInColumn(sheet, from, true);
    case DigitJump::Above:
      return NextStandingInColumn(sheet, from, false);
  }
  // Reached only for a value the switch does not name.
  return std::nullopt;
}

CellRef CursorInView(CellRef cursor, std::int32_t topRow, std::int32_t lastRow) {
  assert(lastRow >= 0 && topRow >= 0 && topRow <= lastRow);
  // On a short sheet the view ends at the sheet's last row: with topRow 0 and lastRow 7 the cursor
  // is held to rows 0 to 7.
  const std::int32_t lastInView = std::min(topRow + ViewRowCount - 1, lastRow);
  return {.Row = std::clamp(cursor.Row, topRow, lastInView),
          .Col = std::clamp(cursor.Col, 1, ColumnCount)};
}

}  // namespace tsifrel
