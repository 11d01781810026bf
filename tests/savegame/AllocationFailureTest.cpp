// Save and Open either complete or, when an allocation fails, leave the game exactly as it was.
// Each case runs its command once for every allocation the command makes, with that allocation
// failing; the window's part (dialogs and boxes) does not fail.
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "AllocationSweep.h"
#include "GameInternals.h"
#include "RecordingLink.h"
#include "TempFolder.h"
#include "savegame/SaveCommands.h"

namespace tsifrel {
namespace {

namespace fa = failing_allocation;
namespace fs = std::filesystem;

// The window as the engine relies on it: its calls do not fail.
class UnfailingWindow final : public WindowLink {
 public:
  RecordingLink Recorded;

  void BoardShown() override {
    const fa::Pause pause;
    Recorded.BoardShown();
  }
  void Message(const UiText& caption, const UiText& text) override {
    const fa::Pause pause;
    Recorded.Message(caption, text);
  }
  Answer Question(const UiText& caption, const UiText& text) override {
    const fa::Pause pause;
    return Recorded.Question(caption, text);
  }
  std::optional<fs::path> ChooseSaveFile(const fs::path& startFolder) override {
    const fa::Pause pause;
    return Recorded.ChooseSaveFile(startFolder);
  }
  std::optional<fs::path> ChooseOpenFile(const fs::path& startFolder) override {
    const fa::Pause pause;
    return Recorded.ChooseOpenFile(startFolder);
  }
};

GamePosition LongLevel3Game() {
  GamePosition position{.PairsStruck = "007",
                        .RowsRemoved = "12",
                        .LastRow = 39,
                        .LastRowFill = 4,
                        .Level = 3,
                        .Rows = SheetRows(40, SheetRow{9, 8, 7, 6, 5, 4, 3, 2, 1})};
  return position;
}

std::string Tampered(std::string bytes) {
  --bytes[bytes.size() - 3];
  return bytes;
}

struct CommandCase {
  const char* Name;
  std::string FileBytes;  // the file both dialogs choose, written afresh before each run
  void (*Command)(SaveCommands&);
};

void PrintTo(const CommandCase& command, std::ostream* out) {
  *out << command.Name;
}

void Open(SaveCommands& commands) {
  commands.N3Click();
}

void Save(SaveCommands& commands) {
  commands.N4Click();
}

const CommandCase CommandCases[] = {
    {"OpenAFileThatPasses", EncodeSaveFile(LongLevel3Game()), Open},
    {"OpenAFileThatFailsItsCheck", Tampered(EncodeSaveFile(LongLevel3Game())), Open},
    {"OpenAnUnreadableFile", "not a saved game", Open},
    {"Save", "an earlier file", Save},
};

// A game with its Save and Open commands, talking to a window that does not fail.
struct GameWithCommands {
  UnfailingWindow Window;
  Game State{Window};
  SaveCommands Commands{State, Window};
};

class CommandAllocationFailureTest : public testing::TestWithParam<CommandCase> {
 protected:
  fs::path File() const { return work.Path() / "game.sav"; }

  // A level-1 game in progress with one struck pair; the dialogs choose the file and the save
  // prompt is answered No.
  std::unique_ptr<GameWithCommands> Prepare() const {
    auto prepared = std::make_unique<GameWithCommands>();
    std::ofstream(File(), std::ios::binary | std::ios::trunc) << GetParam().FileBytes;
    prepared->Commands.PrepareSaveFolder(work.Path());
    Game& game = prepared->State;
    game.FormActivate();
    game.N2Click();
    GameInternals::ChooseCell(game, {0, 1});
    GameInternals::ChooseCell(game, {1, 1});
    RecordingLink& window = prepared->Window.Recorded;
    window.Answers = {Answer::No};
    window.OpenChoices = {File()};
    window.SaveChoices = {File()};
    return prepared;
  }

  TempFolder work;
};

TEST_P(CommandAllocationFailureTest, LeavesTheGameAsItWas) {
  const auto command = GetParam().Command;
  const std::size_t failures = SweepAllocationFailures<GameWithCommands>(
      [this] { return Prepare(); },
      [command](GameWithCommands& subject) { command(subject.Commands); },
      [](const GameWithCommands& subject) -> const Game& { return subject.State; },
      /*runAgainAfterFailure=*/false);
  EXPECT_GT(failures, 0U);
}

INSTANTIATE_TEST_SUITE_P(SaveCommands, CommandAllocationFailureTest,
                         testing::ValuesIn(CommandCases),
                         [](const testing::TestParamInfo<CommandCase>& info) {
                           return std::string(info.param.Name);
                         });

}  // namespace
}  // namespace tsifrel
