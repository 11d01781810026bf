// Every handler of the game either completes or, when an allocation fails, leaves the game
// exactly as it was. Each case runs its handler once for every allocation the handler makes,
// with that allocation failing.
#include <cstddef>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "AllocationSweep.h"
#include "GameInternals.h"
#include "SheetNotation.h"
#include "StartOn.h"

namespace tsifrel {
namespace {

// The level-1 opening with one struck pair (the two 1s of column 1) and a first cell chosen.
void PlayedOpening(Game& game) {
  game.FormActivate();
  game.N2Click();
  GameInternals::ChooseCell(game, {0, 1});
  GameInternals::ChooseCell(game, {1, 1});
  GameInternals::ChooseCell(game, {0, 2});
}

struct HandlerCase {
  const char* Name;
  void (*Setup)(Game& game);
  void (*Handler)(Game& game);
  bool Allocates;  // whether the handler allocates from this state at all
};

void PrintTo(const HandlerCase& handler, std::ostream* out) {
  *out << handler.Name;
}

// Storage is trimmed to what the state holds, so that the handler has to allocate for its growth.
const HandlerCase HandlerCases[] = {
    {"NewGame",
     [](Game& game) {
       // A two-row game loaded at level 3: the new game has nine rows to make room for.
       StartOn(game, Rows({"123456789", "111213141"}));
       game.Level = 3;
       game.Controls.CheckedLevelItem = 3;
       GameInternals::ChooseCell(game, {0, 1});
       GameInternals::ChooseCell(game, {1, 1});
       GameInternals::ChooseCell(game, {0, 2});
     },
     [](Game& game) { game.N2Click(); }, true},
    {"LevelItem", PlayedOpening, [](Game& game) { game.LevelItemClick(4); }, true},
    {"RewriteThatAppendsAFreshRow",
     [](Game& game) {
       StartOn(game, SheetRows(30, SheetRow{1, 2, 3, 4, 5, 6, 7, 8, 9}), 4);
       GameInternals::ChooseCell(game, {0, 1});
       GameInternals::ChooseCell(game, {1, 1});
       game.TailRemoved = true;
       game.Sheet.shrink_to_fit();
       game.BasePosition.Rows.shrink_to_fit();
     },
     [](Game& game) { game.Button221Enter(); }, true},
    {"UndoThatBringsBackTwoRows",
     [](Game& game) {
       StartOn(game, Rows({"111111111", "500000000", "066666666", "500000000"}));
       GameInternals::ChooseCell(game, {3, 1});
       GameInternals::ChooseCell(game, {1, 1});
       game.Sheet.shrink_to_fit();
     },
     [](Game& game) { game.BitBtn1Enter(); }, true},
    {"Hint", PlayedOpening, [](Game& game) { game.N7Click(); }, true},
    {"LoadPosition", PlayedOpening,
     [](Game& game) {
       game.LoadPosition({.PairsStruck = "007",
                          .RowsRemoved = "12",
                          .LastRow = 39,
                          .LastRowFill = 4,
                          .Level = 3,
                          .Rows = SheetRows(40, SheetRow{9, 8, 7, 6, 5, 4, 3, 2, 1})});
     },
     true},
    {"GridButtonThatStrikes",
     [](Game& game) {
       StartOn(game, Rows({"123456789", "111213141", "516171819"}));
       game.Button11Enter(1, 1);
       game.History.shrink_to_fit();
     },
     [](Game& game) { game.Button11Enter(2, 1); }, true},
    {"EdgeButtonThatStrikes",
     [](Game& game) {
       SheetRows rows(30, SheetRow{1, 2, 3, 4, 5, 6, 7, 8, 9});
       rows[29] = Rows({"100000000"})[0];
       StartOn(game, rows);
       game.TopRow = 0;
       GameInternals::ShowBoard(game);
       game.Button11Enter(20, 1);
       game.History.shrink_to_fit();
     },
     [](Game& game) { game.Button1Enter(EdgeRow::Bottom, 1); }, true},
    {"Scroll",
     [](Game& game) {
       StartOn(game, SheetRows(30, SheetRow{1, 2, 3, 4, 5, 6, 7, 8, 9}));
     },
     [](Game& game) { game.UpDown1ArrowClick(Arrow::Up); }, false},
};

class AllocationFailureTest : public testing::TestWithParam<HandlerCase> {
 protected:
  void Prepare(Game& game) const {
    game.TimeOfDaySeed = [] { return 7U; };
    GetParam().Setup(game);
  }

  NoWindow window;
};

TEST_P(AllocationFailureTest, LeavesTheGameAsItWas) {
  const HandlerCase& handler = GetParam();
  const std::size_t failures = SweepAllocationFailures<Game>(
      [this] {
        auto game = std::make_unique<Game>(window);
        Prepare(*game);
        return game;
      },
      handler.Handler, [](const Game& game) -> const Game& { return game; },
      /*runAgainAfterFailure=*/true);
  EXPECT_EQ(failures > 0, handler.Allocates) << failures << " allocations";
}

INSTANTIATE_TEST_SUITE_P(Handlers, AllocationFailureTest, testing::ValuesIn(HandlerCases),
                         [](const testing::TestParamInfo<HandlerCase>& info) {
                           return std::string(info.param.Name);
                         });

}  // namespace
}  // namespace tsifrel
