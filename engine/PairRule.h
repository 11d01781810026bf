#pragma once

#include "Sheet.h"

namespace tsifrel {

// The pair rule. Two different cells that both hold a digit pair when their digits match and
// they are neighbours: in one column with only struck cells between them, or in reading order
// with only struck cells between them. Symmetric in its two cells.
bool PairPasses(const SheetRows& sheet, CellRef a, CellRef b);

// Why two different cells that both hold a digit do not pair: their digits are neither equal nor
// add up to ten, or they are not neighbours; None when they pair.
enum class PairFault { None, DigitsDiffer, NotNeighbours };
PairFault PairFaultOf(const SheetRows& sheet, CellRef a, CellRef b);

}  // namespace tsifrel
