/*
 * Tests of the rewrite (Button221Enter). It copies every standing digit, in reading order, behind
 * the last written cell, continuing from LastRowFill or starting a new row. The tests cover where
 * the copies land, what is reset, how the board scrolls, and refusal past the row cap. Random
 * games are then compared, snapshot by snapshot, with LiteralRewrite.
 */
#include <random>

#include <gtest/gtest.h>

#include "GameInternals.h"
#include "GameSnapshot.h"
#include "LiteralRewrite.h"
#include "RandomPlay.h"
#include "RecordingLink.h"
#include "SheetNotation.h"
#include "StartOn.h"

namespace tsifrel {
namespace {

class RewriteTest : public ::testing::Test {
 protected:
  RecordingLink link;
  Game game{link};
};

// The opening's 27 digits are all standing and its last row is full, so the copy fills three new
// rows and the fill stays 9.
TEST_F(RewriteTest, TheUntouchedLevelOneOpeningIsWrittenOnceMore) {
  game.FormActivate();
  game.N2Click();
  game.Button221Enter();
  EXPECT_EQ(Notation(game.Sheet),
            (std::vector<std::string>{"123456789", "111213141", "516171819", "123456789",
                                      "111213141", "516171819"}));
  EXPECT_EQ(game.LastRow(), 5);
  EXPECT_EQ(game.LastRowFill, 9);
  EXPECT_EQ(game.TopRow, 0);
  EXPECT_FALSE(game.TailRemoved);
}

// Where the first rewritten digit lands, by the fill of the last row and whether a move
// removed the last row.
TEST_F(RewriteTest, WhereTheFirstRewrittenDigitLands) {
  struct Case {
    const char* what;
    std::vector<std::string> before;
    std::int32_t fill;
    bool tailRemoved;
    std::vector<std::string> after;
    std::int32_t fillAfter;
    bool tailRemovedAfter;
  };
  // In the first case the last row has 4 written cells, and the nine standing digits are copied
  // after them. The digits 1 to 5 fill columns 5 to 9, then 6 to 9 start a new row whose fill is
  // 4. In the last case a fresh row starts with 4 struck cells, so the copies sit in columns 5 to
  // 8 and the fill becomes 8.
  const std::vector<Case> cases{
      {"fill 4: right behind the last written cell",
       {"102030405", "678900000"},
       4,
       false,
       {"102030405", "678912345", "678900000"},
       4,
       false},
      {"fill 9: column 1 of a new row",
       {"100000002", "300000004"},
       9,
       false,
       {"100000002", "300000004", "123400000"},
       4,
       false},
      {"fill 9 after the last row was removed: a new row, and the flag stays",
       {"100000002", "300000004"},
       9,
       true,
       {"100000002", "300000004", "123400000"},
       4,
       true},
      {"fill 4 after the last row was removed: a fresh row keeps the column phase",
       {"100000002", "300000004"},
       4,
       true,
       {"100000002", "300000004", "000012340"},
       8,
       false},
  };
  for (const Case& c : cases) {
    SheetRows rows;
    for (const std::string& row : c.before) {
      rows.push_back(Rows({row})[0]);
    }
    StartOn(game, rows, c.fill);
    game.TailRemoved = c.tailRemoved;
    game.Button221Enter();
    EXPECT_EQ(Notation(game.Sheet), c.after) << c.what;
    EXPECT_EQ(game.LastRowFill, c.fillAfter) << c.what;
    EXPECT_EQ(game.TailRemoved, c.tailRemovedAfter) << c.what;
  }
}

// Thirteen digits stand before the rewrite: 1 to 9, then 5 to 8. Only those are copied, filling
// columns 5 to 9 with 1 to 5 and a new row with 6 to 9 and 5 to 8.
TEST_F(RewriteTest, DigitsWrittenByTheRewriteAreNotCopiedAgain) {
  StartOn(game, Rows({"123456789", "567800000"}), 4);
  game.Button221Enter();
  EXPECT_EQ(Notation(game.Sheet),
            (std::vector<std::string>{"123456789", "567812345", "678956780"}));
  EXPECT_EQ(game.LastRowFill, 8);
}

// The sheet ends with one strike made and {0, 3} chosen. The rewrite must clear History and the
// choice but keep the strike count.
TEST_F(RewriteTest, ResetsTheUndoAndTheChoiceButNotTheCounters) {
  StartOn(game, Rows({"123456789", "111213141", "516171819"}));
  GameInternals::ChooseCell(game, {0, 1});
  GameInternals::ChooseCell(game, {1, 1});
  GameInternals::ChooseCell(game, {0, 3});
  ASSERT_TRUE(game.Controls.BitBtn1Enabled);
  ASSERT_TRUE(game.FirstChosen);
  const int hints = game.HintsGiven;

  game.Button221Enter();
  EXPECT_FALSE(game.Controls.BitBtn1Enabled);
  EXPECT_TRUE(game.History.empty());
  EXPECT_FALSE(game.FirstChosen);
  EXPECT_EQ(game.Controls.Panel5, "");
  EXPECT_EQ(game.Controls.Label2, "1");
  EXPECT_EQ(game.Controls.Label4, "0");
  EXPECT_EQ(game.BasePosition.Rows, game.Sheet);
  EXPECT_EQ(game.BasePosition.RowCount, game.LastRow() + 1);
  EXPECT_EQ(game.BasePosition.PairsStruck, 1);
  EXPECT_EQ(game.HintsGiven, hints);
  EXPECT_TRUE(game.GameInProgress());

  // The next move can be undone back to the rewritten sheet, never further.
  const SheetRows rewritten = game.Sheet;
  // After the strike, the standing digits begin 2 to 9 and then the 1 from row 1, which is why the
  // first new row reads "234567891". Its 9 and 1 are neighbours adding to ten.
  ASSERT_EQ(Notation(game.Sheet)[3], "234567891");
  GameInternals::ChooseCell(game, {3, 8});
  GameInternals::ChooseCell(game, {3, 9});
  ASSERT_TRUE(game.Controls.BitBtn1Enabled);
  game.BitBtn1Enter();
  EXPECT_EQ(game.Sheet, rewritten);
  EXPECT_FALSE(game.Controls.BitBtn1Enabled);
}

// 27 one-digit rows gain 3, giving last row 29 and TopRow 29 - 19 = 10. 18 rows gain 2, giving
// last row 19, which still fits from TopRow 0 with UpDown1 disabled.
TEST_F(RewriteTest, TheBoardShowsTheLastTwentyRows) {
  struct Case {
    int rowsBefore;
    std::int32_t topRow;
  };
  // Every row holds one digit in column 1, so a rewrite of n rows adds ceil(n / 9) rows.
  for (const Case c : {Case{27, 10}, Case{18, 0}, Case{3, 0}}) {
    SheetRows rows(c.rowsBefore, SheetRow{});
    for (SheetRow& row : rows) {
      row[0] = 1;
    }
    StartOn(game, rows);
    game.Button221Enter();
    EXPECT_EQ(game.TopRow, c.topRow) << "last row " << game.LastRow();
    EXPECT_EQ(game.Controls.UpDown1.Position, 0);
    EXPECT_EQ(game.Controls.UpDown1.Enabled, game.LastRow() > 19);
  }
}

TEST_F(RewriteTest, ARewritePastTheRowCapChangesNothing) {
  // Rows of one digit each: a rewrite adds one row per nine of them.
  const auto sheetOf = [](std::int32_t rowCount) {
    SheetRows rows(static_cast<std::size_t>(rowCount), SheetRow{});
    for (SheetRow& row : rows) {
      row[4] = 5;
    }
    return rows;
  };
  const std::int32_t fits = MaxRows - MaxRows / 10;  // 900000 rows + 100000 = the cap exactly
  StartOn(game, sheetOf(fits));
  game.Button221Enter();
  EXPECT_EQ(game.LastRow() + 1, MaxRows);
  EXPECT_TRUE(link.Messages.empty());

  // Ten rows past the fitting size make the rewrite overflow the cap. A strike and a third choice
  // first put History and the chosen cell into a state that the refusal must keep.
  StartOn(game, sheetOf(fits + 10));
  GameInternals::ChooseCell(game, {0, 5});
  GameInternals::ChooseCell(game, {1, 5});
  GameInternals::ChooseCell(game, {2, 5});
  // A full copy of the game, taken before the refused rewrite, to compare the sheet, History,
  // controls and position with.
  Game before = game;
  game.Button221Enter();
  ASSERT_EQ(link.Messages.size(), 1U);
  EXPECT_EQ(
      link.Messages[0],
      (RecordingLink::Box{"Внимание!", "Лист заполнен до предела: переписать цифры нельзя."}));
  EXPECT_EQ(game.Sheet, before.Sheet);
  EXPECT_EQ(game.History, before.History);
  EXPECT_EQ(game.Controls, before.Controls);
  EXPECT_EQ(game.LastRowFill, before.LastRowFill);
  EXPECT_EQ(game.TopRow, before.TopRow);
  EXPECT_TRUE(game.FirstChosen);
}

// The rewrite against the literal one on random sheets: struck runs across rows, any fill, a
// removed last row or not, digits left after the fill in the last row (a loaded game may have
// them), and rewrites in a row.
TEST(RewriteOracleTest, MatchesTheLiteralRewriteOnRandomSheets) {
  const std::uint32_t seed = 11;
  std::mt19937 random(seed);
  NoWindow link;
  for (int round = 0; round < 1500; ++round) {
    // Each round starts a new game through start-up and N2Click, then overwrites its sheet, fill,
    // TailRemoved and TopRow with random values.
    Game game{link};
    game.FormActivate();
    game.N2Click();
    const std::size_t rows = 1 + random() % 40;
    const double struck = std::array{0.0, 0.3, 0.7, 0.95, 1.0}[random() % 5];
    game.Sheet = RandomSheet(random, rows, struck);
    if (random() % 2 == 0) {
      const std::size_t from = random() % (rows * ColumnCount);
      const std::size_t length = random() % (4 * ColumnCount);
      for (std::size_t i = from; i < std::min(from + length, rows * ColumnCount); ++i) {
        game.Sheet[i / ColumnCount][i % ColumnCount] = 0;
      }
    }
    game.LastRowFill = static_cast<std::int32_t>(1 + random() % ColumnCount);
    // In one round of four, digits are left after the fill in the last row.
    if (random() % 4 != 0) {
      std::fill(game.Sheet.back().begin() + game.LastRowFill, game.Sheet.back().end(), Cell{0});
    }
    game.TailRemoved = random() % 2 == 0;
    game.TopRow = static_cast<std::int32_t>(random() % rows);
    game.SetUpPosition();
    const std::vector<std::string> before = Notation(game.Sheet);
    const std::string where = "seed " + std::to_string(seed) + ", round " + std::to_string(round) +
                              ", fill " + std::to_string(game.LastRowFill) + ", tail removed " +
                              std::to_string(game.TailRemoved) + ":\n" +
                              ::testing::PrintToString(before);
    // The copy is taken after all setup, so both games start from one state. They are compared
    // after every rewrite, so a difference shows at the first rewrite that causes it.
    Game literal = game;
    for (std::uint32_t rewrites = 1 + random() % 3; rewrites > 0; --rewrites) {
      game.Button221Enter();
      LiteralRewrite(literal);
      ASSERT_EQ(GameSnapshot(game), GameSnapshot(literal)) << where;
    }
  }
}

}  // namespace
}  // namespace tsifrel
