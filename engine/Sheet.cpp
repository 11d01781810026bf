/*
 * Counts the standing cells in a run of cells, and adds or removes whole rows of the sheet.
 */
#include <algorithm>
#include <cassert>

#include "Game.h"

namespace tsifrel {

std::int64_t CountStandingCells(const Cell* cells, std::int64_t count) {
  // 255 is the most a byte can hold, so inBlock never wraps: a block whose 255 cells all stand
  // gives exactly 255.
  constexpr std::int64_t Block = 255;
  std::int64_t standing = 0;
  for (std::int64_t from = 0; from < count; from += Block) {
    const std::int64_t to = std::min(count, from + Block);
    std::uint8_t inBlock = 0;
    for (std::int64_t i = from; i < to; ++i) {
      inBlock += cells[i] != 0 ? 1 : 0;
    }
    standing += inBlock;
  }
  return standing;
}

void Game::AppendRow() {
  Sheet.emplace_back();
}

void Game::RemoveRow(std::int32_t row) {
  assert(row >= 0 && row <= LastRow());
  Sheet.erase(Sheet.begin() + row);
}

}  // namespace tsifrel
