#pragma once

#include <array>
#include <cstdint>
#include <ostream>
#include <vector>

#include "engine/Game.h"

namespace tsifrel {

// Every datum of a Game, to tell "exactly as it was" after a command or a failed handler.
// TimeOfDaySeed is a source of seeds rather than state and is left out.
struct GameSnapshot {
  SheetRows Sheet;
  std::int32_t LastRowFill;
  bool TailRemoved;
  BasePositionRecord BasePosition;
  bool Applying;
  bool PairFound;
  CellRef FirstCell;
  CellRef SecondCell;
  bool FirstChosen;
  std::vector<MoveRecord> History;
  bool Live;
  std::int32_t HintsGiven;
  std::int32_t Level;
  std::int32_t TopRow;
  std::array<SheetRow, ViewRowCount> ViewCells;
  ControlState Controls;

  explicit GameSnapshot(const Game& game)
      : Sheet(game.Sheet),
        LastRowFill(game.LastRowFill),
        TailRemoved(game.TailRemoved),
        BasePosition(game.BasePosition),
        Applying(game.Applying),
        PairFound(game.PairFound),
        FirstCell(game.FirstCell),
        SecondCell(game.SecondCell),
        FirstChosen(game.FirstChosen),
        History(game.History),
        Live(game.Live),
        HintsGiven(game.HintsGiven),
        Level(game.Level),
        TopRow(game.TopRow),
        ViewCells(game.ViewCells),
        Controls(game.Controls) {}

  friend bool operator==(const GameSnapshot&, const GameSnapshot&) = default;
};

inline void PrintTo(const GameSnapshot& snapshot, std::ostream* out) {
  *out << "game with " << snapshot.Sheet.size() << " rows, counters \"" << snapshot.Controls.Label2
       << "\" \"" << snapshot.Controls.Label4 << "\", " << snapshot.History.size() << " moves";
}

}  // namespace tsifrel
