#include <gtest/gtest.h>

#include "AllPairsSearch.h"
#include "GameInternals.h"
#include "RandomPlay.h"
#include "RecordingLink.h"
#include "SheetNotation.h"

namespace tsifrel {
namespace {

class HintsTest : public ::testing::Test {
 protected:
  RecordingLink link;
  Game game{link};

  std::string LastMessage() const { return link.Messages.empty() ? "" : link.Messages.back().Text; }
};

TEST_F(HintsTest, TheLevelOneOpeningHasEightPairs) {
  game.FormActivate();
  game.N2Click();
  const Observed before(game);
  game.N7Click();
  ASSERT_EQ(link.Messages.size(), 1U);
  EXPECT_EQ(link.Messages[0].Caption, "Подсказка");
  EXPECT_EQ(link.Messages[0].Text,
            "Существует как минимум 8 разных вариантов совпадений! Первое совпадение имеет "
            "следующие координаты: 1 кнопка 1-1, 2 кнопка 2-1");
  EXPECT_EQ(Observed(game), before) << "a hint changes nothing of the game";
  EXPECT_EQ(game.HintsGiven, 1);
  EXPECT_TRUE(game.Applying);
}

TEST_F(HintsTest, ASheetWithoutPairsCostsNothing) {
  StartOn(game, Rows({"123400000"}));
  for (int i = 0; i < 10; ++i) {
    game.N7Click();
  }
  ASSERT_EQ(link.Messages.size(), 10U);
  EXPECT_EQ(link.Messages.back(), (RecordingLink::Box{"Подсказка", "Совпадений нет!"}));
  EXPECT_EQ(game.HintsGiven, 0);
  EXPECT_TRUE(game.Controls.N7Enabled);
}

TEST_F(HintsTest, OnePairAndRowsCountedFromOneNotFromTheView) {
  // Digits 1 to 4 that differ from every neighbour, and in row 10 two fives with struck cells
  // between them.
  SheetRows rows(30);
  for (std::size_t row = 0; row < rows.size(); ++row) {
    for (std::size_t col = 0; col < ColumnCount; ++col) {
      rows[row][col] = static_cast<Cell>((row + col) % 4 + 1);
    }
  }
  rows[10] = Rows({"000005050"})[0];
  StartOn(game, rows);
  game.TopRow = 10;
  GameInternals::ShowBoard(game);
  const HintResult oracle = AllPairsSearch(game);
  game.N7Click();
  ASSERT_EQ(oracle.Count, 1) << "only the two fives pair";
  EXPECT_EQ(LastMessage(),
            "Существует как минимум 1 разных вариантов совпадений! Первое совпадение имеет "
            "следующие координаты: 1 кнопка 11-6, 2 кнопка 11-8");
}

TEST_F(HintsTest, DropsAChosenCellAndEmptiesPanel5) {
  game.FormActivate();
  game.N2Click();
  GameInternals::ChooseCell(game, {0, 4});
  game.N7Click();
  EXPECT_FALSE(game.FirstChosen);
  EXPECT_EQ(game.Controls.Panel5, "");
  GameInternals::ChooseCell(game, {0, 1});
  EXPECT_TRUE(game.FirstChosen) << "the next cell chosen is a first cell";
}

TEST_F(HintsTest, HintsThatFindPairsAreRationedPerGame) {
  for (std::int32_t level = MinLevel; level <= MaxLevel; ++level) {
    game.FormActivate();
    game.LevelItemClick(level);
    StartOn(game, Rows({"110000000"}));
    game.Level = level;
    const std::int32_t allowance = 5 * level + 1;
    for (std::int32_t hint = 1; hint <= allowance; ++hint) {
      ASSERT_TRUE(game.Controls.N7Enabled) << "level " << level << " hint " << hint;
      game.N7Click();
      EXPECT_EQ(game.HintsGiven, hint);
    }
    EXPECT_FALSE(game.Controls.N7Enabled) << "level " << level;

    // Only a new game gives the allowance back.
    game.Button221Enter();
    GameInternals::ChooseCell(game, {0, 1});
    GameInternals::ChooseCell(game, {0, 2});
    game.BitBtn1Enter();
    EXPECT_FALSE(game.Controls.N7Enabled);
    game.N2Click();
    EXPECT_TRUE(game.Controls.N7Enabled);
    EXPECT_EQ(game.HintsGiven, 0);
  }
}

TEST_F(HintsTest, WithoutAGameInProgressNothingHappens) {
  game.FormActivate();
  game.N7Click();
  EXPECT_TRUE(link.Messages.empty());

  StartOn(game, Rows({"550000000"}));
  GameInternals::ChooseCell(game, {0, 1});
  GameInternals::ChooseCell(game, {0, 2});
  ASSERT_FALSE(game.GameInProgress());
  game.N7Click();
  EXPECT_TRUE(link.Messages.empty());
  EXPECT_EQ(game.HintsGiven, 0);
}

// The one-pass search against the literal all-pairs search, on random sheets with long runs of
// struck cells across row ends and down columns.
TEST(HintSearchTest, MatchesTheAllPairsSearchOnRandomSheets) {
  const std::uint32_t seed = 7;
  std::mt19937 random(seed);
  RecordingLink link;
  Game game{link};
  for (int sheetNumber = 0; sheetNumber < 3000; ++sheetNumber) {
    const std::size_t rows = 1 + random() % 12;
    const double struck = std::array{0.0, 0.3, 0.7, 0.9, 0.97}[random() % 5];
    SheetRows sheet = RandomSheet(random, rows, struck);
    if (random() % 4 == 0) {
      // A struck run across several row ends, and a struck stretch of one column.
      const std::size_t from = random() % (rows * ColumnCount);
      const std::size_t length = random() % (3 * ColumnCount);
      for (std::size_t i = from; i < std::min(from + length, rows * ColumnCount); ++i) {
        sheet[i / ColumnCount][i % ColumnCount] = 0;
      }
      const std::size_t col = random() % ColumnCount;
      for (std::size_t row = random() % rows; row < rows; ++row) {
        sheet[row][col] = 0;
      }
    }
    game.Sheet = sheet;
    const HintResult expected = AllPairsSearch(game);
    ASSERT_EQ(SearchPairs(sheet), expected) << "seed " << seed << ", sheet " << sheetNumber << ":\n"
                                            << ::testing::PrintToString(Notation(sheet));
  }
}

}  // namespace
}  // namespace tsifrel
