/*
 * Tests the scrolling board view: the up-down control, the twenty-row grid copied into ViewCells,
 * and the two edge rows that show, per column, the nearest digit beyond the view. The control's
 * Max is the row count minus ViewRowCount, and its Position runs opposite to TopRow (Position =
 * Max - TopRow), so Position = Max shows the sheet's start. Each test starts a game with StartOn,
 * sets TopRow and repaints with ShowBoard, or clicks the arrows. It then compares controls, view
 * rows and the link's BoardsShown counter.
 */
#include <gtest/gtest.h>

#include "GameInternals.h"
#include "GameSnapshot.h"
#include "RecordingLink.h"
#include "SheetNotation.h"
#include "StartOn.h"

namespace tsifrel {
namespace {

// Checks that each button is enabled only while it shows a nonzero digit, and gives one caption
// per button, "." for an empty one.
std::vector<std::string> Captions(const std::array<EdgeButton, 9>& edge) {
  std::vector<std::string> captions;
  for (const EdgeButton& button : edge) {
    EXPECT_EQ(button.Enabled, button.Digit != 0) << "enabled exactly while it shows a digit";
    captions.push_back(button.Digit == 0 ? "." : std::to_string(button.Digit));
  }
  return captions;
}

// Turns each character into its own string so the result compares with Captions; "1........" gives
// nine items.
std::vector<std::string> Split(const char* nine) {
  std::vector<std::string> out;
  for (const char* c = nine; *c != '\0'; ++c) {
    out.emplace_back(1, *c);
  }
  return out;
}

class BoardViewTest : public ::testing::Test {
 protected:
  RecordingLink link;
  Game game{link};

  // Rows whose every cell holds its own row number's last digit plus one, so each view row
  // can be recognised.
  static SheetRows Numbered(int count) {
    SheetRows rows(static_cast<std::size_t>(count));
    for (int row = 0; row < count; ++row) {
      // Rows 0 to 8 hold 1 to 9 and row 9 holds 1 again, so row 10 holds 2.
      rows[row].fill(static_cast<Cell>(row % 9 + 1));
    }
    return rows;
  }
};

TEST_F(BoardViewTest, TheScrollRangeFollowsTheNumberOfRows) {
  struct Case {
    int rows;
    std::int32_t max;
    bool enabled;
  };
  // Max = rows - 20: 3 rows give -17 and 20 rows give 0, and only Max >= 1 enables the control.
  for (const Case c : {Case{3, -17, false}, Case{20, 0, false}, Case{21, 1, true},
                       Case{25, 5, true}, Case{40000, 39980, true}}) {
    StartOn(game, Numbered(c.rows));
    EXPECT_EQ(game.Controls.UpDown1.Max, c.max) << c.rows << " rows";
    EXPECT_EQ(game.Controls.UpDown1.Enabled, c.enabled) << c.rows << " rows";
    EXPECT_EQ(game.TopRow, 0);
    if (c.max >= 0) {
      EXPECT_EQ(game.Controls.UpDown1.Position, c.max) << "position = maximum shows the start";
    }
    for (int row = 0; row < ViewRowCount; ++row) {
      // View rows past the sheet's end hold an empty SheetRow.
      EXPECT_EQ(game.ViewCells[row], row < c.rows ? game.Sheet[row] : SheetRow{});
    }
  }
}

// With 21 rows and TopRow 0, nothing lies above the view. Below it, row 20 has a digit only in
// column 9.
TEST_F(BoardViewTest, TwentyOneRowsScrollByOneWithTheEdgeRows) {
  SheetRows rows = Numbered(21);
  rows[0] = Rows({"100000000"})[0];
  rows[20] = Rows({"000000009"})[0];
  StartOn(game, rows);
  EXPECT_EQ(game.Controls.UpDown1.Position, 1);
  EXPECT_EQ(Captions(game.Controls.TopEdge), Split("........."));
  EXPECT_EQ(Captions(game.Controls.BottomEdge), Split("........9"));

  // Up raises Position, which already stands at Max 1.
  EXPECT_FALSE(game.UpDown1ArrowClick(Arrow::Up)) << "the start is already shown";
  EXPECT_TRUE(game.UpDown1ArrowClick(Arrow::Down));
  EXPECT_EQ(game.TopRow, 1);
  EXPECT_EQ(game.Controls.UpDown1.Position, 0);
  EXPECT_EQ(game.ViewCells[19], game.Sheet[20]);
  // Row 0 is now above the view, so its 1 in column 1 moves into the top edge.
  EXPECT_EQ(Captions(game.Controls.TopEdge), Split("1........"));
  EXPECT_EQ(Captions(game.Controls.BottomEdge), Split("........."));
  // A refused click must not repaint, so the repaint count is noted first.
  const int boards = link.BoardsShown;
  EXPECT_FALSE(game.UpDown1ArrowClick(Arrow::Down)) << "the end is already shown";
  EXPECT_EQ(link.BoardsShown, boards);
}

// From every position of the range, each arrow moves one step within 0 .. Max and scrolls, or,
// at the end of the range or on a sheet that fits the view, does nothing at all.
TEST_F(BoardViewTest, TheArrowsMoveOneStepWithinTheRange) {
  for (const int rowCount : {1, 19, 20, 21, 22, 45}) {
    StartOn(game, Numbered(rowCount));
    const std::int32_t max = rowCount - ViewRowCount;
    const bool scrolls = max >= 1;
    ASSERT_EQ(game.Controls.UpDown1.Enabled, scrolls) << rowCount << " rows";
    // std::max(max, 0) still tries position 0 on sheets of 1 or 19 rows, whose Max is negative.
    for (std::int32_t position = 0; position <= std::max(max, 0); ++position) {
      for (const Arrow arrow : {Arrow::Up, Arrow::Down}) {
        const std::string where = std::to_string(rowCount) + " rows, position " +
                                  std::to_string(position) +
                                  (arrow == Arrow::Up ? ", up" : ", down");
        // Derives TopRow from the position: 45 rows give Max 25, so position 5 means TopRow 20.
        game.TopRow = std::max(max, 0) - position;
        GameInternals::ShowBoard(game);
        ASSERT_EQ(game.Controls.UpDown1.Position, position) << where;
        // Up scrolls toward the sheet's start, which raises Position.
        const std::int32_t next = arrow == Arrow::Up ? position + 1 : position - 1;
        const bool moves = scrolls && next >= 0 && next <= max;
        const int boards = link.BoardsShown;
        // A snapshot proves that a refused click changes nothing at all.
        const GameSnapshot before(game);

        EXPECT_EQ(game.UpDown1ArrowClick(arrow), moves) << where;
        if (!moves) {
          EXPECT_EQ(GameSnapshot(game), before) << where;
          EXPECT_EQ(link.BoardsShown, boards) << where;
          continue;
        }
        EXPECT_EQ(game.Controls.UpDown1.Position, next) << where;
        EXPECT_EQ(game.TopRow, max - next) << where;
        EXPECT_EQ(game.ViewCells[0], game.Sheet[max - next]) << where;
        EXPECT_EQ(game.ViewCells[ViewRowCount - 1], game.Sheet[max - next + ViewRowCount - 1])
            << where;
        EXPECT_EQ(link.BoardsShown, boards + 1) << where;
      }
    }
  }

  // A disabled control does not move within the range it still holds: after a failed check
  // ended the game.
  StartOn(game, Numbered(45));
  // Ending the game disables the control but keeps Max at 45 - 20 = 25.
  game.EndGameAfterFailedCheck({"", "Внимание!", {}}, {"", "испорчен", {}});
  ASSERT_FALSE(game.Controls.UpDown1.Enabled);
  ASSERT_EQ(game.Controls.UpDown1.Max, 25);
  const GameSnapshot ended(game);
  const int boards = link.BoardsShown;
  EXPECT_FALSE(game.UpDown1ArrowClick(Arrow::Down));
  EXPECT_FALSE(game.UpDown1ArrowClick(Arrow::Up));
  EXPECT_EQ(GameSnapshot(game), ended);
  EXPECT_EQ(link.BoardsShown, boards);
}

TEST_F(BoardViewTest, EdgeRowsShowTheNearestDigitPerColumn) {
  SheetRows rows = Numbered(45);
  rows[0] = Rows({"123456789"})[0];
  rows[1] = Rows({"900000000"})[0];
  for (int row = 2; row < 10; ++row) {
    rows[row] = Rows({"000000001"})[0];
  }
  rows[9] = Rows({"000050002"})[0];
  for (int row = 30; row < 45; ++row) {
    rows[row] = Rows({"000000000"})[0];
  }
  rows[31] = Rows({"700000000"})[0];
  rows[44] = Rows({"080000000"})[0];
  StartOn(game, rows);
  game.TopRow = 10;
  GameInternals::ShowBoard(game);
  // The top edge searches upward from row 9. Column 1 finds row 1's 9, column 5 finds row 9's 5,
  // column 9 finds row 9's 2, and the other columns find row 0. The bottom edge finds row 31's 7
  // and row 44's 8, and nothing else.
  EXPECT_EQ(Captions(game.Controls.TopEdge), Split("923456782"));
  EXPECT_EQ(Captions(game.Controls.BottomEdge), Split("78......."));
  EXPECT_EQ(game.ViewCells[0], game.Sheet[10]);
}

TEST_F(BoardViewTest, RemovedRowsAtTheEndPullTheViewBack) {
  SheetRows rows = Numbered(30);
  rows[28] = Rows({"500000000"})[0];
  rows[29] = Rows({"500000000"})[0];
  StartOn(game, rows);
  while (game.UpDown1ArrowClick(Arrow::Down)) {
  }
  ASSERT_EQ(game.TopRow, 10);
  GameInternals::ChooseCell(game, {28, 1});
  GameInternals::ChooseCell(game, {29, 1});
  // Rows 28 and 29 hold only their 5s, so striking the pair empties both and they go. The view is
  // then pulled back to TopRow 27 - 19 = 8.
  EXPECT_EQ(game.LastRow(), 27);
  EXPECT_EQ(game.TopRow, 8);
  EXPECT_EQ(game.ViewCells[0], game.Sheet[8]) << "the second repaint brings the grid along";
  EXPECT_EQ(game.ViewCells[19], game.Sheet[27]);
  EXPECT_EQ(game.Controls.UpDown1.Position, 0);
}

TEST_F(BoardViewTest, WithLiveOffOnlyViewCellsChange) {
  StartOn(game, Numbered(25));
  const ControlState controls = game.Controls;
  const int boards = link.BoardsShown;
  // With Live off, ShowBoard refills ViewCells but leaves the controls and the link untouched.
  game.Live = false;
  game.TopRow = 7;
  GameInternals::ShowBoard(game);
  EXPECT_EQ(game.ViewCells[0], game.Sheet[7]);
  EXPECT_EQ(game.Controls, controls);
  EXPECT_EQ(link.BoardsShown, boards);
}

TEST_F(BoardViewTest, ScrollingKeepsTheChosenCell) {
  StartOn(game, Numbered(25));
  game.Button11Enter(2, 3);
  // Window row 2 at TopRow 0 is sheet row 1.
  ASSERT_EQ(game.FirstCell, (CellRef{1, 3}));
  // Scrolling keeps the chosen cell in sheet terms, not window terms.
  game.UpDown1ArrowClick(Arrow::Down);
  EXPECT_TRUE(game.FirstChosen);
  EXPECT_EQ(game.FirstCell, (CellRef{1, 3}));
  // Sheet row 1 is now window row 1: its own button is the same cell, chosen again.
  game.Button11Enter(1, 3);
  EXPECT_TRUE(game.FirstChosen);
  EXPECT_EQ(game.Controls.Label2, "0");
}

}  // namespace
}  // namespace tsifrel
