#pragma once

#include <cstdint>

#include "Sheet.h"

namespace tsifrel {

// The pairs the pair rule would accept on a sheet, counted in one pass over its cells.
struct PairCount {
  std::int64_t Count = 0;
  // The first cell in reading order that completes a passing pair with a cell before it, as
  // its index in reading order (ReadingIndex, Sheet.h); -1 when Count is 0.
  std::int64_t FirstLaterCell = -1;

  friend bool operator==(const PairCount&, const PairCount&) = default;
};

// A standing cell can only pair with its reading neighbour, the standing cell just before it in
// reading order, and with its column neighbour, the standing cell just above it in its column
// (the same cell when only struck cells lie between them in reading order). Each passing pair is
// counted once, at its later cell. The same rule, cell by cell and in plain code, is the tests'
// reference for this pass: NeighbourSearch (tests/oracles/NeighbourSearch.h).
PairCount CountPairs(const SheetRows& sheet);

}  // namespace tsifrel
