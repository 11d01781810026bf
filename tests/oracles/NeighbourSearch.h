#pragma once

#include "engine/HintSearch.h"

namespace tsifrel {

// The pairs the pair rule accepts, found cell by cell: at each standing cell in reading order,
// its reading neighbour (the standing cell just before it) and its column neighbour (the
// standing cell just above it) are put through the digit match, one pair when they are the same
// cell. Linear in the sheet, so it serves as the oracle for SearchPairs on long sheets; it is
// itself checked against AllPairsSearch on short ones.
HintResult NeighbourSearch(const SheetRows& sheet);

}  // namespace tsifrel
