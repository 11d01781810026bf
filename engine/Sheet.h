#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace tsifrel {

// One cell of the sheet: 1 to 9 is a standing digit, 0 a struck cell. No other value is stored.
using Cell = std::uint8_t;

inline constexpr int ColumnCount = 9;

// The most rows a sheet may have. Each rewrite about doubles the standing digits, and a held
// arrow key repeats the rewrite many times a second, so without a cap memory runs out.
inline constexpr std::int32_t MaxRows = 1'000'000;

// Nine cells; column c (1 to 9) is at index c - 1.
using SheetRow = std::array<Cell, ColumnCount>;

// The rows of the sheet, row 0 at the top, in one contiguous run.
using SheetRows = std::vector<SheetRow>;

// A position of the sheet (never of the board window): Row from 0, Col from 1 to 9.
struct CellRef {
  std::int32_t Row = 0;
  std::int32_t Col = 1;

  friend bool operator==(const CellRef&, const CellRef&) = default;
};

// The rows lie one after another, so the sheet's cells in reading order are one run of bytes:
// cell (row, col) at index row * 9 + col - 1.
static_assert(sizeof(SheetRow) == ColumnCount, "the rows lie one after another");
constexpr std::int64_t ReadingIndex(CellRef c) {
  return std::int64_t{c.Row} * ColumnCount + c.Col - 1;
}
constexpr CellRef CellAtIndex(std::int64_t index) {
  return {.Row = static_cast<std::int32_t>(index / ColumnCount),
          .Col = static_cast<std::int32_t>(index % ColumnCount) + 1};
}
inline Cell* CellsOf(SheetRows& sheet) {
  return reinterpret_cast<Cell*>(sheet.data());
}
inline const Cell* CellsOf(const SheetRows& sheet) {
  return reinterpret_cast<const Cell*>(sheet.data());
}

// The standing cells among the first `count` of a run of cells. The count is kept in a byte for
// each block of 255 cells, which lets the compiler compare sixteen cells at once, so the pass
// runs as fast as the bytes arrive.
std::int64_t CountStandingCells(const Cell* cells, std::int64_t count);

// Reading order: row by row from row 0, columns 1 to 9 within a row.
inline bool ComesBefore(const CellRef& a, const CellRef& b) {
  return a.Row < b.Row || (a.Row == b.Row && a.Col < b.Col);
}

// The digits pair when they are equal or add up to ten.
inline bool DigitsMatch(Cell a, Cell b) {
  return a == b || a + b == 10;
}

}  // namespace tsifrel
