/*
 * Tests the sheet helpers of Game: removing and appending rows, restoring the undo base position,
 * the mapping between cell references and reading indices, and how a strike rewrites a counter
 * label. Each test sets game.Sheet directly from digit-string notation through Rows and reads the
 * result back through Notation.
 */
#include <gtest/gtest.h>

#include "AllPairsSearch.h"
#include "GameInternals.h"
#include "RecordingLink.h"
#include "SheetNotation.h"
#include "StartOn.h"

namespace tsifrel {
namespace {

// link is declared before game, so it is constructed first and already exists when game is built
// on it.
class SheetTest : public ::testing::Test {
 protected:
  RecordingLink link;
  Game game{link};
};

TEST_F(SheetTest, RemoveRowMovesTheRowsBelowUp) {
  struct Case {
    std::vector<std::string> before;
    std::int32_t removed;
    std::vector<std::string> after;
  };
  // The cases cover removing the only row, a middle row, the last row and the first row. For
  // example, removing index 2 of six rows drops "300000000", and the three rows below it move up
  // to indices 2 to 4.
  const std::vector<Case> cases{
      {{"100000000"}, 0, {}},
      {{"100000000", "200000000", "300000000", "400000000", "500000000", "600000000"},
       2,
       {"100000000", "200000000", "400000000", "500000000", "600000000"}},
      {{"100000000", "200000000", "300000000"}, 2, {"100000000", "200000000"}},
      {{"100000000", "200000000", "300000000"}, 0, {"200000000", "300000000"}},
  };
  for (const Case& c : cases) {
    SheetRows sheet;
    for (const std::string& row : c.before) {
      // Rows parses a list of notation strings into a sheet; element 0 is the single parsed row.
      sheet.push_back(Rows({row})[0]);
    }
    game.Sheet = sheet;
    GameInternals::RemoveRow(game, c.removed);
    EXPECT_EQ(Notation(game.Sheet), c.after) << "removing row " << c.removed;
    // LastRow follows the sheet's size, so removing the only row leaves -1.
    EXPECT_EQ(game.LastRow(), static_cast<std::int32_t>(c.after.size()) - 1);
  }
}

TEST_F(SheetTest, AppendRowAddsAStruckRowAndKeepsTheFill) {
  game.Sheet = Rows({"123456789", "111111111", "222222222", "333333333", "444444444"});
  game.LastRowFill = 4;
  // The appended row is all zeros, that is, struck, and LastRowFill is not reset by it.
  GameInternals::AppendRow(game);
  EXPECT_EQ(game.LastRow(), 5);
  EXPECT_EQ(Notation(game.Sheet)[5], "000000000");
  EXPECT_EQ(game.LastRowFill, 4);
}

TEST_F(SheetTest, RestoreBasePositionGivesBackTheTakenSheetAndCounters) {
  game.Sheet = Rows({"123456789", "111213141"});
  game.Controls.Label2 = "12";
  game.Controls.Label4 = "3";
  // The base takes the row count and reads the counters from the label texts, so "12" and "3"
  // become 12 and 3.
  game.StartUndoBase(game.RoomForUndoBase(game.Sheet.size()));
  EXPECT_EQ(game.BasePosition.RowCount, 2);
  EXPECT_EQ(game.BasePosition.PairsStruck, 12);
  EXPECT_EQ(game.BasePosition.RowsRemoved, 3);

  // The sheet, both labels, the fill and the tail flag are all changed after the base is taken.
  // The checks below expect the sheet and labels to come back, while LastRowFill and TailRemoved
  // keep the values set here.
  game.Sheet[0][0] = 0;
  GameInternals::RemoveRow(game, 1);
  GameInternals::AppendRow(game);
  GameInternals::AppendRow(game);
  game.Controls.Label2 = "40";
  game.Controls.Label4 = "9";
  game.LastRowFill = 5;
  game.TailRemoved = true;

  // Restoring twice must give the same result, so a restore does not use up the base.
  for (int times = 0; times < 2; ++times) {
    RestoreBasePosition(game);
    EXPECT_EQ(Notation(game.Sheet), (std::vector<std::string>{"123456789", "111213141"}));
    EXPECT_EQ(game.Controls.Label2, "12");
    EXPECT_EQ(game.Controls.Label4, "3");
    EXPECT_EQ(game.LastRowFill, 5);
    EXPECT_TRUE(game.TailRemoved);
  }
}

TEST_F(SheetTest, ReadingIndexAndCellAtIndexNameTheSameCell) {
  struct Case {
    CellRef cell;
    std::int64_t index;
  };
  // The reading index is row * ColumnCount + column - 1, with columns counted from 1. For example,
  // {2, 5} gives 2 * 9 + 4 = 22. The last case reaches the final cell under the row cap, and
  // CellAtIndex must invert each case.
  for (const Case c : {Case{{0, 1}, 0}, Case{{0, 9}, 8}, Case{{1, 1}, 9}, Case{{2, 5}, 22},
                       Case{{MaxRows - 1, 9}, std::int64_t{MaxRows} * ColumnCount - 1}}) {
    EXPECT_EQ(ReadingIndex(c.cell), c.index);
    EXPECT_EQ(CellAtIndex(c.index), c.cell);
  }
  game.Sheet = Rows({"123456789", "000050000"});
  // CellsOf flattens the sheet in reading order, so index 13 holds row 1, column 5, whose digit is
  // 5.
  EXPECT_EQ(CellsOf(game.Sheet)[ReadingIndex({1, 5})], 5);
}

// The counters are the labels' texts: a strike increments the text it finds, so a loaded
// "007" shows until the count next changes, then reads 8.
TEST_F(SheetTest, IncrementingACounterRewritesItsText) {
  struct Case {
    std::string before;
    std::string after;
  };
  const std::vector<Case> cases{
      {"9", "10"}, {"007", "8"}, {"+5", "6"}, {"-1", "0"}, {"2147483647", "-2147483648"}};
  for (const Case& c : cases) {
    // Cells {0, 1} and {0, 2} both hold 1 and stand side by side, so choosing them in turn strikes
    // a pair.
    StartOn(game, Rows({"110000000", "100000000"}));
    game.Controls.Label2 = c.before;
    GameInternals::ChooseCell(game, {0, 1});
    EXPECT_EQ(game.Controls.Label2, c.before) << "a first choice changes no counter";
    GameInternals::ChooseCell(game, {0, 2});
    EXPECT_EQ(game.Controls.Label2, c.after) << "after " << c.before;
  }
}

}  // namespace
}  // namespace tsifrel
