#pragma once

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "engine/Game.h"
#include "engine/PairRule.h"

namespace tsifrel {

// Every pair the rule accepts on a small sheet, by brute force over all pairs of standing cells.
inline std::vector<std::pair<CellRef, CellRef>> PassingPairs(const SheetRows& sheet) {
  std::vector<CellRef> standing;
  for (std::int32_t row = 0; row < static_cast<std::int32_t>(sheet.size()); ++row) {
    for (std::int32_t col = 1; col <= ColumnCount; ++col) {
      if (sheet[row][col - 1] != 0) {
        standing.push_back({row, col});
      }
    }
  }
  std::vector<std::pair<CellRef, CellRef>> pairs;
  for (std::size_t i = 0; i < standing.size(); ++i) {
    for (std::size_t j = i + 1; j < standing.size(); ++j) {
      if (PairPasses(sheet, standing[i], standing[j])) {
        pairs.emplace_back(standing[i], standing[j]);
      }
    }
  }
  return pairs;
}

// A random sheet of digits 1 to 9 with about the given share of struck cells.
inline SheetRows RandomSheet(std::mt19937& random, std::size_t rows, double struckShare) {
  std::uniform_int_distribution<int> digit(1, 9);
  std::bernoulli_distribution struck(struckShare);
  SheetRows sheet(rows);
  for (SheetRow& row : sheet) {
    for (Cell& cell : row) {
      cell = struck(random) ? 0 : static_cast<Cell>(digit(random));
    }
  }
  return sheet;
}

}  // namespace tsifrel
