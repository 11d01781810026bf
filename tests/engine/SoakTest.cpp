/*
 * Drives a Game through thousands of seeded random window actions and checks after each one that
 * the sheet, counters, history, view, scroll range and edge buttons still agree. Soak owns a
 * Mersenne Twister, a RecordingLink and the Game, and feeds the generator into the game's
 * TimeOfDaySeed, so one seed always replays the same run. Run alternates a random action with
 * CheckInvariants, and every 4000 actions it pushes the sheet up to the row cap. On sheets of at
 * most 40 rows, undo and hints are also compared with slower oracles: ReplayUndo on a copy,
 * AllPairsSearch, and a replay of the whole history from the base position.
 */
#include <random>

#include <gtest/gtest.h>

#include "AllPairsSearch.h"
#include "GameInternals.h"
#include "GameSnapshot.h"
#include "RandomPlay.h"
#include "RecordingLink.h"
#include "SheetNotation.h"

namespace tsifrel {
namespace {

// The nearest digit of each column among the given rows, searched the slow way.
std::array<EdgeButton, 9> NearestDigits(const SheetRows& sheet, std::int32_t from, std::int32_t to,
                                        std::int32_t step) {
  std::array<EdgeButton, 9> edge;
  for (int col = 0; col < ColumnCount; ++col) {
    edge[col] = {.Digit = 0, .Enabled = false, .SheetRow = -1};
    // The walk covers rows from `from` to `to` inclusive, moving by step. With from 0, to -1 and
    // step 1, the stop value is 0, so no row is read and every column stays disabled with SheetRow
    // -1.
    for (std::int32_t row = from; row != to + step; row += step) {
      if (sheet[row][col] != 0) {
        edge[col] = {.Digit = sheet[row][col], .Enabled = true, .SheetRow = row};
        break;
      }
    }
  }
  return edge;
}

class Soak {
 public:
  // Seed_ is kept only to name the run in failure messages.
  explicit Soak(std::uint32_t seed) : Seed_(seed), Random_(seed) {
    // The lambda captures this, so the Soak must stay where it was built for as long as the game
    // draws seeds.
    Game_.TimeOfDaySeed = [this] { return static_cast<std::uint32_t>(Random_()); };
    Game_.FormActivate();
  }

  void Run(int actions) {
    for (Action_ = 0; Action_ < actions; ++Action_) {
      RandomAction();
      CheckInvariants();
      // An ASSERT failure only ends the helper that raised it, so the run is stopped here rather
      // than acting on a broken state.
      if (::testing::Test::HasFatalFailure()) {
        return;
      }
      // This fires after actions 3999 and 7999, so an 8000-action run grows to the cap twice.
      if (Action_ % 4000 == 3999) {
        GrowToTheCap();
      }
    }
  }

 private:
  // n must be above zero. The result is the generator's output modulo n.
  std::uint32_t Pick(std::uint32_t n) { return static_cast<std::uint32_t>(Random_() % n); }

  std::string Where() const {
    return "seed " + std::to_string(Seed_) + ", action " + std::to_string(Action_) + " (" + Last_ +
           ")";
  }

  // The oracle checks run only while the sheet has 40 rows or fewer.
  bool Small() const { return Game_.Sheet.size() <= 40; }

  void RandomAction() {
    // The rolls split as 3% level or new game, 37% grid button, 5% edge button, 25% passing pair,
    // 4% rewrite, 12% undo, 3% hint and 11% scrolling. Whenever no game is in progress, the action
    // is always a restart.
    const std::uint32_t roll = Pick(100);
    if (roll < 3 || !Game_.GameInProgress()) {
      if (Pick(2) == 0) {
        Last_ = "level item";
        Game_.LevelItemClick(static_cast<std::int32_t>(1 + Pick(MaxLevel)));
      } else {
        Last_ = "new game";
        Game_.N2Click();
      }
    } else if (roll < 40) {
      Last_ = "grid button";
      Game_.Button11Enter(static_cast<std::int32_t>(1 + Pick(ViewRowCount)),
                          static_cast<std::int32_t>(1 + Pick(ColumnCount)));
    } else if (roll < 45) {
      Last_ = "edge button";
      const auto& edge = Pick(2) == 0 ? Game_.Controls.TopEdge : Game_.Controls.BottomEdge;
      const std::uint32_t col = Pick(ColumnCount);
      if (edge[col].Enabled) {
        // The edge that was picked is identified by comparing addresses.
        Game_.Button1Enter(&edge == &Game_.Controls.TopEdge ? EdgeRow::Top : EdgeRow::Bottom,
                           static_cast<std::int32_t>(col + 1));
      }
    } else if (roll < 70) {
      Last_ = "passing pair";
      StrikeAPassingPair();
    } else if (roll < 74) {
      Last_ = "rewrite";
      Game_.Button221Enter();
    } else if (roll < 86) {
      Last_ = "undo";
      Undo();
    } else if (roll < 89) {
      Last_ = "hint";
      Hint();
    } else {
      Last_ = "scroll";
      for (std::uint32_t steps = 1 + Pick(5); steps > 0; --steps) {
        Game_.UpDown1ArrowClick(Pick(2) == 0 ? Arrow::Up : Arrow::Down);
      }
    }
  }

  // Tries a few random cells for one with a partner among its nearest standing neighbours.
  void StrikeAPassingPair() {
    // After 20 misses nothing is struck, and the action is simply empty.
    for (int attempt = 0; attempt < 20; ++attempt) {
      const CellRef a{
          static_cast<std::int32_t>(Pick(static_cast<std::uint32_t>(Game_.Sheet.size()))),
          static_cast<std::int32_t>(1 + Pick(ColumnCount))};
      if (Game_.At(a) == 0) {
        continue;
      }
      // The partner is searched for in a's row and up to three rows below it, capped at the last
      // row. Every column is tried, including those left of a.
      for (std::int32_t row = a.Row; row <= std::min(a.Row + 3, Game_.LastRow()); ++row) {
        for (std::int32_t col = 1; col <= ColumnCount; ++col) {
          const CellRef b{row, col};
          if (!(b == a) && Game_.At(b) != 0 && PairPasses(Game_.Sheet, a, b)) {
            // Clearing FirstChosen makes the next two calls act as the first and second choice,
            // whatever was chosen before.
            Game_.FirstChosen = false;
            GameInternals::ChooseCell(Game_, a);
            GameInternals::ChooseCell(Game_, b);
            return;
          }
        }
      }
    }
  }

  // The window runs undo only while BitBtn1 holds the focus, which it mostly does.
  void Undo() {
    // Undo runs on nine rolls in ten.
    const bool focus = Pick(10) != 0;
    if (!focus) {
      return;
    }
    if (Small() && !Game_.History.empty()) {
      // The oracle takes the literal undo path on a copy, and the real undo must match it in every
      // snapshotted field.
      Game oracle = Game_;
      ReplayUndo(oracle);
      Game_.BitBtn1Enter();
      EXPECT_EQ(GameSnapshot(Game_), GameSnapshot(oracle)) << Where();
    } else {
      Game_.BitBtn1Enter();
    }
  }

  void Hint() {
    const std::size_t messages = Link_.Messages.size();
    const std::int32_t hints = Game_.HintsGiven;
    Game_.N7Click();
    // A hint always produces exactly one message. Without that, the text read below would belong
    // to an earlier message.
    ASSERT_EQ(Link_.Messages.size(), messages + 1) << Where();
    if (Small()) {
      Game copy = Game_;
      const HintResult oracle = AllPairsSearch(copy);
      // HintsGiven rises by one only when the exhaustive search finds at least one pair.
      EXPECT_EQ(Game_.HintsGiven, hints + (oracle.Count > 0 ? 1 : 0)) << Where();
      const std::string& text = Link_.Messages.back().Text;
      // The message must be this fixed text exactly when the search finds no pair.
      EXPECT_EQ(text == "Совпадений нет!", oracle.Count == 0) << Where();
    }
    EXPECT_FALSE(Game_.FirstChosen);
  }

  // Rewrites until the cap refuses one, then plays a little on the long sheet.
  void GrowToTheCap() {
    Last_ = "growing to the cap";
    // Rewriting continues until a message appears. The ASSERT inside the loop requires each
    // rewrite to either grow the sheet or produce a message, so the loop cannot spin without
    // progress.
    Game_.LevelItemClick(5);
    const std::size_t messages = Link_.Messages.size();
    while (Link_.Messages.size() == messages) {
      const SheetRows::size_type rows = Game_.Sheet.size();
      Game_.Button221Enter();
      CheckInvariants();
      ASSERT_TRUE(Game_.Sheet.size() > rows || Link_.Messages.size() > messages) << Where();
    }
    // The cap's refusal arrives with this caption.
    EXPECT_EQ(Link_.Messages.back().Caption, "Внимание!");
    EXPECT_LE(Game_.Sheet.size(), static_cast<std::size_t>(MaxRows));
    // size * 2 > MaxRows / 2 requires the sheet to have passed roughly a quarter of the cap.
    EXPECT_GT(Game_.Sheet.size() * 2, static_cast<std::size_t>(MaxRows) / 2);
    // Thirty mixed actions then exercise striking, undo, scrolling and the grid on the long sheet.
    for (int i = 0; i < 30; ++i) {
      const std::uint32_t roll = Pick(4);
      if (roll == 0) {
        StrikeAPassingPair();
      } else if (roll == 1) {
        Game_.BitBtn1Enter();
      } else if (roll == 2) {
        Game_.UpDown1ArrowClick(Pick(2) == 0 ? Arrow::Up : Arrow::Down);
      } else {
        Game_.Button11Enter(static_cast<std::int32_t>(1 + Pick(ViewRowCount)),
                            static_cast<std::int32_t>(1 + Pick(ColumnCount)));
      }
    }
    CheckInvariants();
    // A new game returns the run to short sheets, where the oracles apply again.
    Game_.N2Click();
  }

  void CheckInvariants() {
    const Game& g = Game_;
    const ControlState& c = g.Controls;
    ASSERT_LE(g.Sheet.size(), static_cast<std::size_t>(MaxRows)) << Where();
    for (const SheetRow& row : g.Sheet) {
      for (const Cell cell : row) {
        // Every cell must hold 0 for struck, or a digit up to 9.
        ASSERT_LE(cell, 9) << Where();
      }
    }
    // While a game is running, the sheet is non-empty, panel 6 is hidden, and both Live and
    // Applying are set. When panel 6 shows, the sheet is empty and undo and scrolling are
    // disabled.
    if (g.GameInProgress()) {
      ASSERT_FALSE(g.Sheet.empty()) << Where();
      EXPECT_FALSE(c.Panel6Visible) << Where();
      EXPECT_TRUE(g.Live && g.Applying) << Where();
    } else if (c.Panel6Visible) {
      EXPECT_TRUE(g.Sheet.empty()) << Where();
      EXPECT_FALSE(c.BitBtn1Enabled || c.UpDown1.Enabled) << Where();
    }
    EXPECT_GE(g.LastRowFill, 1) << Where();
    EXPECT_LE(g.LastRowFill, 9) << Where();
    // The undo button is enabled exactly when there is a move to undo.
    EXPECT_EQ(c.BitBtn1Enabled, !g.History.empty()) << Where();

    // The counters agree with the moves since the base position.
    std::int32_t removed = 0;
    // Each move removes zero, one or two rows.
    for (const MoveRecord& move : g.History) {
      removed += (move.FirstRowRemoved ? 1 : 0) + (move.SecondRowRemoved ? 1 : 0);
    }
    // Each recorded move struck exactly one pair, so the pair count is the base count plus the
    // history length.
    EXPECT_EQ(g.PairsStruck(),
              g.BasePosition.PairsStruck + static_cast<std::int32_t>(g.History.size()))
        << Where();
    EXPECT_EQ(g.RowsRemoved(), g.BasePosition.RowsRemoved + removed) << Where();
    EXPECT_EQ(g.BasePosition.RowCount, static_cast<std::int32_t>(g.BasePosition.Rows.size()));
    // The hint button stays enabled up to 5 * Level hints. At level 2, for example, it is still on
    // after 10 hints and turns off at 11.
    EXPECT_EQ(c.N7Enabled, g.HintsGiven <= 5 * g.Level) << Where();

    // A pending first choice must lie inside the sheet, be unstruck, and be shown in Panel5.
    if (g.FirstChosen) {
      ASSERT_LE(g.FirstCell.Row, g.LastRow()) << Where();
      EXPECT_NE(g.At(g.FirstCell), 0) << Where();
      EXPECT_EQ(c.Panel5, std::to_string(g.At(g.FirstCell))) << Where();
    }

    // The view, the scroll range and the edge rows agree with the sheet.
    const std::int32_t max = g.LastRow() - (ViewRowCount - 1);
    EXPECT_EQ(c.UpDown1.Max, max) << Where();
    EXPECT_GE(g.TopRow, 0) << Where();
    EXPECT_LE(g.TopRow, std::max(max, 0)) << Where();
    if (max >= 0) {
      // Position counts down as TopRow rises: it equals max at the top and 0 at the bottom.
      EXPECT_EQ(c.UpDown1.Position, max - g.TopRow) << Where();
    }
    if (g.GameInProgress()) {
      // Scrolling is enabled only when there are at least two top rows to choose from.
      EXPECT_EQ(c.UpDown1.Enabled, max >= 1) << Where();
    }
    for (std::int32_t row = 0; row < ViewRowCount; ++row) {
      const std::int32_t sheetRow = g.TopRow + row;
      // View rows past the last sheet row must be empty rows.
      ASSERT_EQ(g.ViewCells[row], sheetRow <= g.LastRow() ? g.Sheet[sheetRow] : SheetRow{})
          << Where();
    }
    // An empty range yields the all-disabled edge.
    const std::array<EdgeButton, 9> none = NearestDigits(g.Sheet, 0, -1, 1);
    if (max >= 1) {
      // The top edge shows, for each column, the nearest digit above the view, searching upward
      // from TopRow - 1 to row 0. The bottom edge searches downward from the row under the view to
      // the last row.
      EXPECT_EQ(c.TopEdge, g.TopRow > 0 ? NearestDigits(g.Sheet, g.TopRow - 1, 0, -1) : none)
          << Where();
      EXPECT_EQ(c.BottomEdge, g.TopRow + ViewRowCount <= g.LastRow()
                                  ? NearestDigits(g.Sheet, g.TopRow + ViewRowCount, g.LastRow(), 1)
                                  : none)
          << Where();
    } else if (g.GameInProgress()) {
      EXPECT_EQ(c.TopEdge, none) << Where();
      EXPECT_EQ(c.BottomEdge, none) << Where();
    }

    // Replaying the recorded moves from the base position gives the sheet.
    if (Small() && Action_ % 10 == 0 && !g.History.empty()) {
      Game replay = g;
      RestoreBasePosition(replay);
      replay.Live = false;
      for (const MoveRecord& move : g.History) {
        replay.FirstCell = {move.FirstRow, move.FirstCol};
        replay.SecondCell = {move.SecondRow, move.SecondCol};
        GameInternals::TryPair(replay);
      }
      EXPECT_EQ(replay.Sheet, g.Sheet) << Where();
    }
  }

  std::uint32_t Seed_;
  std::mt19937 Random_;
  RecordingLink Link_;
  Game Game_{Link_};
  int Action_ = 0;
  std::string Last_;
};

// There are three seeds of 8000 actions each, and the test stops at the first fatal failure.
TEST(SoakTest, ThousandsOfRandomActionsKeepTheGameConsistent) {
  for (const std::uint32_t seed : {1U, 2U, 3U}) {
    Soak soak(seed);
    soak.Run(8000);
    if (::testing::Test::HasFatalFailure()) {
      return;
    }
  }
}

}  // namespace
}  // namespace tsifrel
