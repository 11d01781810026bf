#pragma once

#include <cstdint>

#include "engine/Game.h"

namespace tsifrel {

// The engine's inner procedures, which Game keeps out of its public face, for the tests of those
// procedures and for the tests' oracles (the literal hint search and undo).
struct GameInternals {
  static void AppendRow(Game& game) { game.AppendRow(); }
  static void RemoveRow(Game& game, std::int32_t row) { game.RemoveRow(row); }
  static void ChooseCell(Game& game, CellRef c) { game.ChooseCell(c); }
  static void TryPair(Game& game) { game.TryPair(); }
  static void ShowBoard(Game& game) { game.ShowBoard(); }
};

}  // namespace tsifrel
