#pragma once

#include "engine/Game.h"
#include "engine/HintSearch.h"

namespace tsifrel {

// The pairs the pair rule accepts, found by putting every pair of two different standing cells
// through TryPair with Applying off: how many, and the first in the order of their earlier cell
// in reading order, then of their later cell. Its time grows with the cube of the sheet; it is
// the oracle for SearchPairs.
HintResult AllPairsSearch(Game& game);

// The BasePosition put back: the sheet gets its rows, Label2 and Label4 its counters as decimal
// text. The first step of the undo by replay.
void RestoreBasePosition(Game& game);

// Undo by replay: the BasePosition restored, the last move dropped from the History and every
// remaining move played again through TryPair with Live off, then the board shown. The oracle
// for the direct undo (Game::BitBtn1Enter), which it matches in every datum of the game.
// Requires a History that is not empty.
void ReplayUndo(Game& game);

}  // namespace tsifrel
