// The board as one model: every displayed cell, grid and edge alike, with the sheet cell it
// stands for and how it looks, and the keyboard cursor's moves over the sheet.

#include <optional>

#include <gtest/gtest.h>

#include "GameInternals.h"
#include "RecordingLink.h"
#include "SheetNotation.h"
#include "StartOn.h"
#include "engine/BoardCells.h"
#include "engine/BoardCursor.h"

namespace tsifrel {
namespace {

// Rows whose cells all hold the row's number modulo 9 plus one, so that every row is known by
// its digit.
SheetRows Numbered(int count) {
  SheetRows rows(static_cast<std::size_t>(count));
  for (int row = 0; row < count; ++row) {
    rows[static_cast<std::size_t>(row)].fill(static_cast<Cell>(row % 9 + 1));
  }
  return rows;
}

class BoardCellsTest : public ::testing::Test {
 protected:
  RecordingLink link;
  Game game{link};

  void ShowFrom(std::int32_t topRow) {
    game.TopRow = topRow;
    GameInternals::ShowBoard(game);
  }
};

struct CellCase {
  const char* name;
  int boardRow;
  int col;
  BoardCell expected;
};

// A sheet of 30 rows in view from row 5: rows 5 to 24 in the grid, column 1 struck from row 0
// to row 4 but for row 2, column 2 struck everywhere below the view, the last row's column 9
// struck.
class BoardCellsOfALongSheet : public BoardCellsTest,
                               public ::testing::WithParamInterface<CellCase> {};

TEST_P(BoardCellsOfALongSheet, StandForTheirSheetCells) {
  SheetRows rows = Numbered(30);
  for (const int row : {0, 1, 3, 4}) {
    rows[static_cast<std::size_t>(row)][0] = 0;
  }
  for (int row = 25; row < 30; ++row) {
    rows[static_cast<std::size_t>(row)][1] = 0;
  }
  rows[29][8] = 0;
  rows[10][3] = 0;
  StartOn(game, rows);
  ShowFrom(5);
  const CellCase c = GetParam();
  EXPECT_EQ(BoardCellAt(game, c.boardRow, c.col), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BoardCellsOfALongSheet,
    ::testing::Values(
        CellCase{"grid_first", 1, 1, {false, {5, 1}, 6, CellLook::Digit, false}},
        CellCase{"grid_last", 20, 9, {false, {24, 9}, 7, CellLook::Digit, false}},
        CellCase{"grid_struck", 6, 4, {false, {10, 4}, 0, CellLook::Struck, false}},
        CellCase{"top_edge_nearest", 0, 2, {true, {4, 2}, 5, CellLook::Digit, false}},
        CellCase{"top_edge_past_struck", 0, 1, {true, {2, 1}, 3, CellLook::Digit, false}},
        CellCase{"bottom_edge_nearest", 21, 1, {true, {25, 1}, 8, CellLook::Digit, false}},
        CellCase{"bottom_edge_none", 21, 2, {true, {-1, 2}, 0, CellLook::NoDigit, false}}),
    [](const auto& info) { return std::string(info.param.name); });

// The top edge shows row 0 as soon as the view starts at row 1; the last row's struck cells are
// struck, and only the rows past it are past the end.
TEST_F(BoardCellsTest, TheEdgesAndTheEndOfTheSheet) {
  SheetRows rows = Numbered(21);
  rows[20] = Rows({"000000012"})[0];
  StartOn(game, rows);
  ShowFrom(1);
  EXPECT_EQ(BoardCellAt(game, TopEdgeBoardRow, 3),
            (BoardCell{true, {0, 3}, 1, CellLook::Digit, false}));
  EXPECT_EQ(BoardCellAt(game, 20, 1), (BoardCell{false, {20, 1}, 0, CellLook::Struck, false}));
  EXPECT_EQ(BoardCellAt(game, 20, 9), (BoardCell{false, {20, 9}, 2, CellLook::Digit, false}));
  EXPECT_EQ(BoardCellAt(game, BottomEdgeBoardRow, 1).Look, CellLook::NoDigit);

  StartOn(game, Rows({"123456789", "120000000"}));
  EXPECT_EQ(BoardCellAt(game, 2, 3), (BoardCell{false, {1, 3}, 0, CellLook::Struck, false}));
  EXPECT_EQ(BoardCellAt(game, 3, 1), (BoardCell{false, {2, 1}, 0, CellLook::PastEnd, false}));
  EXPECT_EQ(BoardCellAt(game, TopEdgeBoardRow, 1).Look, CellLook::NoDigit);
  EXPECT_EQ(BoardCellAt(game, TopEdgeBoardRow, 1).Sheet.Row, -1);
}

// The pending first cell is marked wherever it is shown: in the grid, or in an edge row once
// the view has scrolled past it.
TEST_F(BoardCellsTest, ThePendingCellIsMarkedWhereItIsShown) {
  StartOn(game, Numbered(40));
  ShowFrom(10);
  game.Button11Enter(1, 4);
  EXPECT_TRUE(BoardCellAt(game, 1, 4).Pending);
  EXPECT_FALSE(BoardCellAt(game, 1, 5).Pending);
  EXPECT_FALSE(BoardCellAt(game, 2, 4).Pending);
  ASSERT_TRUE(game.UpDown1ArrowClick(Arrow::Down));
  EXPECT_EQ(BoardCellAt(game, TopEdgeBoardRow, 4),
            (BoardCell{true, {10, 4}, 2, CellLook::Digit, true}));
  EXPECT_FALSE(BoardCellAt(game, 1, 4).Pending);
  EXPECT_EQ(BoardRowOf(game, 10), TopEdgeBoardRow);
  EXPECT_EQ(BoardRowOf(game, 11), 1);
  EXPECT_EQ(BoardRowOf(game, 30), 20);
  EXPECT_EQ(BoardRowOf(game, 31), BottomEdgeBoardRow);
}

// An edge button chooses the very cell the model says it shows, and the search behind both ran
// once, when the edge row was filled: a sheet changed afterwards does not move it.
TEST_F(BoardCellsTest, AnEdgeButtonChoosesTheCellItShows) {
  SheetRows rows = Numbered(40);
  for (int row = 0; row < 9; ++row) {
    rows[static_cast<std::size_t>(row)][6] = 0;
  }
  StartOn(game, rows);
  ShowFrom(15);
  for (const int boardRow : {TopEdgeBoardRow, BottomEdgeBoardRow}) {
    for (int col = 1; col <= ColumnCount; ++col) {
      const BoardCell shown = BoardCellAt(game, boardRow, col);
      game.FirstChosen = false;
      game.Button1Enter(boardRow == TopEdgeBoardRow ? EdgeRow::Top : EdgeRow::Bottom, col);
      EXPECT_TRUE(game.FirstChosen);
      EXPECT_EQ(game.FirstCell, shown.Sheet) << "board row " << boardRow << ", column " << col;
      EXPECT_EQ(game.At(game.FirstCell), shown.Digit);
    }
  }
  EXPECT_EQ(BoardCellAt(game, TopEdgeBoardRow, 7).Sheet, (CellRef{14, 7}));
}

struct MoveCase {
  const char* name;
  CellRef from;
  CursorMove move;
  std::int32_t lastRow;
  CellRef to;
};

class CursorMoves : public ::testing::TestWithParam<MoveCase> {};

TEST_P(CursorMoves, StayOnTheSheet) {
  const MoveCase c = GetParam();
  EXPECT_EQ(MovedCursor(c.from, c.move, c.lastRow), c.to);
}

using M = CursorMove;
INSTANTIATE_TEST_SUITE_P(
    Table, CursorMoves,
    ::testing::Values(MoveCase{"right", {3, 4}, M::Right, 10, {3, 5}},
                      MoveCase{"right_at_column_9", {3, 9}, M::Right, 10, {3, 9}},
                      MoveCase{"left", {3, 4}, M::Left, 10, {3, 3}},
                      MoveCase{"left_at_column_1", {3, 1}, M::Left, 10, {3, 1}},
                      MoveCase{"up", {3, 4}, M::Up, 10, {2, 4}},
                      MoveCase{"up_at_row_0", {0, 4}, M::Up, 10, {0, 4}},
                      MoveCase{"down", {3, 4}, M::Down, 10, {4, 4}},
                      MoveCase{"down_at_the_last_row", {10, 4}, M::Down, 10, {10, 4}},
                      MoveCase{"home", {3, 4}, M::RowStart, 10, {3, 1}},
                      MoveCase{"end", {3, 4}, M::RowEnd, 10, {3, 9}},
                      MoveCase{"ctrl_home", {999, 4}, M::SheetStart, 1000, {0, 4}},
                      MoveCase{"ctrl_end", {3, 4}, M::SheetEnd, 1000, {1000, 4}},
                      MoveCase{"page_up", {30, 2}, M::PageUp, 100, {10, 2}},
                      MoveCase{"page_up_near_the_start", {7, 2}, M::PageUp, 100, {0, 2}},
                      MoveCase{"page_down", {30, 2}, M::PageDown, 100, {50, 2}},
                      MoveCase{"page_down_near_the_end", {90, 2}, M::PageDown, 100, {100, 2}},
                      MoveCase{"one_row_sheet", {0, 5}, M::PageDown, 0, {0, 5}},
                      MoveCase{
                          "largest_sheet", {0, 1}, M::SheetEnd, MaxRows - 1, {MaxRows - 1, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

struct JumpCase {
  const char* name;
  CellRef from;
  DigitJump jump;
  std::optional<CellRef> to;
};

class DigitJumps : public ::testing::TestWithParam<JumpCase> {};

// The jumps to the next and previous standing digit in reading order, past struck cells and row
// ends, and to the nearest below and above in the column, past struck cells.
TEST_P(DigitJumps, SkipStruckCells) {
  const JumpCase c = GetParam();
  const SheetRows sheet = Rows({"100000002", "000300000", "100000045", "000300000"});
  EXPECT_EQ(JumpedCursor(sheet, c.from, c.jump), c.to);
}

using J = DigitJump;
INSTANTIATE_TEST_SUITE_P(
    Table, DigitJumps,
    ::testing::Values(JumpCase{"next_in_the_row", {0, 1}, J::Next, CellRef{0, 9}},
                      JumpCase{"next_across_the_row_end", {0, 9}, J::Next, CellRef{1, 4}},
                      JumpCase{"next_from_a_struck_cell", {1, 1}, J::Next, CellRef{1, 4}},
                      JumpCase{"next_past_a_struck_row_part", {1, 4}, J::Next, CellRef{2, 1}},
                      JumpCase{"none_after_the_last", {3, 4}, J::Next, std::nullopt},
                      JumpCase{"previous_across_the_row_start", {1, 4}, J::Previous, CellRef{0, 9}},
                      JumpCase{"previous_from_a_struck_cell", {2, 3}, J::Previous, CellRef{2, 1}},
                      JumpCase{"none_before_the_first", {0, 1}, J::Previous, std::nullopt},
                      JumpCase{"below_past_a_struck_cell", {0, 1}, J::Below, CellRef{2, 1}},
                      JumpCase{"below_from_a_struck_cell", {0, 4}, J::Below, CellRef{1, 4}},
                      JumpCase{"below_past_the_rest", {1, 4}, J::Below, CellRef{3, 4}},
                      JumpCase{"none_below", {2, 1}, J::Below, std::nullopt},
                      JumpCase{"above_past_struck_cells", {3, 4}, J::Above, CellRef{1, 4}},
                      JumpCase{"above_past_a_struck_cell", {2, 9}, J::Above, CellRef{0, 9}},
                      JumpCase{"none_above", {1, 4}, J::Above, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// The cells of the last row behind LastRowFill were never written: they are past the end, not
// struck; a struck cell before them is struck. Once a move has removed the row that was last,
// the row that became last was written whole.
TEST_F(BoardCellsTest, CellsNeverWrittenArePastTheEnd) {
  StartOn(game, Rows({"123456789", "102000000"}), 4);
  EXPECT_EQ(BoardCellAt(game, 2, 2).Look, CellLook::Struck);
  EXPECT_EQ(BoardCellAt(game, 2, 4).Look, CellLook::Struck);
  EXPECT_EQ(BoardCellAt(game, 2, 5).Look, CellLook::PastEnd);
  EXPECT_EQ(BoardCellAt(game, 2, 9).Look, CellLook::PastEnd);
  EXPECT_TRUE(IsWritten(game, {1, 4}));
  EXPECT_FALSE(IsWritten(game, {1, 5}));
  EXPECT_FALSE(IsWritten(game, {2, 1}));
  EXPECT_TRUE(IsWritten(game, {0, 9}));

  game.TailRemoved = true;
  EXPECT_EQ(BoardCellAt(game, 2, 5).Look, CellLook::Struck);
  EXPECT_TRUE(IsWritten(game, {1, 9}));
}

TEST(CursorInView, ComesToTheNearestRowInView) {
  EXPECT_EQ(CursorInView({5, 3}, 0, 40), (CellRef{5, 3}));
  EXPECT_EQ(CursorInView({2, 3}, 10, 40), (CellRef{10, 3}));
  EXPECT_EQ(CursorInView({35, 3}, 10, 40), (CellRef{29, 3}));
  EXPECT_EQ(CursorInView({7, 9}, 0, 3), (CellRef{3, 9}));
}

// The view follows a row as clicks on the arrows would bring it: the least scroll, the same
// TopRow, position and edge rows as that many clicks.
TEST_F(BoardCellsTest, ShowingARowScrollsAsTheArrowsDo) {
  struct Case {
    std::int32_t topRow;
    std::int32_t row;
    bool scrolls;
    std::int32_t topRowAfter;
  };
  RecordingLink otherLink;
  Game clicked{otherLink};
  for (const Case c : {Case{10, 9, true, 9}, Case{10, 30, true, 11}, Case{10, 10, false, 10},
                       Case{10, 29, false, 10}, Case{20, 0, true, 0}, Case{0, 39, true, 20}}) {
    StartOn(game, Numbered(40));
    ShowFrom(c.topRow);
    StartOn(clicked, Numbered(40));
    clicked.TopRow = c.topRow;
    GameInternals::ShowBoard(clicked);
    EXPECT_EQ(game.ShowSheetRow(c.row), c.scrolls) << c.row;
    EXPECT_EQ(game.TopRow, c.topRowAfter) << c.row;
    while (clicked.TopRow != c.topRowAfter) {
      ASSERT_TRUE(
          clicked.UpDown1ArrowClick(clicked.TopRow > c.topRowAfter ? Arrow::Up : Arrow::Down));
    }
    EXPECT_EQ(game.Controls, clicked.Controls) << c.row;
    EXPECT_EQ(game.ViewCells, clicked.ViewCells) << c.row;
  }
  StartOn(game, Numbered(20));
  EXPECT_FALSE(game.ShowSheetRow(19)) << "a sheet that fits the view does not scroll";
}

}  // namespace
}  // namespace tsifrel
