/*
 * Works out what each board cell shows from the game: grid cells read ViewCells at TopRow's
 * offset, edge cells read the edge buttons that ShowEdgeRows filled, and IsWritten tells a struck
 * cell from one past the sheet's end.
 */
#include "BoardCells.h"

#include <cassert>

namespace tsifrel {

bool IsWritten(const Game& game, CellRef cell) {
  // A row before the last is written whole and a row after it never was; only the last row depends
  // on how far it was filled.
  if (cell.Row != game.LastRow()) {
    return cell.Row < game.LastRow();
  }
  // Once a move has removed the row that was last, the row that became last was written whole;
  // LastRowFill still tells of the removed one.
  return game.TailRemoved || cell.Col <= game.LastRowFill;
}

BoardCell BoardCellAt(const Game& game, int boardRow, int col) {
  assert(boardRow >= TopEdgeBoardRow && boardRow <= BottomEdgeBoardRow && col >= 1 &&
         col <= ColumnCount);
  const auto column = static_cast<std::size_t>(col - 1);
  BoardCell cell;
  if (boardRow == TopEdgeBoardRow || boardRow == BottomEdgeBoardRow) {
    const EdgeButton& button =
        (boardRow == TopEdgeBoardRow ? game.Controls.TopEdge : game.Controls.BottomEdge)[column];
    cell.Edge = true;
    cell.Sheet = {.Row = button.SheetRow, .Col = col};
    if (button.SheetRow >= 0 && button.Digit != 0) {
      cell.Digit = button.Digit;
      cell.Look = CellLook::Digit;
    }
  } else {
    cell.Sheet = {.Row = game.TopRow + boardRow - 1, .Col = col};
    cell.Digit = game.ViewCells[static_cast<std::size_t>(boardRow - 1)][column];
    // A zero in the view is struck when it lies among the written cells, else past the end: with
    // the last row filled to column 4, its column 6 shows as PastEnd.
    cell.Look = cell.Digit != 0               ? CellLook::Digit
                : IsWritten(game, cell.Sheet) ? CellLook::Struck
                                              : CellLook::PastEnd;
  }
  // Only a cell showing a digit can be pending, so an empty edge button never marks the first
  // choice.
  cell.Pending = cell.Look == CellLook::Digit && game.FirstChosen && cell.Sheet == game.FirstCell;
  return cell;
}

int BoardRowOf(const Game& game, std::int32_t sheetRow) {
  if (sheetRow < game.TopRow) {
    return TopEdgeBoardRow;
  }
  if (sheetRow >= game.TopRow + ViewRowCount) {
    return BottomEdgeBoardRow;
  }
  return sheetRow - game.TopRow + 1;
}

}  // namespace tsifrel
