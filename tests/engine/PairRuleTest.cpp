/*
 * Tests of the pair rule. PairFaultOf returns None for a valid pair, NotNeighbours, or
 * DigitsDiffer, and PairPasses is true exactly when the fault is None. Examples use the level-1
 * opening with chosen cells struck first. Further tests cover column neighbours, skipping struck
 * rows, and the test-only mode of TryPair.
 */
#include <gtest/gtest.h>

#include "GameInternals.h"
#include "RecordingLink.h"
#include "SheetNotation.h"
#include "StartOn.h"
#include "engine/PairRule.h"

namespace tsifrel {
namespace {

const SheetRows LevelOneOpening = Rows({"123456789", "111213141", "516171819"});

// struckBefore lists cells zeroed before the pair is tested, so one opening can serve states later
// in a game.
struct PairCase {
  const char* what;
  std::vector<CellRef> struckBefore;
  CellRef a;
  CellRef b;
  PairFault fault;  // None for a pair
};

// Cells are written {row, column}, rows from 0, on the level-1 opening.
using F = PairFault;
// When the digits fail and the cells are also not neighbours, DigitsDiffer is the fault reported.
const std::vector<PairCase> LevelOneCases{
    {"equal, one column, neighbouring rows", {}, {0, 1}, {1, 1}, F::None},
    {"add to ten across a row end", {}, {0, 9}, {1, 1}, F::None},
    {"equal neighbours in one row", {}, {1, 1}, {1, 2}, F::None},
    {"add to ten, one column, neighbouring rows", {}, {1, 9}, {2, 9}, F::None},
    {"add to ten with seven digits between in the row", {}, {0, 1}, {0, 9}, F::NotNeighbours},
    {"equal but digits between in reading order, columns differ",
     {},
     {0, 2},
     {1, 4},
     F::NotNeighbours},
    {"digits neither equal nor adding to ten", {}, {0, 3}, {0, 5}, F::DigitsDiffer},
    {"no match after a strike", {{0, 9}, {1, 1}}, {0, 8}, {1, 2}, F::DigitsDiffer},
    {"no match and not neighbours either", {}, {0, 3}, {2, 4}, F::DigitsDiffer},
    {"match, but digits still between", {{0, 9}, {1, 1}}, {0, 8}, {1, 4}, F::NotNeighbours},
    {"match across rows once everything between is struck",
     {{0, 9}, {1, 1}, {1, 2}, {1, 3}},
     {0, 8},
     {1, 4},
     F::None},
    {"equal in one column with a digit between", {}, {0, 9}, {2, 9}, F::NotNeighbours},
    {"equal in one column once the digit between is struck", {{1, 9}}, {0, 9}, {2, 9}, F::None},
};

// The rule and the reason it gives for a refusal, both ways round.
TEST(PairRuleTest, LevelOneOpeningExamples) {
  for (const PairCase& c : LevelOneCases) {
    SheetRows sheet = LevelOneOpening;
    for (const CellRef& struck : c.struckBefore) {
      // Columns are counted from 1, so the array index is Col - 1.
      sheet[struck.Row][struck.Col - 1] = 0;
    }
    EXPECT_EQ(PairFaultOf(sheet, c.a, c.b), c.fault) << c.what;
    // The rule must not depend on which cell was chosen first.
    EXPECT_EQ(PairFaultOf(sheet, c.b, c.a), c.fault) << c.what << ", cells exchanged";
    EXPECT_EQ(PairPasses(sheet, c.a, c.b), c.fault == F::None) << c.what;
  }
}

// In each sheet, row 1 stands between the two cells of column 9 and column 8. Column 9's middle
// cell is struck, so the two nines pass as column neighbours even though digits lie between them
// in reading order. Column 8's middle cell is an 8, and in the blocked sheet column 9's middle
// cell is a 1, so those pairs fail.
TEST(PairRuleTest, ColumnTestAloneAcceptsAPairTheReadingOrderRejects) {
  const SheetRows sheet = Rows({"123456789", "123456780", "123456789"});
  EXPECT_TRUE(PairPasses(sheet, {0, 9}, {2, 9}));
  EXPECT_FALSE(PairPasses(sheet, {0, 8}, {2, 8})) << "the 8 of row 1 stands between";
  const SheetRows blocked = Rows({"123456789", "123456781", "123456789"});
  EXPECT_FALSE(PairPasses(blocked, {0, 9}, {2, 9}));
}

// The 3 at {0, 1} and the 7 at {3, 9} add to ten. Every cell between them is struck, including two
// whole rows.
TEST(PairRuleTest, ReadingOrderSkipsWholeStruckRows) {
  const SheetRows sheet = Rows({"300000000", "000000000", "000000000", "000000007"});
  EXPECT_TRUE(PairPasses(sheet, {0, 1}, {3, 9}));
  EXPECT_TRUE(PairPasses(sheet, {3, 9}, {0, 1}));
}

// With Applying off, a passing pair only sets PairFound; a failing pair still runs the failure
// path, which the hint command clears afterwards.
TEST(PairRuleTest, TestOnlyModeChangesNothingButTheFlagOnAPass) {
  RecordingLink link;
  Game game{link};
  StartOn(game, LevelOneOpening);
  game.Applying = false;
  const SheetRows sheet = game.Sheet;
  const int boards = link.BoardsShown;

  // A passing pair (1 above 1) sets only the flag. The sheet, counters, History, undo button and
  // board are untouched.
  game.FirstCell = {0, 1};
  game.SecondCell = {1, 1};
  GameInternals::TryPair(game);
  EXPECT_TRUE(game.PairFound);
  EXPECT_EQ(game.Sheet, sheet);
  EXPECT_EQ(game.Controls.Label2, "0");
  EXPECT_TRUE(game.History.empty());
  EXPECT_FALSE(game.Controls.BitBtn1Enabled);
  EXPECT_EQ(link.BoardsShown, boards);

  // The 3 and 5 fail, and, as in play, the second cell becomes the chosen first cell, with Panel5
  // showing its 5.
  game.FirstCell = {0, 3};
  game.SecondCell = {0, 5};
  GameInternals::TryPair(game);
  EXPECT_FALSE(game.PairFound);
  EXPECT_TRUE(game.FirstChosen);
  EXPECT_EQ(game.FirstCell, (CellRef{0, 5}));
  EXPECT_EQ(game.Controls.Panel5, "5");
  EXPECT_EQ(game.Sheet, sheet);
}

}  // namespace
}  // namespace tsifrel
