#include <algorithm>
#include <string>

#include "Game.h"

namespace tsifrel {
namespace {

// Gives each button of an edge row the nearest digit of its column among the given rows,
// visited from the nearest row outwards. Stops as soon as every column has its digit.
template <typename RowRange>
void FillEdgeRow(std::array<EdgeButton, ColumnCount>& buttons, const SheetRows& sheet,
                 RowRange rows) {
  int missing = ColumnCount;
  for (const std::int32_t row : rows) {
    for (int col = 0; col < ColumnCount; ++col) {
      const Cell digit = sheet[row][col];
      if (digit != 0 && buttons[col].Caption.empty()) {
        buttons[col].Caption = std::to_string(digit);
        buttons[col].Enabled = true;
        --missing;
      }
    }
    if (missing == 0) {
      return;
    }
  }
}

// The rows from `from` down to `to` (inclusive) or up to it, as a range of indexes.
struct RowSpan {
  std::int32_t From;
  std::int32_t To;
  std::int32_t Step;

  struct Iterator {
    std::int32_t Row;
    std::int32_t Step;
    std::int32_t operator*() const { return Row; }
    Iterator& operator++() {
      Row += Step;
      return *this;
    }
    bool operator!=(const Iterator& other) const { return Row != other.Row; }
  };
  Iterator begin() const { return {From, Step}; }
  Iterator end() const { return {To + Step, Step}; }
};

}  // namespace

void Game::ShowBoard() {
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
  spin.SetPosition(spin.Max - TopRow);
  TopRow = std::max(spin.Max - spin.Position, 0);
  spin.Enabled = spin.Max >= 1;

  for (EdgeButton& button : Controls.TopEdge) {
    button = {.Caption = {}, .Enabled = false};
  }
  for (EdgeButton& button : Controls.BottomEdge) {
    button = {.Caption = {}, .Enabled = false};
  }
  if (spin.Max < 1) {
    return;
  }
  if (TopRow > 0) {
    FillEdgeRow(Controls.TopEdge, Sheet, RowSpan{TopRow - 1, 0, -1});
  }
  if (TopRow + ViewRowCount - 1 < LastRow()) {
    FillEdgeRow(Controls.BottomEdge, Sheet, RowSpan{TopRow + ViewRowCount, LastRow(), 1});
  }
}

bool Game::UpDown1ArrowClick(Arrow arrow) {
  SpinControl& spin = Controls.UpDown1;
  if (!spin.Enabled) {
    return false;
  }
  const std::int32_t before = spin.Position;
  spin.SetPosition(arrow == Arrow::Up ? before + 1 : before - 1);
  if (spin.Position == before) {
    return false;
  }
  UpDown1Click();
  return true;
}

void Game::UpDown1Click() {
  TopRow = Controls.UpDown1.Max - Controls.UpDown1.Position;
  ShowBoard();
}

}  // namespace tsifrel
