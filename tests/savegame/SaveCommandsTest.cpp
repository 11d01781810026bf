#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "DeviceInFolder.h"
#include "GameInternals.h"
#include "GameSnapshot.h"
#include "PlainLines.h"
#include "RecordingLink.h"
#include "TempFolder.h"
#include "engine/Game.h"
#include "savegame/SaveCommands.h"

namespace tsifrel {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

const std::string SavePrompt = "Question Внимание | Сохранить данную игру?";
const std::string FailedCheckMessage =
    "Message Внимание! | Данный файл испорчен физическим лицом или сбоем программы, он будет "
    "удален!";
const std::string UnreadableMessage = "Message Внимание! | Данный файл испорчен или не существует!";

std::string FileBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

std::vector<fs::path> FilesIn(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    files.push_back(entry.path());
  }
  return files;
}

SheetRows RandomRows(std::size_t count, std::uint32_t seed) {
  std::mt19937 random(seed);
  SheetRows rows(count);
  for (SheetRow& row : rows) {
    for (Cell& cell : row) {
      cell = static_cast<Cell>(1 + random() % 9);
    }
  }
  return rows;
}

// A saved one-row level-3 game whose last digit was changed from 9 to 8 afterwards.
std::string TamperedLevel3Game() {
  std::string bytes = EncodeSaveFile({.PairsStruck = "0",
                                      .RowsRemoved = "0",
                                      .LastRow = 0,
                                      .LastRowFill = 9,
                                      .Level = 3,
                                      .Rows = {SheetRow{1, 2, 3, 4, 5, 6, 7, 8, 9}}});
  --bytes[bytes.size() - 3];
  return bytes;
}

class SaveCommandsTest : public testing::Test {
 protected:
  void SetUp() override {
    game.FormActivate();
    commands.PrepareSaveFolder(work.Path());
  }

  fs::path SaveFolder() const { return work.Path() / "SAVEGAME"; }
  std::string SaveDialog() const { return "ChooseSaveFile " + SaveFolder().string(); }
  std::string OpenDialog() const { return "ChooseOpenFile " + SaveFolder().string(); }

  // A level-1 game with one struck pair (the two 1s of column 1) and a first cell chosen.
  void StartGameWithAMove() {
    game.LevelItemClick(1);
    GameInternals::ChooseCell(game, {0, 1});
    GameInternals::ChooseCell(game, {1, 1});
    ASSERT_EQ(game.History.size(), 1U);
    GameInternals::ChooseCell(game, {0, 2});
    ASSERT_TRUE(game.FirstChosen);
    window.Calls.clear();
  }

  // The text of the error Save fails with; empty when it does not fail.
  std::string SaveError() {
    try {
      commands.N4Click();
    } catch (const SaveFileError& error) {
      return error.what();
    }
    return {};
  }

  GamePosition PositionOfGame() const {
    return {.PairsStruck = game.Controls.Label2,
            .RowsRemoved = game.Controls.Label4,
            .LastRow = game.LastRow(),
            .LastRowFill = game.LastRowFill,
            .Level = game.Level,
            .Rows = game.Sheet};
  }

  TempFolder work;
  RecordingLink window;
  Game game{window};
  SaveCommands commands{game, window};
};

// ---- The save folder ----

TEST_F(SaveCommandsTest, SaveFolderIsCreatedUnderTheWorkingDirectoryAndStartsBothDialogs) {
  EXPECT_TRUE(fs::is_directory(SaveFolder()));
  EXPECT_EQ(commands.SaveFolder(), SaveFolder());

  WriteBytes(SaveFolder() / "kept.sav", "x");
  commands.PrepareSaveFolder(work.Path());
  EXPECT_EQ(FileBytes(SaveFolder() / "kept.sav"), "x");

  StartGameWithAMove();
  commands.N3Click();
  EXPECT_THAT(window.Calls, ElementsAre(SavePrompt, OpenDialog()));
  window.Calls.clear();
  commands.N4Click();
  EXPECT_THAT(window.Calls, ElementsAre(SaveDialog()));
}

TEST_F(SaveCommandsTest, SaveFolderThatCannotBeCreatedIsNotReported) {
  WriteBytes(work.Path() / "file", "");
  EXPECT_NO_THROW(commands.PrepareSaveFolder(work.Path() / "file"));
  EXPECT_EQ(commands.SaveFolder(), work.Path() / "file" / "SAVEGAME");
  EXPECT_NO_THROW(commands.PrepareSaveFolder(work.Path() / "missing" / "deeper"));
  EXPECT_FALSE(fs::exists(work.Path() / "missing"));
}

// ---- Save and the save prompt ----

TEST_F(SaveCommandsTest, SaveAndThePromptDoNothingWithoutAGameInProgress) {
  const GameSnapshot before(game);
  commands.N4Click();
  EXPECT_TRUE(commands.OfferSave());
  EXPECT_THAT(window.Calls, IsEmpty());
  EXPECT_EQ(GameSnapshot(game), before);
  EXPECT_THAT(FilesIn(SaveFolder()), IsEmpty());
}

TEST_F(SaveCommandsTest, SaveWithTheDialogCancelledChangesNothing) {
  StartGameWithAMove();
  const GameSnapshot before(game);
  EXPECT_EQ(commands.N4Click(), std::nullopt);
  EXPECT_THAT(window.Calls, ElementsAre(SaveDialog()));
  EXPECT_EQ(GameSnapshot(game), before);
  EXPECT_THAT(FilesIn(SaveFolder()), IsEmpty());
}

TEST_F(SaveCommandsTest, SaveWritesThePositionAndUndoGoesBackToItAndNoFurther) {
  StartGameWithAMove();
  const GameSnapshot before(game);
  const fs::path file = SaveFolder() / "game.sav";
  window.SaveChoices.emplace_back(file);

  EXPECT_EQ(commands.N4Click(), file);

  EXPECT_THAT(window.Calls, ElementsAre(SaveDialog()));  // the board is not repainted
  EXPECT_EQ(FileBytes(file), EncodeSaveFile(PositionOfGame()));
  EXPECT_THAT(game.History, IsEmpty());
  EXPECT_FALSE(game.Controls.BitBtn1Enabled);
  EXPECT_EQ(
      game.BasePosition,
      (BasePositionRecord{.Rows = game.Sheet, .RowCount = 3, .PairsStruck = 1, .RowsRemoved = 0}));
  // The sheet, the counters, the view and the chosen first cell stay as they were.
  EXPECT_EQ(game.Sheet, before.Sheet);
  EXPECT_EQ(game.Controls.Label2, "1");
  EXPECT_EQ(game.TopRow, before.TopRow);
  EXPECT_TRUE(game.FirstChosen);
  EXPECT_EQ(game.Controls.Panel5, before.Controls.Panel5);

  GameInternals::ChooseCell(game, {1, 2});  // 2 and 1 do not pair: the 1 becomes the first cell
  GameInternals::ChooseCell(game, {1, 3});  // and pairs with the 1 beside it
  ASSERT_EQ(game.History.size(), 1U);
  game.BitBtn1Enter();
  EXPECT_EQ(game.Sheet, before.Sheet);
  EXPECT_FALSE(game.Controls.BitBtn1Enabled);
}

TEST_F(SaveCommandsTest, SaveReplacesAnExistingFileAndLeavesNothingElseBehind) {
  StartGameWithAMove();
  const fs::path file = SaveFolder() / "game.sav";
  WriteBytes(file, std::string(5000, 'x'));
  window.SaveChoices.emplace_back(file);

  commands.N4Click();

  EXPECT_EQ(FileBytes(file), EncodeSaveFile(PositionOfGame()));
  EXPECT_THAT(FilesIn(SaveFolder()), ElementsAre(file));
}

TEST_F(SaveCommandsTest, ThePromptAsksAndSavesOnlyOnYes) {
  StartGameWithAMove();
  const GameSnapshot before(game);
  window.Answers = {Answer::No};
  EXPECT_TRUE(commands.OfferSave());
  EXPECT_THAT(window.Calls, ElementsAre(SavePrompt));
  EXPECT_EQ(GameSnapshot(game), before);

  window.Calls.clear();
  window.Answers = {Answer::Yes};
  window.SaveChoices.emplace_back(SaveFolder() / "yes.sav");
  EXPECT_TRUE(commands.OfferSave());
  EXPECT_THAT(window.Calls, ElementsAre(SavePrompt, SaveDialog()));
  EXPECT_TRUE(fs::exists(SaveFolder() / "yes.sav"));
  EXPECT_FALSE(game.Controls.BitBtn1Enabled);
}

// ---- Saves that fail ----

// The text of the error a save to the file fails with, as the window shows it.
std::string SaveFailureText(const fs::path& file, const std::string& reason) {
  return "Не удалось записать файл \"" + file.string() + "\": " + reason;
}

// The device as a file of the folder (DeviceInFolder); an empty path where it cannot be made
// safely, for which the test is skipped.
fs::path Device(const fs::path& device, const fs::path& file) {
  return DeviceInFolder(device, file).value_or(fs::path());
}

struct FailingTarget {
  const char* Name;
  // Makes the path the save is asked to write, under the given folder.
  fs::path (*Make)(const fs::path& folder);
  // Why the save fails, as its message gives it after the file's name.
  const char* Reason;
};

void PrintTo(const FailingTarget& target, std::ostream* out) {
  *out << target.Name;
}

const FailingTarget FailingTargets[] = {
    {"MissingFolder", [](const fs::path& folder) { return folder / "missing" / "game.sav"; },
     "No such file or directory"},
    {"FolderInPlaceOfTheFile",
     [](const fs::path& folder) {
       fs::create_directory(folder / "game.sav");
       return folder / "game.sav";
     },
     "Filename refers to a directory"},
    {"FullDevice", [](const fs::path& folder) { return Device("/dev/full", folder / "full.sav"); },
     "No space left on device"},
    // Opening a pipe for writing waits for a reader: the save must fail at once instead.
    {"PipeWithoutReader",
     [](const fs::path& folder) {
       EXPECT_EQ(::mkfifo((folder / "pipe.sav").c_str(), 0600), 0);
       return folder / "pipe.sav";
     },
     "из этого канала никто не читает"},
};

class FailingSaveTest : public SaveCommandsTest,
                        public testing::WithParamInterface<FailingTarget> {};

TEST_P(FailingSaveTest, ThrowsWithTheFileNameAndTheReasonAndChangesNothing) {
  const fs::path target = GetParam().Make(SaveFolder());
  if (target.empty()) {
    GTEST_SKIP() << "no device this test may safely write to";
  }
  const fs::file_type type = fs::status(target).type();
  const fs::file_type typeOfTheName = fs::symlink_status(target).type();
  StartGameWithAMove();
  const GameSnapshot before(game);
  window.SaveChoices.emplace_back(target);

  EXPECT_EQ(SaveError(), SaveFailureText(target, GetParam().Reason));

  EXPECT_EQ(GameSnapshot(game), before);
  EXPECT_TRUE(game.Controls.BitBtn1Enabled);
  // The target is what it was, and nothing is left in the folder but what was there.
  EXPECT_EQ(fs::status(target).type(), type);
  EXPECT_EQ(fs::symlink_status(target).type(), typeOfTheName);
  EXPECT_EQ(FilesIn(SaveFolder()).size(), fs::exists(fs::symlink_status(target)) ? 1U : 0U);
}

INSTANTIATE_TEST_SUITE_P(SaveCommands, FailingSaveTest, testing::ValuesIn(FailingTargets),
                         [](const testing::TestParamInfo<FailingTarget>& info) {
                           return std::string(info.param.Name);
                         });

// Limits the size of any file this process writes, which fails a write even for root; the
// signal that would end the process instead is ignored meanwhile.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &Saved);
    SavedHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = Saved;
    limited.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limited);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &Saved);
    std::signal(SIGXFSZ, SavedHandler);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit Saved{};
  void (*SavedHandler)(int) = nullptr;
};

TEST_F(SaveCommandsTest, SaveThatFailsWhileWritingKeepsTheEarlierFile) {
  StartGameWithAMove();
  const fs::path file = SaveFolder() / "game.sav";
  const std::string earlier = "the earlier save";
  WriteBytes(file, earlier);
  window.SaveChoices.emplace_back(file);

  {
    const FileSizeLimit limit(earlier.size());
    // Qt's file gives no reason of its own for a write cut short by the limit.
    EXPECT_EQ(SaveError(), SaveFailureText(file, "Unknown error"));
  }

  EXPECT_EQ(FileBytes(file), earlier);
  EXPECT_THAT(FilesIn(SaveFolder()), ElementsAre(file));
  EXPECT_TRUE(game.Controls.BitBtn1Enabled);
}

// A pipe takes what fits into its buffer at once; a save that does not fit fails instead of
// waiting for the reader, who is the one waiting for the window.
TEST_F(SaveCommandsTest, SaveToAPipeWritesWhatThePipeTakesAtOnceAndFailsOtherwise) {
  const fs::path pipe = SaveFolder() / "pipe.sav";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  const int pipeSize = ::fcntl(reader, F_GETPIPE_SZ);
  ASSERT_GT(pipeSize, 0);

  StartGameWithAMove();
  window.SaveChoices.emplace_back(pipe);
  commands.N4Click();
  std::string received(static_cast<std::size_t>(pipeSize), '\0');
  received.resize(static_cast<std::size_t>(
      std::max<ssize_t>(::read(reader, received.data(), received.size()), 0)));
  EXPECT_EQ(received, EncodeSaveFile(PositionOfGame()));
  EXPECT_FALSE(game.Controls.BitBtn1Enabled);

  game.Sheet = RandomRows(static_cast<std::size_t>(pipeSize) / 11 + 1, 3);
  game.SetUpPosition();
  const GameSnapshot before(game);
  window.SaveChoices.emplace_back(pipe);
  EXPECT_EQ(SaveError(), SaveFailureText(pipe, "он не принимает все данные сразу"));
  EXPECT_EQ(GameSnapshot(game), before);
  EXPECT_TRUE(fs::is_fifo(pipe));
  ::close(reader);
}

// ---- Open ----

TEST_F(SaveCommandsTest, OpenWithoutAGameInProgressShowsTheOpenDialogAtOnce) {
  EXPECT_EQ(commands.N3Click().Outcome, SaveCommands::OpenOutcome::Cancelled);
  EXPECT_THAT(window.Calls, ElementsAre(OpenDialog()));
}

// Yes and then a cancelled save dialog backs out of the save the player asked for: Open goes no
// further, so that the unsaved game is not replaced, and so does the closing of the window.
TEST_F(SaveCommandsTest, ASaveCancelledAfterYesCallsOffOpenAndKeepsTheGame) {
  StartGameWithAMove();
  const GameSnapshot before(game);
  window.Answers = {Answer::Yes};
  window.OpenChoices.emplace_back(SaveFolder() / "other.sav");
  EXPECT_EQ(commands.N3Click().Outcome, SaveCommands::OpenOutcome::CalledOff);
  EXPECT_THAT(window.Calls, ElementsAre(SavePrompt, SaveDialog()));
  EXPECT_EQ(GameSnapshot(game), before);
  EXPECT_THAT(FilesIn(SaveFolder()), IsEmpty());

  window.Calls.clear();
  window.Answers = {Answer::Yes};
  EXPECT_FALSE(commands.OfferSave());
  EXPECT_THAT(window.Calls, ElementsAre(SavePrompt, SaveDialog()));
  EXPECT_EQ(GameSnapshot(game), before);
}

TEST_F(SaveCommandsTest, OpenCancelledAfterASaveGoesOnFromTheGamePosition) {
  StartGameWithAMove();
  const SheetRows sheet = game.Sheet;
  window.Answers = {Answer::Yes};
  window.SaveChoices.emplace_back(SaveFolder() / "game.sav");
  EXPECT_EQ(commands.N3Click().Outcome, SaveCommands::OpenOutcome::Cancelled);
  EXPECT_THAT(window.Calls, ElementsAre(SavePrompt, SaveDialog(), OpenDialog()));
  EXPECT_TRUE(fs::exists(SaveFolder() / "game.sav"));
  EXPECT_TRUE(game.GameInProgress());
  EXPECT_EQ(game.Sheet, sheet);
  EXPECT_THAT(game.History, IsEmpty());
  EXPECT_FALSE(game.Controls.BitBtn1Enabled);
}

// Closing the prompt without an answer keeps the game and calls off what asked for it: the
// prompt says whether to go on, and Open shows no dialog.
TEST_F(SaveCommandsTest, APromptClosedWithoutAnAnswerCallsOffOpenAndKeepsTheGame) {
  StartGameWithAMove();
  const GameSnapshot before(game);
  window.Answers = {Answer::Dismissed};
  EXPECT_FALSE(commands.OfferSave());
  window.Answers = {Answer::Dismissed};
  window.OpenChoices.emplace_back(SaveFolder() / "other.sav");
  EXPECT_EQ(commands.N3Click().Outcome, SaveCommands::OpenOutcome::CalledOff);
  EXPECT_THAT(window.Calls, ElementsAre(SavePrompt, SavePrompt));
  EXPECT_EQ(GameSnapshot(game), before);
  EXPECT_THAT(FilesIn(SaveFolder()), IsEmpty());

  window.Answers = {Answer::No};
  EXPECT_TRUE(commands.OfferSave());
  window.Answers = {Answer::Yes};
  window.SaveChoices.emplace_back(SaveFolder() / "kept.sav");
  EXPECT_TRUE(commands.OfferSave());
}

TEST_F(SaveCommandsTest, SaveFailingFromTheOpenPromptEndsOpenBeforeItsDialog) {
  StartGameWithAMove();
  window.Answers = {Answer::Yes};
  window.SaveChoices.emplace_back(SaveFolder() / "missing" / "game.sav");
  EXPECT_THROW(commands.N3Click(), SaveFileError);
  EXPECT_THAT(window.Calls, ElementsAre(SavePrompt, SaveDialog()));
}

TEST_F(SaveCommandsTest, AFileThatPassesBecomesTheGameWithItsLastTwentyRowsInView) {
  const GamePosition saved{.PairsStruck = "007",
                           .RowsRemoved = "+5",
                           .LastRow = 24,
                           .LastRowFill = 4,
                           .Level = 3,
                           .Rows = RandomRows(25, 1)};
  const fs::path file = SaveFolder() / "long.sav";
  WriteBytes(file, EncodeSaveFile(saved));
  // A won level-1 game with hints given and leftovers of the choice.
  StartGameWithAMove();
  game.Controls.Button221Enabled = false;
  game.Controls.Panel6Visible = true;
  game.HintsGiven = 2;
  game.Controls.N7Enabled = false;
  game.TailRemoved = true;
  window.OpenChoices.emplace_back(file);

  const SaveCommands::Opened opened = commands.N3Click();

  EXPECT_EQ(opened.Outcome, SaveCommands::OpenOutcome::Loaded);
  EXPECT_EQ(opened.File, file);
  EXPECT_THAT(window.Calls, ElementsAre(OpenDialog(), "BoardShown"));
  EXPECT_EQ(game.Controls.Label2, "007");
  EXPECT_EQ(game.Controls.Label4, "+5");
  EXPECT_EQ(game.Sheet, saved.Rows);
  EXPECT_EQ(game.LastRow(), 24);
  EXPECT_EQ(game.LastRowFill, 4);
  EXPECT_EQ(game.Level, 3);
  EXPECT_EQ(game.Controls.CheckedLevelItem, 3);
  EXPECT_EQ(
      game.BasePosition,
      (BasePositionRecord{.Rows = saved.Rows, .RowCount = 25, .PairsStruck = 7, .RowsRemoved = 5}));
  EXPECT_TRUE(game.Live);
  EXPECT_EQ(game.TopRow, 5);
  EXPECT_EQ(game.ViewCells[0], saved.Rows[5]);
  EXPECT_EQ(game.ViewCells[19], saved.Rows[24]);
  EXPECT_EQ(game.Controls.UpDown1, (SpinControl{.Enabled = true, .Max = 5, .Position = 0}));
  EXPECT_EQ(game.Controls.TopEdge[0].Digit, saved.Rows[4][0]);
  EXPECT_THAT(game.History, IsEmpty());
  EXPECT_FALSE(game.Controls.BitBtn1Enabled);
  EXPECT_FALSE(game.Controls.Panel6Visible);
  EXPECT_FALSE(game.FirstChosen);
  EXPECT_TRUE(game.GameInProgress());
  // Left as they were.
  EXPECT_EQ(game.HintsGiven, 2);
  EXPECT_FALSE(game.Controls.N7Enabled);
  EXPECT_TRUE(game.TailRemoved);
  EXPECT_EQ(game.Controls.Panel5, "2");
  EXPECT_EQ(FileBytes(file), EncodeSaveFile(saved));

  // The next new game is at the loaded level.
  game.N2Click();
  EXPECT_EQ(game.Sheet.size(), 9U);
}

TEST_F(SaveCommandsTest, AGameSavedAndOpenedAgainIsTheSameGame) {
  StartGameWithAMove();
  game.FirstChosen = false;
  game.Button221Enter();  // a rewrite appends rows and advances LastRowFill
  const GamePosition played = PositionOfGame();
  const fs::path file = SaveFolder() / "played.sav";
  window.SaveChoices.emplace_back(file);
  commands.N4Click();
  game.LevelItemClick(5);

  window.Answers = {Answer::No};
  window.OpenChoices.emplace_back(file);
  commands.N3Click();

  EXPECT_EQ(PositionOfGame(), played);
  EXPECT_EQ(game.Controls.CheckedLevelItem, 1);
  EXPECT_FALSE(game.Controls.BitBtn1Enabled);
  EXPECT_EQ(game.TopRow, 0);
  EXPECT_FALSE(game.Controls.UpDown1.Enabled);
}

TEST_F(SaveCommandsTest, AFileThatFailsItsCheckIsDeletedAndEndsTheGame) {
  const fs::path file = SaveFolder() / "tampered.sav";
  WriteBytes(file, TamperedLevel3Game());
  StartGameWithAMove();
  const GameSnapshot before(game);
  window.Answers = {Answer::No};
  window.OpenChoices.emplace_back(file);

  EXPECT_EQ(commands.N3Click().Outcome, SaveCommands::OpenOutcome::Refused);

  EXPECT_THAT(window.Calls, ElementsAre(SavePrompt, OpenDialog(), FailedCheckMessage));
  EXPECT_FALSE(fs::exists(file));
  EXPECT_THAT(game.Sheet, IsEmpty());
  EXPECT_EQ(game.LastRowFill, 0);
  EXPECT_EQ(game.Controls.Label2, "");
  EXPECT_EQ(game.Controls.Label4, "");
  EXPECT_FALSE(game.GameInProgress());
  EXPECT_FALSE(game.Controls.BitBtn1Enabled);
  EXPECT_FALSE(game.Controls.UpDown1.Enabled);
  // The level stays with the marked item; the rest is left as it was and nothing is repainted.
  EXPECT_EQ(game.Level, 1);
  EXPECT_EQ(game.Controls.CheckedLevelItem, 1);
  EXPECT_EQ(game.History, before.History);
  EXPECT_EQ(game.BasePosition, before.BasePosition);
  EXPECT_EQ(game.TopRow, before.TopRow);
  EXPECT_EQ(game.ViewCells, before.ViewCells);

  // No game is in progress: Save does nothing.
  window.Calls.clear();
  commands.N4Click();
  EXPECT_THAT(window.Calls, IsEmpty());
}

TEST_F(SaveCommandsTest, AFileThatFailsItsCheckButCannotBeDeletedLeavesTheGameAsItWas) {
  const fs::path file = SaveFolder() / "tampered.sav";
  const std::string bytes = TamperedLevel3Game();
  WriteBytes(file, bytes);
  // A file seen through a descriptor link of /proc can be read but not deleted, even by root.
  const int descriptor = ::open(file.c_str(), O_RDONLY);
  ASSERT_GE(descriptor, 0);
  const fs::path undeletable = "/proc/self/fd/" + std::to_string(descriptor);
  StartGameWithAMove();
  const GameSnapshot before(game);
  window.Answers = {Answer::No};
  window.OpenChoices.emplace_back(undeletable);

  EXPECT_EQ(commands.N3Click().Outcome, SaveCommands::OpenOutcome::Refused);
  ::close(descriptor);

  EXPECT_THAT(window.Calls, ElementsAre(SavePrompt, OpenDialog(), UnreadableMessage));
  EXPECT_EQ(GameSnapshot(game), before);
  EXPECT_EQ(FileBytes(file), bytes);
}

// ---- Files that are unreadable ----

struct UnreadableFile {
  const char* Name;
  // Makes the file in the folder and returns the path the open dialog gives.
  fs::path (*Make)(const fs::path& folder);
};

void PrintTo(const UnreadableFile& file, std::ostream* out) {
  *out << file.Name;
}

fs::path Written(const fs::path& file, const std::string& bytes) {
  WriteBytes(file, bytes);
  return file;
}

// A position whose checksum passes but whose header disagrees with its rows in one field.
fs::path Disagreeing(const fs::path& folder, void (*change)(GamePosition&)) {
  GamePosition position{.PairsStruck = "3",
                        .RowsRemoved = "0",
                        .LastRow = 1,
                        .LastRowFill = 9,
                        .Level = 2,
                        .Rows = RandomRows(2, 7)};
  change(position);
  return Written(folder / "disagreeing.sav", EncodeSaveFile(position));
}

// A passing one-row game, an end-of-file mark, and a hole up to the given size that takes no
// room on the disk.
fs::path GameWithATail(const fs::path& folder, std::uintmax_t size) {
  const fs::path file = Written(folder / "tail.sav", EncodeSaveFile({.PairsStruck = "0",
                                                                     .RowsRemoved = "0",
                                                                     .LastRow = 0,
                                                                     .LastRowFill = 9,
                                                                     .Level = 2,
                                                                     .Rows = RandomRows(1, 5)}) +
                                                         "\x1a");
  fs::resize_file(file, size);
  return file;
}

// A passing game of the given number of rows, its header in agreement.
fs::path GameOfRows(const fs::path& folder, std::int32_t rows) {
  return Written(folder / "rows.sav",
                 EncodeSaveFile({.PairsStruck = "-2147483648",
                                 .RowsRemoved = "-2147483648",
                                 .LastRow = rows - 1,
                                 .LastRowFill = 9,
                                 .Level = 5,
                                 .Rows = RandomRows(static_cast<std::size_t>(rows), 9)}));
}

const UnreadableFile UnreadableFiles[] = {
    {"Missing", [](const fs::path& folder) { return folder / "missing.sav"; }},
    {"Folder",
     [](const fs::path& folder) {
       fs::create_directory(folder / "folder.sav");
       return folder / "folder.sav";
     }},
    {"Empty", [](const fs::path& folder) { return Written(folder / "empty.sav", ""); }},
    {"RowByteThatIsNoDigit",
     [](const fs::path& folder) {
       namespace pl = plain_lines;
       return Written(folder / "bad.sav", pl::Header("0 0 0 9 1") + "\r\n" + pl::Checksum("19") +
                                              "\r\n" + pl::Row("12345678:") + "\r\n");
     }},
    {"LastRowBeyondTheRows",
     [](const fs::path& folder) {
       return Disagreeing(folder, [](GamePosition& p) { p.LastRow = 30; });
     }},
    {"LastRowShortOfTheRows",
     [](const fs::path& folder) {
       return Disagreeing(folder, [](GamePosition& p) { p.LastRow = 0; });
     }},
    {"LastRowFillZero",
     [](const fs::path& folder) {
       return Disagreeing(folder, [](GamePosition& p) { p.LastRowFill = 0; });
     }},
    {"LastRowFillTen",
     [](const fs::path& folder) {
       return Disagreeing(folder, [](GamePosition& p) { p.LastRowFill = 10; });
     }},
    {"LevelZero",
     [](const fs::path& folder) {
       return Disagreeing(folder, [](GamePosition& p) { p.Level = 0; });
     }},
    {"LevelSix",
     [](const fs::path& folder) {
       return Disagreeing(folder, [](GamePosition& p) { p.Level = 6; });
     }},
    // Only a regular file is read: a pipe would wait for a writer and a device never end.
    {"Pipe",
     [](const fs::path& folder) {
       EXPECT_EQ(::mkfifo((folder / "pipe.sav").c_str(), 0600), 0);
       return folder / "pipe.sav";
     }},
    {"EndlessDevice",
     [](const fs::path& folder) { return Device("/dev/zero", folder / "zero.sav"); }},
    // A passing game followed by an end-of-file mark is read to the mark, but a file past the
    // largest size a game within MaxRows can have is not read at all.
    {"LargerThanAnyGame",
     [](const fs::path& folder) { return GameWithATail(folder, MaxSaveFileBytes + 1); }},
    {"OneRowMoreThanASheetMayHave",
     [](const fs::path& folder) { return GameOfRows(folder, MaxRows + 1); }},
};

class UnreadableFileTest : public SaveCommandsTest,
                           public testing::WithParamInterface<UnreadableFile> {};

TEST_P(UnreadableFileTest, IsReportedKeptAndLeavesTheGameExactlyAsItWas) {
  const fs::path file = GetParam().Make(SaveFolder());
  if (file.empty()) {
    GTEST_SKIP() << "no device this test may safely read";
  }
  const bool existed = fs::exists(file);
  StartGameWithAMove();
  const GameSnapshot before(game);
  window.Answers = {Answer::No};
  window.OpenChoices.emplace_back(file);

  EXPECT_EQ(commands.N3Click().Outcome, SaveCommands::OpenOutcome::Refused);

  EXPECT_THAT(window.Calls, ElementsAre(SavePrompt, OpenDialog(), UnreadableMessage));
  EXPECT_EQ(GameSnapshot(game), before);
  EXPECT_EQ(fs::exists(file), existed);
}

INSTANTIATE_TEST_SUITE_P(SaveCommands, UnreadableFileTest, testing::ValuesIn(UnreadableFiles),
                         [](const testing::TestParamInfo<UnreadableFile>& info) {
                           return std::string(info.param.Name);
                         });

TEST_F(SaveCommandsTest, FilesAtTheLimitsOpen) {
  for (const fs::path& file :
       {GameWithATail(SaveFolder(), MaxSaveFileBytes), GameOfRows(SaveFolder(), MaxRows)}) {
    SCOPED_TRACE(file.filename().string());
    window.OpenChoices.emplace_back(file);
    EXPECT_EQ(commands.N3Click().Outcome, SaveCommands::OpenOutcome::Loaded);
    EXPECT_TRUE(game.GameInProgress());
  }
  EXPECT_EQ(game.LastRow(), MaxRows - 1);
  EXPECT_EQ(game.Controls.Label2, "-2147483648");
}

}  // namespace
}  // namespace tsifrel
