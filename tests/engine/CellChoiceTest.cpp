#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameInternals.h"
#include "RecordingLink.h"
#include "SheetNotation.h"
#include "StartOn.h"

namespace tsifrel {
namespace {

class CellChoiceTest : public ::testing::Test {
 protected:
  RecordingLink link;
  Game game{link};
};

TEST_F(CellChoiceTest, GridButtonsStandForTheirWindowRowAndColumn) {
  SheetRows rows(30, SheetRow{1, 2, 3, 4, 5, 6, 7, 8, 9});
  StartOn(game, rows);
  struct Case {
    std::int32_t topRow;
    std::int32_t windowRow;
    std::int32_t col;
    CellRef cell;
  };
  for (const Case c : {Case{0, 10, 1, {9, 1}}, Case{0, 20, 9, {19, 9}}, Case{5, 10, 1, {14, 1}},
                       Case{0, 1, 1, {0, 1}}}) {
    game.TopRow = c.topRow;
    GameInternals::ShowBoard(game);
    game.FirstChosen = false;
    game.Button11Enter(c.windowRow, c.col);
    EXPECT_TRUE(game.FirstChosen);
    EXPECT_EQ(game.FirstCell, c.cell) << "window row " << c.windowRow << ", TopRow " << c.topRow;
  }
}

TEST_F(CellChoiceTest, EdgeButtonsChooseTheCellTheyShow) {
  SheetRows rows(40, SheetRow{1, 2, 3, 4, 5, 6, 7, 8, 9});
  rows[3] = Rows({"300000000"})[0];
  for (int row = 4; row < 15; ++row) {
    rows[row][0] = 0;
  }
  rows[35] = Rows({"000070000"})[0];
  for (int row = 30; row < 35; ++row) {
    rows[row][4] = 0;
  }
  rows[15][0] = 7;
  rows[29][4] = 3;
  const auto start = [&] {
    StartOn(game, rows);
    game.TopRow = 15;
    GameInternals::ShowBoard(game);
    ASSERT_EQ(game.Controls.TopEdge[0].Digit, 3);
    ASSERT_EQ(game.Controls.BottomEdge[4].Digit, 7);
  };

  // A first cell in the grid (sheet row 15), the second through the top edge (sheet row 3):
  // 7 and 3 with only struck cells between them in column 1.
  start();
  game.Button11Enter(1, 1);
  game.Button1Enter(EdgeRow::Top, 1);
  EXPECT_EQ(game.Controls.Label2, "1");
  ASSERT_EQ(game.History.size(), 1U);
  EXPECT_EQ(game.History[0].SecondRow, 3);

  // The bottom edge button twice chooses its cell twice, which keeps it chosen; then the 3 in
  // sheet row 29 (window row 15) completes the pair.
  start();
  game.Button1Enter(EdgeRow::Bottom, 5);
  game.Button1Enter(EdgeRow::Bottom, 5);
  EXPECT_TRUE(game.FirstChosen);
  EXPECT_EQ(game.FirstCell, (CellRef{35, 5}));
  EXPECT_EQ(game.Controls.Label2, "0");
  game.Button11Enter(15, 5);
  EXPECT_EQ(game.Controls.Label2, "1");
}

// Each column holds its digits at the bounds of the searches: row 0, the rows just above and
// just below the view, the view's first and last rows, and the last row. For every TopRow, an
// edge button that shows a digit chooses the nearest standing cell of its column outside the
// view on its side, found here row by row.
TEST_F(CellChoiceTest, EdgeButtonsFindTheirCellsAtTheBoundsOfTheirSearch) {
  constexpr std::int32_t RowCount = 50;
  SheetRows rows(RowCount);
  // Rows 14 and 35 are just outside a view from row 15, rows 15 and 34 its first and last.
  const std::array<std::vector<std::int32_t>, ColumnCount> rowsWithADigit{
      {{0},
       {RowCount - 1},
       {0, RowCount - 1},
       {14, 15},
       {34, 35},
       {15, 34},
       {0, 14, 35, RowCount - 1},
       {1, RowCount - 2},
       {}}};
  for (int col = 0; col < ColumnCount; ++col) {
    for (const std::int32_t row : rowsWithADigit[col]) {
      rows[row][col] = static_cast<Cell>(col + 1);
    }
  }
  StartOn(game, rows);
  const auto nearest = [&](std::int32_t from, std::int32_t to, int col) {
    const std::int32_t step = from <= to ? 1 : -1;
    for (std::int32_t row = from; row >= 0 && row < RowCount && row != to + step; row += step) {
      if (rows[row][col - 1] != 0) {
        return row;
      }
    }
    return -1;
  };
  for (std::int32_t topRow = 0; topRow <= RowCount - ViewRowCount; ++topRow) {
    game.TopRow = topRow;
    GameInternals::ShowBoard(game);
    ASSERT_EQ(game.TopRow, topRow);
    for (const EdgeRow edge : {EdgeRow::Top, EdgeRow::Bottom}) {
      const bool top = edge == EdgeRow::Top;
      const auto& buttons = top ? game.Controls.TopEdge : game.Controls.BottomEdge;
      for (std::int32_t col = 1; col <= ColumnCount; ++col) {
        const std::int32_t expected =
            top ? nearest(topRow - 1, 0, col) : nearest(topRow + ViewRowCount, RowCount - 1, col);
        const std::string where = std::string(top ? "top" : "bottom") + " edge, column " +
                                  std::to_string(col) + ", TopRow " + std::to_string(topRow);
        const EdgeButton& button = buttons[col - 1];
        EXPECT_EQ(button.Enabled, expected >= 0) << where;
        if (expected < 0) {
          EXPECT_EQ(button.Digit, 0) << where;
          continue;
        }
        EXPECT_EQ(button.Digit, col) << where;
        game.FirstChosen = false;
        game.Button1Enter(edge, col);
        EXPECT_TRUE(game.FirstChosen) << where;
        EXPECT_EQ(game.FirstCell, (CellRef{expected, col})) << where;
      }
    }
  }
}

TEST_F(CellChoiceTest, NothingIsChosenWithoutAGameInProgress) {
  game.FormActivate();
  game.Button11Enter(1, 1);
  game.Button1Enter(EdgeRow::Top, 1);
  game.Button1Enter(EdgeRow::Bottom, 9);
  EXPECT_FALSE(game.FirstChosen);
  EXPECT_EQ(game.Controls.Panel5, "");
}

TEST_F(CellChoiceTest, ButtonsThatNoLongerShowADigitChooseNothing) {
  StartOn(game, Rows({"023456789", "123456789"}));
  game.Button11Enter(1, 1);
  game.Button11Enter(3, 1);
  game.Button1Enter(EdgeRow::Top, 1);
  EXPECT_FALSE(game.FirstChosen);
}

}  // namespace
}  // namespace tsifrel
