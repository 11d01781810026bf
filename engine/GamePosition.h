#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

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

// The same fields as GamePosition, read where they stand: what Save writes from the game without
// a copy of its sheet. Valid as long as what it looks at stays unchanged, so it is never made from
// a GamePosition that is about to go (`GamePositionView v = game.CurrentPosition();` does not
// compile); a function that takes a view takes a GamePosition too where one is passed to it.
struct GamePositionView {
  std::string_view PairsStruck;
  std::string_view RowsRemoved;
  std::int32_t LastRow = 0;
  std::int32_t LastRowFill = 0;
  std::int32_t Level = 0;
  std::span<const SheetRow> Rows;

  GamePositionView() = default;
  GamePositionView(std::string_view pairsStruck, std::string_view rowsRemoved, std::int32_t lastRow,
                   std::int32_t lastRowFill, std::int32_t level, std::span<const SheetRow> rows)
      : PairsStruck(pairsStruck),
        RowsRemoved(rowsRemoved),
        LastRow(lastRow),
        LastRowFill(lastRowFill),
        Level(level),
        Rows(rows) {}
  // A position's fields as they stand.
  GamePositionView(const GamePosition& position)  // NOLINT(google-explicit-constructor)
      : GamePositionView(position.PairsStruck, position.RowsRemoved, position.LastRow,
                         position.LastRowFill, position.Level, position.Rows) {}
  GamePositionView(const GamePosition&&) = delete;
};

}  // namespace tsifrel
