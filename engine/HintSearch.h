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

// One pass over the sheet. A standing cell can only pair with the next standing cell after it
// in reading order and with the next standing cell below it in its column (one pair when both
// are the same cell), so those are the only candidates tested.
HintResult SearchPairs(const SheetRows& sheet);

}  // namespace tsifrel
