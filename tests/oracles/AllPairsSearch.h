#pragma once

#include "engine/Game.h"
#include "engine/HintSearch.h"

namespace tsifrel {

// The hint search exactly as the game first described it: every pair of two different standing
// cells, the earlier one in reading order first, put through TryPair with Applying off. Its
// time grows with the cube of the sheet; it is the oracle for SearchPairs.
HintResult AllPairsSearch(Game& game);

// Undo as the game first described it: BasePosition restored and every remaining move played
// again through TryPair with Live off. The oracle for the direct undo. Assumes BitBtn1 has the
// focus and the History is not empty.
void ReplayUndo(Game& game);

}  // namespace tsifrel
