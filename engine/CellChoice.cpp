#include <cassert>

#include "Game.h"

namespace tsifrel {
namespace {

// The board only offers buttons that show a digit, so a button always names a standing cell;
// should the window ever disagree with the sheet, the choice is dropped rather than made on a
// struck cell or a row that does not exist.
bool HoldsDigit(const Game& game, CellRef c) {
  return c.Row >= 0 && c.Row <= game.LastRow() && game.At(c) != 0;
}

}  // namespace

void Game::Button11Enter(std::int32_t windowRow, std::int32_t col) {
  assert(windowRow >= 1 && windowRow <= ViewRowCount && col >= 1 && col <= ColumnCount);
  if (!GameInProgress()) {
    return;
  }
  const CellRef cell{.Row = TopRow + windowRow - 1, .Col = col};
  if (HoldsDigit(*this, cell)) {
    ChooseCell(cell);
  }
}

// An edge button stands for the nearest digit of its column above or below the view: the
// same search that filled the edge row, so it finds the cell whose digit the button shows.
void Game::Button1Enter(EdgeRow edge, std::int32_t col) {
  assert(col >= 1 && col <= ColumnCount);
  if (!GameInProgress()) {
    return;
  }
  std::int32_t row = TopRow;
  if (edge == EdgeRow::Top) {
    for (std::int32_t r = TopRow - 1; r >= 0; --r) {
      if (Sheet[r][col - 1] != 0) {
        row = r;
        break;
      }
    }
  } else if (LastRow() >= TopRow + ViewRowCount) {
    for (std::int32_t r = TopRow + ViewRowCount; r <= LastRow(); ++r) {
      if (Sheet[r][col - 1] != 0) {
        row = r;
        break;
      }
    }
  }
  const CellRef cell{.Row = row, .Col = col};
  if (HoldsDigit(*this, cell)) {
    ChooseCell(cell);
  }
}

}  // namespace tsifrel
