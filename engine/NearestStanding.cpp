#include "NearestStanding.h"

#include <cassert>
#include <cstring>

namespace tsifrel {

std::array<std::int32_t, ColumnCount> NearestStandingRows(const SheetRows& sheet, std::int32_t from,
                                                          std::int32_t to) {
  assert(from >= 0 && to >= 0 && from < static_cast<std::int32_t>(sheet.size()) &&
         to < static_cast<std::int32_t>(sheet.size()));
  std::array<std::int32_t, ColumnCount> found;
  found.fill(-1);
  // The columns still looking for their cell: a word that masks the bytes of columns 1 to 8
  // still wanted, and column 9 on its own. A row is looked at cell by cell only when it holds a
  // standing cell in a wanted column, which happens at most nine times.
  std::uint64_t wanted = ~std::uint64_t{0};
  bool lastColumnWanted = true;
  int missing = ColumnCount;
  const std::int32_t step = from <= to ? 1 : -1;
  for (std::int32_t row = from; row != to + step; row += step) {
    const SheetRow& cells = sheet[static_cast<std::size_t>(row)];
    std::uint64_t first8;
    std::memcpy(&first8, cells.data(), sizeof first8);
    if ((first8 & wanted) == 0 && !(lastColumnWanted && cells[ColumnCount - 1] != 0)) {
      continue;
    }
    for (int col = 0; col < ColumnCount; ++col) {
      if (cells[col] != 0 && found[col] < 0) {
        found[col] = row;
        --missing;
      }
    }
    if (missing == 0) {
      break;
    }
    // The mask is written byte by byte and copied into the word, as the row's cells were, so
    // that byte c of the mask lies over column c + 1 whatever the machine's byte order; a mask
    // shifted into place (0xFF << 8 * c) would hold only where the low byte comes first.
    std::array<unsigned char, sizeof wanted> wantedBytes{};
    for (std::size_t col = 0; col < wantedBytes.size(); ++col) {
      wantedBytes[col] = found[col] < 0 ? 0xFF : 0;
    }
    std::memcpy(&wanted, wantedBytes.data(), sizeof wanted);
    lastColumnWanted = found[ColumnCount - 1] < 0;
  }
  return found;
}

std::array<std::int32_t, ColumnCount> StandingRowsBefore(const SheetRows& sheet, CellRef cell) {
  std::array<std::int32_t, ColumnCount> rows;
  rows.fill(-1);
  if (cell.Row > 0) {
    rows = NearestStandingRows(sheet, cell.Row - 1, 0);
  }
  for (int col = 0; col < cell.Col - 1; ++col) {
    if (sheet[cell.Row][col] != 0) {
      rows[col] = cell.Row;
    }
  }
  return rows;
}

std::array<std::int32_t, ColumnCount> StandingRowsFrom(const SheetRows& sheet, CellRef cell) {
  std::array<std::int32_t, ColumnCount> rows;
  rows.fill(-1);
  const auto lastRow = static_cast<std::int32_t>(sheet.size()) - 1;
  if (cell.Row < lastRow) {
    rows = NearestStandingRows(sheet, cell.Row + 1, lastRow);
  }
  for (int col = cell.Col - 1; col < ColumnCount; ++col) {
    if (sheet[cell.Row][col] != 0) {
      rows[col] = cell.Row;
    }
  }
  return rows;
}

}  // namespace tsifrel
