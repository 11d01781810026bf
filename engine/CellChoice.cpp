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

// An edge button stands for the nearest digit of its column above or below the view, the cell
// whose row the edge row's filling found; a button that shows none stands for row TopRow.
void Game::Button1Enter(EdgeRow edge, std::int32_t col) {
  assert(col >= 1 && col <= ColumnCount);
  if (!GameInProgress()) {
    return;
  }
  const EdgeButton& button =
      (edge == EdgeRow::Top ? Controls.TopEdge
                            : Controls.BottomEdge)[static_cast<std::size_t>(col - 1)];
  const CellRef cell{.Row = button.SheetRow >= 0 ? button.SheetRow : TopRow, .Col = col};
  if (HoldsDigit(*this, cell)) {
    ChooseCell(cell);
  }
}

}  // namespace tsifrel
