#pragma once

#include "engine/Game.h"

namespace tsifrel {

// The rewrite done one cell at a time: a fresh row appended after a removed last
// row (unless the fill is 9), then every cell of rows 0 to the end row, in the end row only up
// to the old fill, read in reading order and each digit written at the next cell behind the
// last written one, a row appended whenever the fill passes 9; then the board shows the last
// twenty rows, the undo starts anew and no first cell stays chosen. The oracle for the
// rewrite (Game::Button221Enter) on sheets that stay within the cap.
void LiteralRewrite(Game& game);

}  // namespace tsifrel
