#pragma once

#include <array>
#include <cstdint>

#include "Sheet.h"

namespace tsifrel {

// For each column, the row of the nearest standing cell among the rows from `from` to `to`
// (both included), visited from `from` towards `to` in either direction; -1 for a column that
// has none there. The search stops at the row where the last column finds its cell, so it
// reads the whole range only when some column has no standing cell in it.
// Requires 0 <= from, to <= the sheet's last row.
std::array<std::int32_t, ColumnCount> NearestStandingRows(const SheetRows& sheet, std::int32_t from,
                                                          std::int32_t to);

// For each column, the row of the last standing cell before `cell` in reading order, -1 where
// there is none.
std::array<std::int32_t, ColumnCount> StandingRowsBefore(const SheetRows& sheet, CellRef cell);

// For each column, the row of the first standing cell at or after `cell` in reading order, -1
// where there is none.
std::array<std::int32_t, ColumnCount> StandingRowsFrom(const SheetRows& sheet, CellRef cell);

}  // namespace tsifrel
