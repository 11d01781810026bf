#include <gtest/gtest.h>

#include "RecordingLink.h"
#include "SheetNotation.h"

namespace tsifrel {
namespace {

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
      sheet.push_back(Rows({row})[0]);
    }
    game.Sheet = sheet;
    game.RemoveRow(c.removed);
    EXPECT_EQ(Notation(game.Sheet), c.after) << "removing row " << c.removed;
    EXPECT_EQ(game.LastRow(), static_cast<std::int32_t>(c.after.size()) - 1);
  }
}

TEST_F(SheetTest, AppendRowAddsAStruckRowAndKeepsTheFill) {
  game.Sheet = Rows({"123456789", "111111111", "222222222", "333333333", "444444444"});
  game.LastRowFill = 4;
  game.AppendRow();
  EXPECT_EQ(game.LastRow(), 5);
  EXPECT_EQ(Notation(game.Sheet)[5], "000000000");
  EXPECT_EQ(game.LastRowFill, 4);
}

TEST_F(SheetTest, RestoreBasePositionGivesBackTheTakenSheetAndCounters) {
  game.Sheet = Rows({"123456789", "111213141"});
  game.Controls.Label2 = "12";
  game.Controls.Label4 = "3";
  game.TakeBasePosition();
  EXPECT_EQ(game.BasePosition.RowCount, 2);
  EXPECT_EQ(game.BasePosition.PairsStruck, 12);
  EXPECT_EQ(game.BasePosition.RowsRemoved, 3);

  game.Sheet[0][0] = 0;
  game.RemoveRow(1);
  game.AppendRow();
  game.AppendRow();
  game.Controls.Label2 = "40";
  game.Controls.Label4 = "9";
  game.LastRowFill = 5;
  game.TailRemoved = true;

  for (int times = 0; times < 2; ++times) {
    game.RestoreBasePosition();
    EXPECT_EQ(Notation(game.Sheet), (std::vector<std::string>{"123456789", "111213141"}));
    EXPECT_EQ(game.Controls.Label2, "12");
    EXPECT_EQ(game.Controls.Label4, "3");
    EXPECT_EQ(game.LastRowFill, 5);
    EXPECT_TRUE(game.TailRemoved);
  }
}

TEST(CounterTextTest, ReadsAnOptionalSignAndDecimalDigits) {
  struct Case {
    std::string text;
    std::int32_t value;
  };
  const std::vector<Case> cases{
      {"0", 0},
      {"9", 9},
      {"007", 7},
      {"+5", 5},
      {"-12", -12},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"", 0},
      {"2147483648", 0},
      {"1a", 0},
      {"+-1", 0},
      {" 1", 0},
      {"+", 0},
      {"0x10", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadCounter(c.text), c.value) << '"' << c.text << '"';
  }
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
    StartOn(game, Rows({"110000000", "100000000"}));
    game.Controls.Label2 = c.before;
    game.ChooseCell({0, 1});
    EXPECT_EQ(game.Controls.Label2, c.before) << "a first choice changes no counter";
    game.ChooseCell({0, 2});
    EXPECT_EQ(game.Controls.Label2, c.after) << "after " << c.before;
  }
}

}  // namespace
}  // namespace tsifrel
