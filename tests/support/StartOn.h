#pragma once

#include <cstdint>
#include <utility>

#include "engine/Game.h"

namespace tsifrel {

// Starts a level-1 game and puts the given rows in place of its opening, as though they were
// the opening: the BasePosition, the board, the edge rows and the scroll range follow them.
inline void StartOn(Game& game, SheetRows rows, std::int32_t lastRowFill = ColumnCount) {
  game.FormActivate();
  game.N2Click();
  game.Sheet = std::move(rows);
  game.LastRowFill = lastRowFill;
  game.SetUpPosition();
}

}  // namespace tsifrel
