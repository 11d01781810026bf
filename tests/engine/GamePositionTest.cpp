#include <filesystem>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "GameInternals.h"
#include "RecordingLink.h"
#include "SheetNotation.h"
#include "StartOn.h"

namespace tsifrel {
namespace {

// A view is made from a position that stays, never from one about to go, whose view would look at
// freed memory (`GamePositionView v = game.CurrentPosition();`).
static_assert(std::is_constructible_v<GamePositionView, const GamePosition&>);
static_assert(std::is_constructible_v<GamePositionView, GamePosition&>);
static_assert(!std::is_constructible_v<GamePositionView, GamePosition>);
static_assert(!std::is_constructible_v<GamePositionView, const GamePosition&&>);
static_assert(!std::is_convertible_v<GamePosition, GamePositionView>);

TEST(GamePositionTest, GameCanHoldOnlyAPositionWhoseNumbersAgreeWithItsRows) {
  const GamePosition agreeing{.PairsStruck = "0",
                              .RowsRemoved = "0",
                              .LastRow = 1,
                              .LastRowFill = 9,
                              .Level = 5,
                              .Rows = Rows({"123456789", "123456789"})};
  EXPECT_TRUE(GameCanHold(agreeing));
  auto changed = [&](auto change) {
    GamePosition position = agreeing;
    change(position);
    return GameCanHold(position);
  };
  EXPECT_TRUE(changed([](GamePosition& p) { p.LastRowFill = 1; }));
  EXPECT_TRUE(changed([](GamePosition& p) { p.Level = 1; }));
  EXPECT_FALSE(changed([](GamePosition& p) { p.LastRow = 0; }));
  EXPECT_FALSE(changed([](GamePosition& p) { p.LastRow = 2; }));
  EXPECT_FALSE(changed([](GamePosition& p) { p.Rows.clear(); }));
  EXPECT_FALSE(changed([](GamePosition& p) { p.LastRowFill = 0; }));
  EXPECT_FALSE(changed([](GamePosition& p) { p.LastRowFill = 10; }));
  EXPECT_FALSE(changed([](GamePosition& p) { p.Level = 0; }));
  EXPECT_FALSE(changed([](GamePosition& p) { p.Level = 6; }));
}

// A position taken from one game and loaded into another, which had just been won, is the same
// position there, its last twenty rows in view and nothing to undo.
TEST(GamePositionTest, ALoadedPositionIsTheOneTakenWithNothingToUndo) {
  RecordingLink link;
  Game played{link};
  SheetRows rows(30, SheetRow{1, 2, 3, 4, 5, 6, 7, 8, 9});
  StartOn(played, rows, 4);
  played.Level = 3;
  GameInternals::ChooseCell(played, {0, 1});
  GameInternals::ChooseCell(played, {1, 1});
  const GamePosition taken = played.CurrentPosition();
  EXPECT_EQ(taken.LastRow, 29);
  EXPECT_EQ(taken.Rows, played.Sheet);

  Game game{link};
  StartOn(game, Rows({"550000000"}));
  GameInternals::ChooseCell(game, {0, 1});
  GameInternals::ChooseCell(game, {0, 2});
  ASSERT_TRUE(game.Controls.Panel6Visible);
  game.HintsGiven = 4;
  game.LoadPosition(taken);

  EXPECT_EQ(game.CurrentPosition(), taken);
  EXPECT_TRUE(game.GameInProgress());
  EXPECT_FALSE(game.Controls.Panel6Visible);
  EXPECT_EQ(game.Controls.CheckedLevelItem, 3);
  EXPECT_TRUE(game.History.empty());
  EXPECT_FALSE(game.Controls.BitBtn1Enabled);
  EXPECT_EQ(game.BasePosition.Rows, taken.Rows);
  EXPECT_EQ(game.BasePosition.PairsStruck, 1);
  EXPECT_EQ(game.TopRow, 10);
  EXPECT_EQ(game.ViewCells[19], taken.Rows[29]);
  EXPECT_EQ(game.Controls.UpDown1.Position, 0);
  EXPECT_EQ(game.HintsGiven, 4) << "hints given stay counted";
}

// Notes the controls as the game shows them at each message box.
class ControlsAtMessage final : public WindowLink {
 public:
  const Game* Watched = nullptr;
  std::vector<ControlState> Seen;

  void BoardShown() override {}
  void Message(const UiText&, const UiText&) override { Seen.push_back(Watched->Controls); }
  Answer Question(const UiText&, const UiText&) override { return Answer::No; }
  std::optional<std::filesystem::path> ChooseSaveFile(const std::filesystem::path&) override {
    return std::nullopt;
  }
  std::optional<std::filesystem::path> ChooseOpenFile(const std::filesystem::path&) override {
    return std::nullopt;
  }
};

// The player reads the message with the sheet and the counters already emptied and the game
// not yet ended; afterwards no game is in progress, and the board is left as it was.
TEST(GamePositionTest, AFailedCheckEmptiesTheGameThenTellsThePlayerThenEndsIt) {
  ControlsAtMessage link;
  Game game{link};
  link.Watched = &game;
  StartOn(game, SheetRows(25, SheetRow{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  GameInternals::ChooseCell(game, {0, 1});
  GameInternals::ChooseCell(game, {1, 1});
  const Game before = game;

  game.EndGameAfterFailedCheck({"", "Внимание!", {}}, {"", "испорчен", {}});

  ASSERT_EQ(link.Seen.size(), 1U);
  const ControlState& shown = link.Seen[0];
  EXPECT_EQ(shown.Label2, "");
  EXPECT_EQ(shown.Label4, "");
  EXPECT_TRUE(shown.Button221Enabled);
  EXPECT_TRUE(shown.BitBtn1Enabled);
  EXPECT_TRUE(shown.UpDown1.Enabled);

  EXPECT_TRUE(game.Sheet.empty());
  EXPECT_EQ(game.LastRowFill, 0);
  EXPECT_FALSE(game.GameInProgress());
  EXPECT_FALSE(game.Controls.BitBtn1Enabled);
  EXPECT_FALSE(game.Controls.UpDown1.Enabled);
  EXPECT_EQ(game.History, before.History);
  EXPECT_EQ(game.TopRow, before.TopRow);
  EXPECT_EQ(game.ViewCells, before.ViewCells);
  EXPECT_EQ(game.Level, before.Level);
}

}  // namespace
}  // namespace tsifrel
