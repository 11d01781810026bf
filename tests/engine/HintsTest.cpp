#include <gtest/gtest.h>

#include "AllPairsSearch.h"
#include "GameInternals.h"
#include "GameSnapshot.h"
#include "NeighbourSearch.h"
#include "RandomPlay.h"
#include "RecordingLink.h"
#include "SheetNotation.h"
#include "StartOn.h"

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
  GameSnapshot expected(game);
  game.N7Click();
  ASSERT_EQ(link.Messages.size(), 1U);
  EXPECT_EQ(link.Messages[0].Caption, "Подсказка");
  EXPECT_EQ(link.Messages[0].Text,
            "Существует как минимум 8 разных вариантов совпадений! Первое совпадение имеет "
            "следующие координаты: 1 кнопка 1-1, 2 кнопка 2-1");
  expected.HintsGiven = 1;
  EXPECT_EQ(GameSnapshot(game), expected) << "a hint changes nothing else of the game";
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
      EXPECT_EQ(game.HintsLeft(), allowance - hint + 1);
      game.N7Click();
      EXPECT_EQ(game.HintsGiven, hint);
    }
    EXPECT_FALSE(game.Controls.N7Enabled) << "level " << level;
    EXPECT_EQ(game.HintsLeft(), 0);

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

// Hand-made sheets for the cases the search must get right, each with its count and first pair.
TEST(HintSearchTest, CountsEachPairOnceAndTakesTheFirstByItsEarlierCell) {
  struct Case {
    const char* what;
    SheetRows sheet;
    std::int64_t count;
    std::pair<CellRef, CellRef> first;
  };
  const Case cases[] = {
      {"nine cells apart with only struck cells between: column and reading neighbours at once",
       Rows({"500000000", "500000000"}),
       1,
       {{0, 1}, {1, 1}}},
      {"twenty-seven cells apart, across sixteens",
       Rows({"000000005", "000000000", "000000000", "000000005"}),
       1,
       {{0, 9}, {3, 9}}},
      {"a column pair that completes last but starts first",
       Rows({"400000000", "022000000", "000000000", "000000000", "000000000", "600000000"}),
       2,
       {{0, 1}, {5, 1}}},
      {"a digit pairs with its reading neighbour before its column neighbour",
       Rows({"730000000", "700000000"}),
       3,
       {{0, 1}, {0, 2}}},
  };
  for (const Case& c : cases) {
    const HintResult found = SearchPairs(c.sheet);
    EXPECT_EQ(found.Count, c.count) << c.what;
    ASSERT_TRUE(found.First.has_value()) << c.what;
    EXPECT_EQ(found.First->first, c.first.first) << c.what;
    EXPECT_EQ(found.First->second, c.first.second) << c.what;
    EXPECT_EQ(found, NeighbourSearch(c.sheet)) << c.what;
  }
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
    ASSERT_EQ(NeighbourSearch(sheet), expected)
        << "the oracle of long sheets, seed " << seed << ", sheet " << sheetNumber << ":\n"
        << ::testing::PrintToString(Notation(sheet));
  }
}

// Sheets of up to 300 rows against the cell-by-cell neighbour search: the search reads sixteen
// cells at a time over the two halves of the sheet, so struck runs of every length across those
// borders and across the middle, pairs a multiple of nine cells apart with only struck cells
// between (one pair, though the cells are neighbours twice), and sheets where the first pair
// completes far down.
TEST(HintSearchTest, MatchesTheNeighbourSearchOnLongSheets) {
  const std::uint32_t seed = 8;
  std::mt19937 random(seed);
  for (int sheetNumber = 0; sheetNumber < 2000; ++sheetNumber) {
    const std::size_t rows = 1 + random() % 300;
    const std::size_t cells = rows * ColumnCount;
    const double struck = std::array{0.0, 0.3, 0.7, 0.9, 0.99, 1.0}[random() % 6];
    SheetRows sheet = RandomSheet(random, rows, struck);
    for (std::uint32_t runs = random() % 6; runs > 0; --runs) {
      // A struck run of any length up to a few sixteens, or a run that leaves a multiple of nine
      // cells between two digits.
      const std::size_t from = random() % cells;
      const std::size_t length = random() % 2 == 0 ? random() % 70 : 9 * (1 + random() % 5) - 1;
      for (std::size_t i = from; i < std::min(from + length, cells); ++i) {
        sheet[i / ColumnCount][i % ColumnCount] = 0;
      }
    }
    if (random() % 4 == 0) {
      // A stretch of one column struck, across the middle of the sheet.
      const std::size_t col = random() % ColumnCount;
      for (std::size_t row = random() % rows; row < rows; ++row) {
        sheet[row][col] = 0;
      }
    }
    if (random() % 5 == 0) {
      // Nothing pairs above a row far down: its rows above hold digits 1 to 4 that differ from
      // both neighbours.
      const std::size_t from = random() % rows;
      for (std::size_t row = 0; row < from; ++row) {
        for (std::size_t col = 0; col < ColumnCount; ++col) {
          sheet[row][col] = static_cast<Cell>((row + col) % 4 + 1);
        }
      }
    }
    ASSERT_EQ(SearchPairs(sheet), NeighbourSearch(sheet))
        << "seed " << seed << ", sheet " << sheetNumber << ":\n"
        << ::testing::PrintToString(Notation(sheet));
  }
}

}  // namespace
}  // namespace tsifrel
