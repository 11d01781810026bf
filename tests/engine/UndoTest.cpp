/*
 * Tests undo, that is, BitBtn1Enter, on small hand-built sheets and in random games. The fixture's
 * Move chooses two cells in turn through ChooseCell, the same path a player's clicks take. The
 * checks cover the restored sheet, the counter labels, History, the undo button, the view
 * position, hints and Panel5. In random games, each undo is compared both with ReplayUndo run on a
 * copy and with the snapshot taken one move earlier.
 */
#include <gtest/gtest.h>

#include "AllPairsSearch.h"
#include "GameInternals.h"
#include "GameSnapshot.h"
#include "RandomPlay.h"
#include "RecordingLink.h"
#include "SheetNotation.h"
#include "StartOn.h"

namespace tsifrel {
namespace {

class UndoTest : public ::testing::Test {
 protected:
  RecordingLink link;
  Game game{link};

  void Move(CellRef first, CellRef second) {
    GameInternals::ChooseCell(game, first);
    GameInternals::ChooseCell(game, second);
  }
};

TEST_F(UndoTest, OneMoveBackIsTheBasePosition) {
  // Cells {0, 1} and {1, 1} both hold 1 in column 1, so the first move strikes them.
  StartOn(game, Rows({"123456789", "111213141", "516171819"}));
  const BasePositionRecord base = game.BasePosition;
  Move({0, 1}, {1, 1});
  game.BitBtn1Enter();
  EXPECT_EQ(game.Sheet, base.Rows);
  EXPECT_EQ(game.Controls.Label2, "0");
  EXPECT_EQ(game.Controls.Label4, "0");
  EXPECT_TRUE(game.History.empty());
  EXPECT_FALSE(game.Controls.BitBtn1Enabled);
}

TEST_F(UndoTest, BringsBackRemovedRowsAndTheirCountButNotTheTailFlag) {
  // The 5s at {3, 1} and {1, 1} pair across the struck cell in row 2. Striking them empties rows 1
  // and 3, so Label4 becomes "2", and removing the last row sets TailRemoved.
  StartOn(game, Rows({"111111111", "500000000", "066666666", "500000000"}));
  const SheetRows before = game.Sheet;
  Move({3, 1}, {1, 1});
  ASSERT_EQ(game.Controls.Label4, "2");
  ASSERT_TRUE(game.TailRemoved);
  // Undo restores both rows and resets Label4 to "0", but TailRemoved stays true.
  game.BitBtn1Enter();
  EXPECT_EQ(game.Sheet, before);
  EXPECT_EQ(game.Controls.Label4, "0");
  EXPECT_TRUE(game.TailRemoved);
}

TEST_F(UndoTest, KeepsTheFirstShownRowAndHintsGiven) {
  // There are 25 identical rows, and three Down clicks move TopRow to 3.
  SheetRows rows(25, SheetRow{1, 2, 3, 4, 5, 6, 7, 8, 9});
  StartOn(game, rows);
  for (int step = 0; step < 3; ++step) {
    ASSERT_TRUE(game.UpDown1ArrowClick(Arrow::Down));
  }
  ASSERT_EQ(game.TopRow, 3);
  game.N7Click();
  Move({4, 1}, {5, 1});
  game.BitBtn1Enter();
  // After the undo, TopRow stays 3, the view still shows sheet rows 3 to 22, and Position 2 means
  // max is 5. The hint given before the move is not taken back.
  EXPECT_EQ(game.TopRow, 3);
  EXPECT_EQ(game.ViewCells[0], game.Sheet[3]);
  EXPECT_EQ(game.ViewCells[19], game.Sheet[22]);
  EXPECT_EQ(game.Controls.UpDown1.Position, 2);
  EXPECT_EQ(game.HintsGiven, 1);
}

TEST_F(UndoTest, ForgetsAChosenCellAndKeepsPanel5WhenNothingIsReplayed) {
  StartOn(game, Rows({"123456789", "111213141", "516171819"}));
  Move({0, 1}, {1, 1});
  // A first choice is left pending before the undo. Undoing the only move restores the base with
  // nothing replayed, so the choice is dropped but Panel5 keeps "2".
  GameInternals::ChooseCell(game, {0, 2});
  game.BitBtn1Enter();
  EXPECT_FALSE(game.FirstChosen);
  EXPECT_EQ(game.Controls.Panel5, "2");

  // With two moves made, undoing the second replays the first, and that replay clears Panel5.
  Move({0, 1}, {1, 1});
  Move({0, 9}, {1, 2});
  GameInternals::ChooseCell(game, {0, 2});
  game.BitBtn1Enter();
  EXPECT_EQ(game.Controls.Panel5, "") << "a replayed move empties it";
}

// Random games from every level. After each move a snapshot is kept; undoing k moves must give
// back the snapshot of k moves earlier, and each undo must match the literal one (BasePosition
// restored and the remaining moves replayed) in everything the player can see.
TEST_F(UndoTest, UndoMatchesSnapshotsAndTheReplayInRandomGames) {
  // TimeOfDaySeed draws from the same generator as the move choices, so every sheet and move comes
  // from one repeatable stream.
  const std::uint32_t seed = 20261216;
  std::mt19937 random(seed);
  game.TimeOfDaySeed = [&random] { return static_cast<std::uint32_t>(random()); };
  game.FormActivate();
  for (int round = 0; round < 60; ++round) {
    // Levels cycle through 1 to MaxLevel across the rounds.
    game.LevelItemClick(1 + round % MaxLevel);
    if (round % 3 == 0) {
      game.Button221Enter();  // longer sheets, and a base position that is not the opening
    }
    // Snapshot 0 is the base position, taken before any move of the round.
    std::vector<GameSnapshot> snapshots{GameSnapshot(game)};
    for (int move = 0; move < 30; ++move) {
      const auto pairs = PassingPairs(game.Sheet);
      // A round ends early when no pair passes or when the game has been won.
      if (pairs.empty() || !game.GameInProgress()) {
        break;
      }
      const auto& [a, b] = pairs[random() % pairs.size()];
      // The pair is chosen in either order, so both directions of choosing are exercised.
      if (random() % 2 == 0) {
        Move(a, b);
      } else {
        Move(b, a);
      }
      snapshots.emplace_back(game);
    }
    if (!game.GameInProgress()) {
      continue;  // a won game cannot be undone
    }
    // The last snapshot is the current state. After it is dropped, back() is always the state the
    // next undo must produce.
    snapshots.pop_back();
    while (!snapshots.empty() && !game.History.empty()) {
      Game oracle = game;
      ReplayUndo(oracle);
      const int boards = link.BoardsShown;
      game.BitBtn1Enter();
      // Each undo redraws the board exactly once.
      EXPECT_EQ(link.BoardsShown, boards + 1) << "seed " << seed << " round " << round;
      ASSERT_EQ(GameSnapshot(game), GameSnapshot(oracle)) << "seed " << seed << " round " << round;

      const GameSnapshot& earlier = snapshots.back();
      EXPECT_EQ(game.Sheet, earlier.Sheet) << "seed " << seed << " round " << round;
      EXPECT_EQ(game.Controls.Label2, earlier.Controls.Label2);
      EXPECT_EQ(game.Controls.Label4, earlier.Controls.Label4);
      EXPECT_EQ(game.History, earlier.History);
      EXPECT_EQ(game.Controls.BitBtn1Enabled, earlier.Controls.BitBtn1Enabled);
      snapshots.pop_back();
    }
    EXPECT_TRUE(game.History.empty());
    EXPECT_EQ(game.Sheet, game.BasePosition.Rows) << "never behind the base position";
  }
}

}  // namespace
}  // namespace tsifrel
