#include "HintSearch.h"

#include <array>
#include <cassert>
#include <optional>

#include "NearestStanding.h"
#include "PairCount.h"

namespace tsifrel {
namespace {

// The first passing pair, taking pairs by their earlier cell and then by their later cell, when
// `later` is the first cell in reading order that completes a passing pair.
//
// No pair completes before `later`, so a standing cell whose reading and column neighbours after
// it both come before `later` pairs with neither. The only cells before `later` with a neighbour
// at or after it are the last standing cell before `later` in each column: its column neighbour
// after it is the first standing cell at or after `later` in that column, and for the last of
// them, the standing cell just before `later`, its reading neighbour after it is `later`. One of
// them pairs (the pair that completes at `later`), and its first pair comes before every pair
// of a later cell. So the first of these nine cells that pairs gives the first pair: with its
// reading neighbour after it, which comes first, or else with its column neighbour after it.
std::pair<CellRef, CellRef> FirstPair(const SheetRows& sheet, CellRef later) {
  const auto above = StandingRowsBefore(sheet, later);
  const auto below = StandingRowsFrom(sheet, later);
  const auto digit = [&sheet](CellRef c) { return sheet[c.Row][c.Col - 1]; };
  std::optional<CellRef> readingNeighbour;
  for (int col = 0; col < ColumnCount; ++col) {
    const CellRef cell{.Row = above[col], .Col = col + 1};
    if (cell.Row >= 0 && (!readingNeighbour || ComesBefore(*readingNeighbour, cell))) {
      readingNeighbour = cell;
    }
  }
  std::optional<std::pair<CellRef, CellRef>> first;
  for (int col = 0; col < ColumnCount; ++col) {
    const CellRef cell{.Row = above[col], .Col = col + 1};
    if (cell.Row < 0 || (first && ComesBefore(first->first, cell))) {
      continue;
    }
    const CellRef columnNeighbour{.Row = below[col], .Col = col + 1};
    if (cell == readingNeighbour && DigitsMatch(digit(cell), digit(later))) {
      first = {cell, later};
    } else if (columnNeighbour.Row >= 0 && DigitsMatch(digit(cell), digit(columnNeighbour))) {
      first = {cell, columnNeighbour};
    }
  }
  assert(first && "a pair completes at the given cell");
  return *first;
}

}  // namespace

HintResult SearchPairs(const SheetRows& sheet) {
  const PairCount counted = CountPairs(sheet);
  HintResult result{.Count = counted.Count, .First = std::nullopt};
  if (counted.Count > 0) {
    result.First = FirstPair(sheet, CellAtIndex(counted.FirstLaterCell));
  }
  return result;
}

}  // namespace tsifrel
