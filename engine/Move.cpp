#include <algorithm>
#include <cassert>
#include <string>

#include "Game.h"

namespace tsifrel {
namespace {

bool RowIsEmpty(const SheetRow& row) {
  return std::all_of(row.begin(), row.end(), [](Cell c) { return c == 0; });
}

}  // namespace

void Game::ChooseCell(CellRef c) {
  assert(c.Row >= 0 && c.Row <= LastRow() && c.Col >= 1 && c.Col <= ColumnCount);
  assert(At(c) != 0);
  if (!FirstChosen) {
    FirstCell = c;
    FirstChosen = true;
    Controls.Panel5 = std::to_string(At(c));
    return;
  }
  if (!(c == FirstCell)) {
    MakeRoomForMove();
  }
  SecondCell = c;
  FirstChosen = false;
  if (SecondCell == FirstCell) {
    FirstChosen = true;
    return;
  }
  TryPair();
}

// A strike records its move in the History. The room for it is made before the choice of the
// second cell changes anything, so that a failure to get it leaves the game as it was.
void Game::MakeRoomForMove() {
  if (Live && History.size() == History.capacity()) {
    History.reserve(std::max<std::size_t>(2 * History.capacity(), 16));
  }
}

void Game::Strike() {
  if (Live) {
    History.push_back({.FirstRow = FirstCell.Row,
                       .FirstCol = FirstCell.Col,
                       .SecondRow = SecondCell.Row,
                       .SecondCol = SecondCell.Col,
                       .FirstDigit = At(FirstCell),
                       .SecondDigit = At(SecondCell)});
  }
  At(FirstCell) = 0;
  At(SecondCell) = 0;
  Controls.BitBtn1Enabled = true;
  AddToCounter(Controls.Label2, 1);
  Controls.Panel5.clear();
  RemoveEmptyRows();
  ShowBoard();
}

// A failed pair leaves its second cell chosen as the first cell of the next try.
void Game::FailPair() {
  PairFound = false;
  FirstCell = SecondCell;
  FirstChosen = true;
  Controls.Panel5 = std::to_string(At(FirstCell));
}

// Removes the rows of the two struck cells that the strike emptied: the first cell's row
// first, then the second's, whose index moves up when the first lay above it. A strike never
// removes any other row.
void Game::RemoveEmptyRows() {
  const auto removeIfEmpty = [this](std::int32_t row) {
    if (!RowIsEmpty(Sheet[row])) {
      return false;
    }
    if (row == LastRow()) {
      TailRemoved = true;
    }
    RemoveRow(row);
    AddToCounter(Controls.Label4, 1);
    return true;
  };
  const bool sameRow = FirstCell.Row == SecondCell.Row;
  const bool firstRemoved = removeIfEmpty(FirstCell.Row);
  if (firstRemoved && FirstCell.Row < SecondCell.Row) {
    --SecondCell.Row;
  }
  const bool secondRemoved = !sameRow && removeIfEmpty(SecondCell.Row);
  if (Live) {
    History.back().FirstRowRemoved = firstRemoved;
    History.back().SecondRowRemoved = secondRemoved;
  }
  ShowBoard();
  if (LastRow() == -1) {
    ShowWonGame();
  }
}

void Game::ShowWonGame() {
  Controls.UpDown1.Enabled = false;
  Controls.BitBtn1Enabled = false;
  Controls.Button221Enabled = false;
  Controls.Panel5.clear();
  Controls.Panel6BevelInner = Bevel::Raised;
  Controls.Panel6BevelOuter = Bevel::Space;
  Controls.Panel6Visible = true;
}

}  // namespace tsifrel
