/*
 * Tests for the nearest-standing-row lookups: NearestStandingRows over a span of rows, and
 * StandingRowsBefore and StandingRowsFrom around a cell in reading order. Hand examples fix the
 * expected rows, and random sparse sheets are checked against a plain column-by-column walk.
 */
#include <random>

#include <gtest/gtest.h>

#include "RandomPlay.h"
#include "SheetNotation.h"
#include "engine/NearestStanding.h"

namespace tsifrel {
namespace {

// The nearest standing cell of each column among the rows from `from` to `to`, column by column.
std::array<std::int32_t, ColumnCount> ColumnByColumn(const SheetRows& sheet, std::int32_t from,
                                                     std::int32_t to) {
  // A value of -1 marks a column with no standing cell in the span.
  std::array<std::int32_t, ColumnCount> rows;
  rows.fill(-1);
  // The walk runs down or up depending on the order of `from` and `to`, and the loop stops at `to
  // + step`, so `to` itself is checked. For example, `from` 4 and `to` 0 give step -1 and stop at
  // -1.
  const std::int32_t step = from <= to ? 1 : -1;
  for (int col = 0; col < ColumnCount; ++col) {
    for (std::int32_t row = from; row != to + step; row += step) {
      if (sheet[row][col] != 0) {
        rows[col] = row;
        break;
      }
    }
  }
  return rows;
}

// Column 1 has digits in rows 0 and 4, so searching from 4 gives 4 and searching from 0 gives 0.
// Row 3 is all struck, so the span 3 to 3 finds nothing. In StandingRowsBefore {4, 2}, row 4's
// column 1 lies before the cell and counts, while its column 2 does not, so column 2 falls back to
// row 1.
TEST(NearestStandingTest, FindsEachColumnsNearestRowInEitherDirection) {
  const SheetRows sheet = Rows({"100000009", "020000000", "003000000", "000000000", "120000080"});
  using Found = std::array<std::int32_t, ColumnCount>;
  EXPECT_EQ(NearestStandingRows(sheet, 4, 0), (Found{4, 4, 2, -1, -1, -1, -1, 4, 0}));
  EXPECT_EQ(NearestStandingRows(sheet, 0, 4), (Found{0, 1, 2, -1, -1, -1, -1, 4, 0}));
  EXPECT_EQ(NearestStandingRows(sheet, 3, 3), (Found{-1, -1, -1, -1, -1, -1, -1, -1, -1}));
  EXPECT_EQ(NearestStandingRows(sheet, 3, 1), (Found{-1, 1, 2, -1, -1, -1, -1, -1, -1}));
  // Before and from a cell in reading order: the cell's own row counts on its own side.
  EXPECT_EQ(StandingRowsBefore(sheet, {4, 2}), (Found{4, 1, 2, -1, -1, -1, -1, -1, 0}));
  // {1, 2} is past row 1's column 1, so that column's nearest row from the cell is row 4. Column 9
  // has a digit only in row 0, which lies before the cell, so it gives -1.
  EXPECT_EQ(StandingRowsFrom(sheet, {1, 2}), (Found{4, 1, 2, -1, -1, -1, -1, 4, -1}));
}

// Sheets of up to 60 rows that are mostly struck, with `from` and `to` drawn independently, so
// spans run in both directions and are sometimes one row long.
TEST(NearestStandingTest, MatchesAColumnByColumnSearchOnSparseSheets) {
  const std::uint32_t seed = 5;
  std::mt19937 random(seed);
  for (int round = 0; round < 2000; ++round) {
    const std::size_t rows = 1 + random() % 60;
    const double struck = std::array{0.5, 0.9, 0.99, 1.0}[random() % 4];
    const SheetRows sheet = RandomSheet(random, rows, struck);
    const auto from = static_cast<std::int32_t>(random() % rows);
    const auto to = static_cast<std::int32_t>(random() % rows);
    ASSERT_EQ(NearestStandingRows(sheet, from, to), ColumnByColumn(sheet, from, to))
        << "seed " << seed << ", round " << round << ", rows " << from << " to " << to << ":\n"
        << ::testing::PrintToString(Notation(sheet));
  }
}

}  // namespace
}  // namespace tsifrel
