/*
 * Tests of choosing cells and striking pairs, driven through GameInternals::ChooseCell on sheets
 * set up by StartOn. Each test checks what a choice leaves in the sheet, in History, and in the
 * controls. Panel5 shows the digit of the chosen first cell, Label2 counts pairs struck and Label4
 * counts rows removed. Cells are written {row, column}, with rows from 0 and columns from 1.
 */
#include <gtest/gtest.h>

#include "GameInternals.h"
#include "RecordingLink.h"
#include "SheetNotation.h"
#include "StartOn.h"

namespace tsifrel {
namespace {

// Each test gets its own link and game, so recorded messages and boards shown start from nothing.
class MoveTest : public ::testing::Test {
 protected:
  RecordingLink link;
  Game game{link};

  void Start(SheetRows rows) { StartOn(game, std::move(rows)); }
  // The order of the two choices matters. The first sets FirstCell and the second is tested
  // against it, and History records them in that order. The cases below that swap the cells get
  // swapped records.
  void Move(CellRef first, CellRef second) {
    GameInternals::ChooseCell(game, first);
    GameInternals::ChooseCell(game, second);
  }
};

// On this sheet {1, 2} is the second digit of "111213141", a 1, which is why Panel5 shows "1".
// Choosing it again neither strikes it nor clears the choice.
TEST_F(MoveTest, TheSameCellTwiceStaysChosen) {
  Start(Rows({"123456789", "111213141", "516171819"}));
  GameInternals::ChooseCell(game, {1, 2});
  GameInternals::ChooseCell(game, {1, 2});
  EXPECT_TRUE(game.FirstChosen);
  EXPECT_EQ(game.FirstCell, (CellRef{1, 2}));
  EXPECT_EQ(game.Controls.Panel5, "1");
  EXPECT_EQ(game.Controls.Label2, "0");
  EXPECT_TRUE(game.History.empty());
  GameInternals::ChooseCell(game, {1, 1});
  EXPECT_EQ(game.Controls.Label2, "1") << "the next different cell completes the move";
}

// {0, 3} holds 3 and {1, 1} holds 1, which neither match nor add to ten. The failure makes {1, 1}
// the new first cell, and the 1 beside it at {1, 2} then pairs with it.
TEST_F(MoveTest, AFailedPairLeavesItsSecondCellChosen) {
  Start(Rows({"123456789", "111213141", "516171819"}));
  const SheetRows sheet = game.Sheet;
  GameInternals::ChooseCell(game, {0, 3});
  GameInternals::ChooseCell(game, {1, 1});
  EXPECT_EQ(game.Sheet, sheet);
  EXPECT_EQ(game.Controls.Label2, "0");
  EXPECT_TRUE(game.History.empty());
  EXPECT_TRUE(game.FirstChosen);
  EXPECT_EQ(game.FirstCell, (CellRef{1, 1}));
  EXPECT_EQ(game.Controls.Panel5, "1");
  GameInternals::ChooseCell(game, {1, 2});
  EXPECT_EQ(game.Controls.Label2, "1") << "the third choice is tested against the second cell";
  ASSERT_EQ(game.History.size(), 1U);
  EXPECT_EQ(game.History[0].FirstRow, 1);
  EXPECT_EQ(game.History[0].FirstCol, 1);
}

// {1, 1} and {0, 1} are both 1, in one column and neighbouring rows, so both cells become 0. No
// row empties, so Label4 stays "0" and undo is enabled.
TEST_F(MoveTest, AStrikeZeroesCountsRecordsAndRepaints) {
  Start(Rows({"123456789", "111213141", "516171819"}));
  const int boards = link.BoardsShown;
  GameInternals::ChooseCell(game, {1, 1});
  EXPECT_EQ(game.Controls.Panel5, "1");
  GameInternals::ChooseCell(game, {0, 1});
  EXPECT_EQ(Notation(game.Sheet)[0], "023456789");
  EXPECT_EQ(Notation(game.Sheet)[1], "011213141");
  EXPECT_EQ(game.Controls.Label2, "1");
  EXPECT_EQ(game.Controls.Label4, "0");
  ASSERT_EQ(game.History.size(), 1U);
  EXPECT_EQ(game.History[0].FirstRow, 1);
  EXPECT_EQ(game.History[0].FirstCol, 1);
  EXPECT_EQ(game.History[0].SecondRow, 0);
  EXPECT_EQ(game.History[0].SecondCol, 1);
  EXPECT_EQ(game.Controls.Panel5, "");
  EXPECT_TRUE(game.Controls.BitBtn1Enabled);
  EXPECT_FALSE(game.FirstChosen);
  EXPECT_EQ(link.BoardsShown, boards + 2) << "once at the end of the row check, once after it";
}

TEST_F(MoveTest, RowsEmptiedByAStrikeAreRemovedFirstCellsRowFirst) {
  struct Case {
    const char* what;
    SheetRows rows;
    CellRef first;
    CellRef second;
    std::vector<std::string> after;
    const char* removed;
    bool tailRemoved;
    MoveRecord record;
  };
  // Rows 4 and 6 each hold only a 5 in column 1, and row 5's column-1 cell is struck. The fives
  // are therefore column neighbours, and striking them empties both rows, removing 2 and leaving
  // six rows.
  const SheetRows fourAndSix = Rows({"111111111", "222222222", "333333333", "444444444",
                                     "500000000", "066666666", "500000000", "777777777"});
  const std::vector<Case> cases{
      {"both cells in one row",
       Rows({"111111111", "550000000", "222222222"}),
       {1, 1},
       {1, 2},
       {"111111111", "222222222"},
       "1",
       false,
       {1, 1, 1, 2}},
      {"first above second, both rows emptied",
       fourAndSix,
       {4, 1},
       {6, 1},
       {"111111111", "222222222", "333333333", "444444444", "066666666", "777777777"},
       "2",
       false,
       {4, 1, 6, 1}},
      {"first below second, both rows emptied",
       fourAndSix,
       {6, 1},
       {4, 1},
       {"111111111", "222222222", "333333333", "444444444", "066666666", "777777777"},
       "2",
       false,
       {6, 1, 4, 1}},
      {"only the second cell's row emptied",
       Rows({"500000000", "510000000", "111111111"}),
       {1, 1},
       {0, 1},
       {"010000000", "111111111"},
       "1",
       false,
       {1, 1, 0, 1}},
      {"the last row emptied",
       Rows({"111111111", "100000009"}),
       {1, 1},
       {1, 9},
       {"111111111"},
       "1",
       true,
       {1, 1, 1, 9}},
      {"other rows emptied, the last row kept",
       Rows({"100000009", "111111111"}),
       {0, 1},
       {0, 9},
       {"111111111"},
       "1",
       false,
       {0, 1, 0, 9}},
      {"the last row removed second",
       Rows({"111111111", "300000000", "700000000"}),
       {1, 1},
       {2, 1},
       {"111111111"},
       "2",
       true,
       {1, 1, 2, 1}},
  };
  // StartOn restarts the game for each case, so History holds only that case's single move.
  for (const Case& c : cases) {
    Start(c.rows);
    Move(c.first, c.second);
    EXPECT_EQ(Notation(game.Sheet), c.after) << c.what;
    EXPECT_EQ(game.Controls.Label4, c.removed) << c.what;
    EXPECT_EQ(game.TailRemoved, c.tailRemoved) << c.what;
    ASSERT_EQ(game.History.size(), 1U) << c.what;
    const MoveRecord& r = game.History[0];
    EXPECT_EQ(
        (std::array{r.FirstRow, r.FirstCol, r.SecondRow, r.SecondCol}),
        (std::array{c.record.FirstRow, c.record.FirstCol, c.record.SecondRow, c.record.SecondCol}))
        << c.what << ": the record keeps the rows from before the removal";
  }
}

// The two fives are column neighbours. Striking them empties both rows, so the sheet is empty,
// LastRow is -1 and Label4 reads "2".
TEST_F(MoveTest, StrikingTheLastDigitsWinsTheGame) {
  Start(Rows({"000050000", "000050000"}));
  GameInternals::ChooseCell(game, {0, 5});
  GameInternals::ChooseCell(game, {1, 5});
  EXPECT_TRUE(game.Sheet.empty());
  EXPECT_EQ(game.LastRow(), -1);
  EXPECT_TRUE(game.Controls.Panel6Visible);
  EXPECT_EQ(game.Controls.Panel6BevelInner, Bevel::Raised);
  EXPECT_EQ(game.Controls.Panel6BevelOuter, Bevel::Space);
  EXPECT_FALSE(game.Controls.UpDown1.Enabled);
  EXPECT_FALSE(game.Controls.BitBtn1Enabled);
  EXPECT_FALSE(game.GameInProgress());
  EXPECT_EQ(game.Controls.Panel5, "");
  EXPECT_EQ(game.Controls.Label2, "1");
  EXPECT_EQ(game.Controls.Label4, "2");
  for (const SheetRow& row : game.ViewCells) {
    EXPECT_EQ(row, SheetRow{});
  }

  // A board click after the win must not start a new choice.
  game.Button11Enter(1, 5);
  EXPECT_FALSE(game.FirstChosen) << "no cell can be chosen after the won game";
}

// With Live off, TryPair is called directly on cells set by hand. The strike still changes the
// sheet and both counters, but it adds no History record and shows no board.
TEST_F(MoveTest, AStrikeDuringReplayIsNotRecordedOrPainted) {
  Start(Rows({"111111111", "550000000", "222222222"}));
  game.Live = false;
  const int boards = link.BoardsShown;
  game.FirstCell = {1, 1};
  game.SecondCell = {1, 2};
  GameInternals::TryPair(game);
  EXPECT_EQ(Notation(game.Sheet), (std::vector<std::string>{"111111111", "222222222"}));
  EXPECT_EQ(game.Controls.Label2, "1");
  EXPECT_EQ(game.Controls.Label4, "1");
  EXPECT_TRUE(game.History.empty());
  EXPECT_EQ(link.BoardsShown, boards);
}

// N2Click deals a new game, which drops the pending choice. The next choice is a fresh first cell
// rather than the second half of a pair, so Label2 stays "0".
TEST_F(MoveTest, ANewGameForgetsAChosenCell) {
  Start(Rows({"123456789", "111213141", "516171819"}));
  GameInternals::ChooseCell(game, {0, 1});
  game.N2Click();
  EXPECT_FALSE(game.FirstChosen);
  EXPECT_EQ(game.Controls.Panel5, "");
  GameInternals::ChooseCell(game, {1, 1});
  EXPECT_TRUE(game.FirstChosen);
  EXPECT_EQ(game.Controls.Label2, "0");
}

}  // namespace
}  // namespace tsifrel
