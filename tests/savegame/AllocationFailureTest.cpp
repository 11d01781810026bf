// Save and Open either complete or, when an allocation fails, leave the game exactly as it was.
// Each case runs its command once for every allocation the command makes, with that allocation
// failing; the window's part (dialogs and boxes) does not fail.
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>

#include <gtest/gtest.h>

#include "FailingAllocation.h"
#include "GameInternals.h"
#include "GameSnapshot.h"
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
  void Message(std::string_view caption, std::string_view text) override {
    const fa::Pause pause;
    Recorded.Message(caption, text);
  }
  bool Question(std::string_view caption, std::string_view text) override {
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
  void (SaveCommands::*Command)();
};

void PrintTo(const CommandCase& command, std::ostream* out) {
  *out << command.Name;
}

const CommandCase CommandCases[] = {
    {"OpenAFileThatPasses", EncodeSaveFile(LongLevel3Game()), &SaveCommands::N3Click},
    {"OpenAFileThatFailsItsCheck", Tampered(EncodeSaveFile(LongLevel3Game())),
     &SaveCommands::N3Click},
    {"OpenAnUnreadableFile", "not a saved game", &SaveCommands::N3Click},
    {"Save", "an earlier file", &SaveCommands::N4Click},
};

class CommandAllocationFailureTest : public testing::TestWithParam<CommandCase> {
 protected:
  fs::path File() const { return work.Path() / "game.sav"; }

  // A level-1 game in progress with one struck pair; the dialogs choose the file and the save
  // prompt is answered No.
  void Prepare(Game& game, SaveCommands& commands, UnfailingWindow& window) const {
    std::ofstream(File(), std::ios::binary | std::ios::trunc) << GetParam().FileBytes;
    commands.PrepareSaveFolder(work.Path());
    game.FormActivate();
    game.N2Click();
    GameInternals::ChooseCell(game, {0, 1});
    GameInternals::ChooseCell(game, {1, 1});
    window.Recorded.Answers = {false};
    window.Recorded.OpenChoices = {File()};
    window.Recorded.SaveChoices = {File()};
  }

  TempFolder work;
};

TEST_P(CommandAllocationFailureTest, LeavesTheGameAsItWas) {
  const CommandCase& command = GetParam();
  UnfailingWindow untouchedWindow;
  Game untouched(untouchedWindow);
  SaveCommands untouchedCommands(untouched, untouchedWindow);
  Prepare(untouched, untouchedCommands, untouchedWindow);
  (untouchedCommands.*command.Command)();
  const GameSnapshot expected(untouched);

  std::size_t failures = 0;
  for (std::size_t count = 1;; ++count) {
    SCOPED_TRACE("allocation " + std::to_string(count) + " failing");
    UnfailingWindow window;
    Game game(window);
    SaveCommands commands(game, window);
    Prepare(game, commands, window);
    const GameSnapshot before(game);

    bool threw = false;
    fa::FailAllocation(count);
    try {
      (commands.*command.Command)();
    } catch (const std::bad_alloc&) {
      threw = true;
    }
    const bool failed = fa::HasFailed();
    fa::Disarm();

    if (!failed) {
      EXPECT_EQ(GameSnapshot(game), expected);
      break;
    }
    ++failures;
    ASSERT_TRUE(threw);
    ASSERT_EQ(GameSnapshot(game), before);
  }
  EXPECT_GT(failures, 0U);
}

INSTANTIATE_TEST_SUITE_P(SaveCommands, CommandAllocationFailureTest,
                         testing::ValuesIn(CommandCases),
                         [](const testing::TestParamInfo<CommandCase>& info) {
                           return std::string(info.param.Name);
                         });

}  // namespace
}  // namespace tsifrel
