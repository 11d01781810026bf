#pragma once

#include <cstdint>
#include <string>

#include "Sheet.h"

namespace tsifrel {

// A game's position as Save writes it and Open reads it back. The counters are the label texts,
// character for character ("007" stays "007"); the other fields are numbers as the position holds
// them, whether or not they agree with each other (GameCanHold, Game.h).
struct GamePosition {
  std::string PairsStruck;
  std::string RowsRemoved;
  std::int32_t LastRow = 0;
  std::int32_t LastRowFill = 0;
  std::int32_t Level = 0;
  SheetRows Rows;

  friend bool operator==(const GamePosition&, const GamePosition&) = default;
};

}  // namespace tsifrel
