/*
 * Refreshes the board from the sheet: ShowBoard copies the rows in view into ViewCells and, for a
 * live game, tells the window and fills the edge rows with each column's nearest digit outside the
 * view. The spin position counts down as TopRow counts up (Position is Max minus TopRow), so the
 * scroll paths set Position and UpDown1Click turns it back into TopRow before the board is drawn
 * again.
 */
#include <algorithm>
#include <string>

#include "Game.h"
#include "NearestStanding.h"

namespace tsifrel {
namespace {

// Gives each button of an edge row the digit of its column's nearest standing cell among the
// given rows, visited from the nearest row outwards; a column without one stays empty.
void FillEdgeRow(std::array<EdgeButton, ColumnCount>& buttons, const SheetRows& sheet,
                 std::int32_t nearestRow, std::int32_t farthestRow) {
  // A negative row means the column has no standing cell in the range, so that button keeps its
  // cleared state.
  const auto rows = NearestStandingRows(sheet, nearestRow, farthestRow);
  for (int col = 0; col < ColumnCount; ++col) {
    if (rows[col] >= 0) {
      buttons[col].Digit = sheet[rows[col]][col];
      buttons[col].Enabled = true;
      buttons[col].SheetRow = rows[col];
    }
  }
}

}  // namespace

void Game::ShowBoard() {
  // Rows past the sheet's end stay zero, which BoardCellAt shows as past the end.
  for (SheetRow& row : ViewCells) {
    row.fill(0);
  }
  const std::int32_t last = std::min(TopRow + ViewRowCount - 1, LastRow());
  for (std::int32_t row = TopRow; row <= last; ++row) {
    ViewCells[row - TopRow] = Sheet[row];
  }
  if (!Live) {
    return;
  }
  Link_->BoardShown();
  ShowEdgeRows();
}

void Game::ShowEdgeRows() {
  SpinControl& spin = Controls.UpDown1;
  spin.Max = ScrollMax();
  // The position is clamped to 0 .. Max and TopRow is read back from it, so a TopRow beyond the
  // new maximum is pulled back: Max 10 and TopRow 15 give Position 0 and TopRow 10.
  spin.SetPosition(spin.Max - TopRow);
  TopRow = std::max(spin.Max - spin.Position, 0);
  spin.Enabled = spin.Max >= 1;

  for (EdgeButton& button : Controls.TopEdge) {
    button = {.Digit = 0, .Enabled = false, .SheetRow = -1};
  }
  for (EdgeButton& button : Controls.BottomEdge) {
    button = {.Digit = 0, .Enabled = false, .SheetRow = -1};
  }
  // With no room to scroll, the whole sheet is in view and both edge rows stay empty.
  if (spin.Max < 1) {
    return;
  }
  if (TopRow > 0) {
    FillEdgeRow(Controls.TopEdge, Sheet, TopRow - 1, 0);
  }
  if (TopRow + ViewRowCount - 1 < LastRow()) {
    FillEdgeRow(Controls.BottomEdge, Sheet, TopRow + ViewRowCount, LastRow());
  }
}

bool Game::UpDown1ArrowClick(Arrow arrow) {
  SpinControl& spin = Controls.UpDown1;
  if (!spin.Enabled) {
    return false;
  }
  const std::int32_t before = spin.Position;
  spin.SetPosition(arrow == Arrow::Up ? before + 1 : before - 1);
  // At either end the clamp leaves the position unchanged, and no redraw is made.
  if (spin.Position == before) {
    return false;
  }
  UpDown1Click();
  return true;
}

bool Game::ShowSheetRow(std::int32_t row) {
  SpinControl& spin = Controls.UpDown1;
  if (!spin.Enabled || row < 0 || row > LastRow()) {
    return false;
  }
  std::int32_t top = TopRow;
  if (row < TopRow) {
    top = row;
  } else if (row >= TopRow + ViewRowCount) {
    // A row below the view comes in on the bottom window row: row 50 gives top 31.
    top = row - (ViewRowCount - 1);
  } else {
    // A row already in view leaves the view where it is.
    return false;
  }
  spin.SetPosition(spin.Max - top);
  UpDown1Click();
  return true;
}

void Game::UpDown1Click() {
  TopRow = Controls.UpDown1.Max - Controls.UpDown1.Position;
  ShowBoard();
}

}  // namespace tsifrel
