#include <string>

#include <gtest/gtest.h>

#include "NeighbourSearch.h"
#include "engine/PairCount.h"

namespace tsifrel {
namespace {

// A sheet whose every cell pairs with both its neighbours: all fives, or 1 and 9 in turn (a
// cell nine back is the other digit too). Every lane of the count then gains two in each
// sixteen, the most it can, so a count kept per lane too long overflows first on these.
SheetRows EveryCellPairs(std::int32_t rows, Cell first, Cell second) {
  SheetRows sheet(static_cast<std::size_t>(rows));
  Cell* cells = CellsOf(sheet);
  for (std::int64_t i = 0; i < std::int64_t{rows} * ColumnCount; ++i) {
    cells[i] = i % 2 == 0 ? first : second;
  }
  return sheet;
}

// The pass reads the two halves of the sheet sixteen cells at a time, and a lane's count is a
// byte: a half of more than 255 / 2 sixteens is the first that needs its counts collected on
// the way. The rows where that first happens, just before and past them, where a half needs a
// second collection, and the longest sheet.
TEST(PairCountTest, CountsEverythingOnSheetsWhereEveryCellPairsTwice) {
  const auto sixteensPerHalf = [](std::int32_t rows) {
    return std::int64_t{rows} * ColumnCount / 16 / 2;
  };
  const std::int32_t firstNeedingACollection = 456;
  ASSERT_EQ(sixteensPerHalf(firstNeedingACollection - 1), 127);
  ASSERT_EQ(sixteensPerHalf(firstNeedingACollection), 128);
  for (const std::int32_t rows :
       {1, 2, 3, 4, firstNeedingACollection - 1, firstNeedingACollection,
        firstNeedingACollection + 1, 2 * firstNeedingACollection, MaxRows - 1, MaxRows}) {
    for (const auto& [first, second] : {std::pair<Cell, Cell>{5, 5}, {1, 9}}) {
      const std::string what = std::to_string(rows) + " rows of " + std::to_string(first) +
                               " and " + std::to_string(second);
      const SheetRows sheet = EveryCellPairs(rows, first, second);
      const PairCount counted = CountPairs(sheet);
      // Each cell but the first pairs with its reading neighbour, each below row 0 also with
      // its column neighbour.
      const std::int64_t cells = std::int64_t{rows} * ColumnCount;
      EXPECT_EQ(counted.Count, (cells - 1) + (cells - ColumnCount)) << what;
      EXPECT_EQ(counted.Count, NeighbourSearch(sheet).Count) << what;
      EXPECT_EQ(counted.FirstLaterCell, 1) << what;
    }
  }
}

TEST(PairCountTest, FirstLaterCellIsTheReadingIndexOfTheOraclesLaterCell) {
  // Nothing pairs but two fives far down, nine cells apart.
  SheetRows sheet(600);
  Cell* cells = CellsOf(sheet);
  for (std::int64_t i = 0; i < 600 * ColumnCount; ++i) {
    cells[i] = static_cast<Cell>(1 + (i / ColumnCount + i % ColumnCount) % 4);
  }
  sheet[500] = {0, 0, 0, 5, 0, 0, 0, 0, 0};
  sheet[501] = {0, 0, 0, 5, 0, 0, 0, 0, 0};
  const HintResult oracle = NeighbourSearch(sheet);
  ASSERT_EQ(oracle.Count, 1);
  const PairCount counted = CountPairs(sheet);
  EXPECT_EQ(counted.Count, 1);
  EXPECT_EQ(counted.FirstLaterCell, ReadingIndex(oracle.First->second));
  EXPECT_EQ(CellAtIndex(counted.FirstLaterCell), (CellRef{501, 4}));
}

}  // namespace
}  // namespace tsifrel
