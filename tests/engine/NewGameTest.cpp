/*
 * Tests of start-up (FormActivate), of a new game (N2Click) and of choosing a level
 * (LevelItemClick). Level 1 always deals a fixed opening, and higher levels draw one from
 * TimeOfDaySeed. A new game must reset every piece of game state, while start-up leaves no game in
 * progress.
 */
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "GameInternals.h"
#include "RecordingLink.h"
#include "SheetNotation.h"
#include "StartOn.h"

namespace tsifrel {
namespace {

class NewGameTest : public ::testing::Test {
 protected:
  RecordingLink link;
  Game game{link};

  // Every test begins from the start-up state, with level 1 checked.
  void SetUp() override { game.FormActivate(); }
};

// The opening is three full rows, so LastRow is 2. Three rows fit on the board, so UpDown1 stays
// disabled.
TEST_F(NewGameTest, LevelOneAlwaysDealsTheFixedOpening) {
  for (int i = 0; i < 3; ++i) {
    game.N2Click();
    EXPECT_EQ(Notation(game.Sheet),
              (std::vector<std::string>{"123456789", "111213141", "516171819"}));
    EXPECT_EQ(game.LastRow(), 2);
    EXPECT_FALSE(game.Controls.UpDown1.Enabled);
  }
}

// Each level from 2 deals three rows per level and uses digits up to 10 minus the level. For
// example, level 2 gives 6 rows, LastRow 5 and digits 0 to 8.
TEST_F(NewGameTest, RandomOpeningsHaveTheRowsAndDigitsOfTheirLevel) {
  struct Case {
    std::int32_t level;
    std::int32_t lastRow;
    Cell highest;
  };
  std::uint32_t seed = 1;
  // The seed counter rises with each deal, so the 20 deals differ while the whole run stays
  // repeatable.
  game.TimeOfDaySeed = [&seed] { return seed++; };
  for (const Case c : {Case{2, 5, 8}, Case{3, 8, 7}, Case{4, 11, 6}, Case{5, 14, 5}}) {
    std::set<Cell> seen;
    for (int deal = 0; deal < 20; ++deal) {
      game.LevelItemClick(c.level);
      ASSERT_EQ(game.LastRow(), c.lastRow) << "level " << c.level;
      for (const SheetRow& row : game.Sheet) {
        seen.insert(row.begin(), row.end());
      }
      EXPECT_EQ(game.Level, c.level);
      EXPECT_EQ(game.Controls.CheckedLevelItem, c.level);
    }
    EXPECT_EQ(*seen.begin(), 0) << "struck cells occur";
    EXPECT_EQ(*seen.rbegin(), c.highest) << "level " << c.level;
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.highest) + 1) << "every value occurs";
  }
}

// The opening is a function of the seed alone, pinned for one seed so that a change to the
// draw shows up here.
TEST_F(NewGameTest, ARandomOpeningIsReproducibleFromItsSeed) {
  // With a constant seed, N2Click redeals the current level (2) and must reproduce the same sheet.
  game.TimeOfDaySeed = [] { return 12345U; };
  game.LevelItemClick(2);
  const SheetRows first = game.Sheet;
  game.N2Click();
  EXPECT_EQ(game.Sheet, first);
  EXPECT_EQ(Notation(first), (std::vector<std::string>{"663307726", "231458413", "204558146",
                                                       "046245810", "256476802", "886433353"}));
}

// The state is dirtied by hand at level 3, so every field checked below must be reset by N2Click
// rather than left over.
TEST_F(NewGameTest, ResetsEveryPieceOfGameState) {
  game.LevelItemClick(3);
  game.Button221Enter();
  game.Button221Enter();
  game.TailRemoved = true;
  game.HintsGiven = 99;
  game.Controls.N7Enabled = false;
  game.Controls.Panel6Visible = true;
  game.Controls.Label2 = "17";
  game.Controls.Label4 = "4";
  game.Controls.BitBtn1Enabled = true;
  game.History.push_back({});
  game.FirstChosen = true;
  game.Controls.Panel5 = "7";
  game.TopRow = 5;
  game.LastRowFill = 3;

  game.N2Click();
  // Level 3 deals nine full rows, so LastRow is 8 and LastRowFill is 9. BasePosition holds that
  // sheet as the position undo returns to.
  EXPECT_EQ(game.LastRow(), 8);
  EXPECT_EQ(game.LastRowFill, 9);
  EXPECT_FALSE(game.TailRemoved);
  EXPECT_TRUE(game.History.empty());
  EXPECT_EQ(game.BasePosition.Rows, game.Sheet);
  EXPECT_EQ(game.BasePosition.RowCount, 9);
  EXPECT_EQ(game.BasePosition.PairsStruck, 0);
  EXPECT_EQ(game.BasePosition.RowsRemoved, 0);
  EXPECT_EQ(game.Controls.Label2, "0");
  EXPECT_EQ(game.Controls.Label4, "0");
  EXPECT_EQ(game.HintsGiven, 0);
  EXPECT_TRUE(game.Controls.N7Enabled);
  EXPECT_TRUE(game.GameInProgress());
  EXPECT_FALSE(game.Controls.BitBtn1Enabled);
  EXPECT_EQ(game.TopRow, 0);
  EXPECT_TRUE(game.Live);
  EXPECT_FALSE(game.FirstChosen);
  EXPECT_EQ(game.Controls.Panel5, "");
  EXPECT_FALSE(game.Controls.Panel6Visible);
  EXPECT_FALSE(game.Controls.UpDown1.Enabled);
  EXPECT_EQ(game.Level, 3);
  // The board's row 8 mirrors the sheet's last row, and the board rows past it are empty.
  EXPECT_EQ(game.ViewCells[8], game.Sheet[8]);
  EXPECT_EQ(game.ViewCells[9], SheetRow{});
}

// Fields set before FormActivate are reset by it: Level returns to 1 and TailRemoved to false. No
// sheet is dealt and no board is shown.
TEST_F(NewGameTest, StartUpLeavesNoGameInProgress) {
  RecordingLink freshLink;
  Game fresh{freshLink};
  fresh.Level = 4;
  fresh.TailRemoved = true;
  fresh.FormActivate();
  EXPECT_FALSE(fresh.Controls.BitBtn1Enabled);
  EXPECT_EQ(fresh.Level, 1);
  EXPECT_TRUE(fresh.Applying);
  EXPECT_FALSE(fresh.TailRemoved);
  EXPECT_FALSE(fresh.GameInProgress());
  EXPECT_FALSE(fresh.Controls.UpDown1.Enabled);
  EXPECT_EQ(fresh.Controls.Label2, "0");
  EXPECT_EQ(fresh.Controls.Label4, "0");
  EXPECT_TRUE(fresh.Controls.N7Enabled);
  EXPECT_EQ(fresh.Controls.CheckedLevelItem, 1);
  EXPECT_EQ(freshLink.BoardsShown, 0);
}

// A two-cell sheet is won with one strike. N2Click must then hide the win panel and let a board
// click choose a cell again.
TEST_F(NewGameTest, ANewGameAfterAWonGameIsPlayable) {
  StartOn(game, Rows({"550000000"}));
  GameInternals::ChooseCell(game, {0, 1});
  GameInternals::ChooseCell(game, {0, 2});
  ASSERT_TRUE(game.Controls.Panel6Visible);
  game.N2Click();
  EXPECT_FALSE(game.Controls.Panel6Visible);
  EXPECT_TRUE(game.GameInProgress());
  game.Button11Enter(1, 1);
  EXPECT_TRUE(game.FirstChosen);
}

}  // namespace
}  // namespace tsifrel
