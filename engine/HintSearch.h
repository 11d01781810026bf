#pragma once

#include <cstdint>
#include <optional>

#include "Sheet.h"

namespace tsifrel {

// The pairs the pair rule would accept on a sheet: how many, and the first of them, taking
// pairs ordered by their earlier cell in reading order and then by their later cell.
struct HintResult {
  std::int64_t Count = 0;
  std::optional<std::pair<CellRef, CellRef>> First;

  friend bool operator==(const HintResult&, const HintResult&) = default;
};

// One pass over the sheet counts the pairs (CountPairs, PairCount.h); the first pair is then
// found around the cell where the first pair completes.
HintResult SearchPairs(const SheetRows& sheet);

}  // namespace tsifrel
