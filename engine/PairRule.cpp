/*
 * Decides whether two cells form a passing pair. PairFaultOf first compares the digits with
 * DigitsMatch, then accepts the cells as neighbours when either the column walk or the
 * reading-order walk finds only struck cells between them. PairPasses and Game::TryPair both build
 * on PairFaultOf.
 */
#include "PairRule.h"

#include <algorithm>
#include <cassert>

#include "Game.h"

namespace tsifrel {
namespace {

Cell CellAt(const SheetRows& sheet, std::int32_t row, std::int32_t col) {
  return sheet[row][col - 1];
}

// Cells in different columns are never column neighbours. For rows 3 and 4 the loop runs zero
// times, so cells in adjacent rows always count as clear.
bool ColumnClearBetween(const SheetRows& sheet, CellRef a, CellRef b) {
  if (a.Col != b.Col) {
    return false;
  }
  const auto [lo, hi] = std::minmax(a.Row, b.Row);
  for (std::int32_t row = lo + 1; row < hi; ++row) {
    if (CellAt(sheet, row, a.Col) != 0) {
      return false;
    }
  }
  return true;
}

// Walks from the cell after the earlier one, wrapping from column 9 to column 1 of the next row,
// until it reaches the later cell. It relies on the two cells differing, as PairFaultOf asserts.
bool ReadingOrderClearBetween(const SheetRows& sheet, CellRef a, CellRef b) {
  const CellRef earlier = ComesBefore(a, b) ? a : b;
  const CellRef later = ComesBefore(a, b) ? b : a;
  std::int32_t row = earlier.Row;
  std::int32_t col = earlier.Col + 1;
  while (true) {
    if (col > ColumnCount) {
      ++row;
      col = 1;
    }
    if (row == later.Row && col == later.Col) {
      return true;
    }
    if (CellAt(sheet, row, col) != 0) {
      return false;
    }
    ++col;
  }
}

}  // namespace

PairFault PairFaultOf(const SheetRows& sheet, CellRef a, CellRef b) {
  assert(!(a == b));
  if (!DigitsMatch(CellAt(sheet, a.Row, a.Col), CellAt(sheet, b.Row, b.Col))) {
    return PairFault::DigitsDiffer;
  }
  return ColumnClearBetween(sheet, a, b) || ReadingOrderClearBetween(sheet, a, b)
             ? PairFault::None
             : PairFault::NotNeighbours;
}

bool PairPasses(const SheetRows& sheet, CellRef a, CellRef b) {
  return PairFaultOf(sheet, a, b) == PairFault::None;
}

// Room is made only for a passing pair that will be applied, and before PairFound or the sheet
// changes; a failing pair goes to FailPair instead.
void Game::TryPair() {
  const bool passes = PairPasses(Sheet, FirstCell, SecondCell);
  if (passes && Applying) {
    MakeRoomForMove();
  }
  PairFound = passes;
  if (!PairFound) {
    FailPair();
  } else if (Applying) {
    Strike();
  }
}

}  // namespace tsifrel
