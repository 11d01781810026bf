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

// Reading order: row by row from row 0, columns 1 to 9 within a row.
inline bool ComesBefore(const CellRef& a, const CellRef& b) {
  return a.Row < b.Row || (a.Row == b.Row && a.Col < b.Col);
}

// The digits pair when they are equal or add up to ten.
inline bool DigitsMatch(Cell a, Cell b) {
  return a == b || a + b == 10;
}

}  // namespace tsifrel
