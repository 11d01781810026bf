#include "SaveCommands.h"

#include <algorithm>
#include <utility>

#include <QDir>

namespace tsifrel {
namespace {

constexpr auto SavePromptCaption = "Внимание";
constexpr auto SavePromptText = "Сохранить данную игру?";
constexpr auto LoadErrorCaption = "Внимание!";
constexpr auto FailedCheckText =
    "Данный файл испорчен физическим лицом или сбоем программы, он будет удален!";
constexpr auto UnreadableText = "Данный файл испорчен или не существует!";

SavedPosition PositionOf(const Game& game) {
  return {
      .PairsStruck = game.Controls.Label2,
      .RowsRemoved = game.Controls.Label4,
      .LastRow = game.LastRow(),
      .LastRowFill = game.LastRowFill,
      .Level = game.Level,
      .Rows = game.Sheet,
  };
}

}  // namespace

SaveCommands::SaveCommands(Game& game, WindowLink& link) : TheGame(game), Link(link) {}

void SaveCommands::PrepareSaveFolder(const std::filesystem::path& workingDirectory) {
  Folder = workingDirectory / "SAVEGAME";
  QDir().mkdir(QFile::decodeName(Folder.c_str()));
}

void SaveCommands::N4Click() {
  if (!TheGame.GameInProgress()) {
    return;
  }
  const auto file = Link.ChooseSaveFile(Folder);
  if (!file) {
    return;
  }
  // The saved position becomes the base position; its room is made before the file is written, so
  // that nothing after the write can fail.
  SheetRows baseRoom = TheGame.RoomForBasePosition(TheGame.Sheet.size());
  WriteSaveFile(*file, PositionOf(TheGame));
  TheGame.History.clear();
  TheGame.TakeBasePosition(std::move(baseRoom));
  TheGame.Controls.BitBtn1Enabled = false;
}

void SaveCommands::OfferSave() {
  if (!TheGame.GameInProgress()) {
    return;
  }
  if (Link.Question(SavePromptCaption, SavePromptText)) {
    N4Click();
  }
}

void SaveCommands::N3Click() {
  OfferSave();
  const auto file = Link.ChooseOpenFile(Folder);
  if (!file) {
    return;
  }
  std::optional<LoadedPosition> loaded = ReadSaveFile(*file);
  if (!loaded) {
    RejectUnreadable();
  } else if (!loaded->PassesCheck()) {
    RejectFailedCheck(*file);
  } else if (!HeaderAgreesWithRows(loaded->Position)) {
    // Its rows would be shown and played from a LastRow they do not have.
    RejectUnreadable();
  } else {
    SetUpLoadedGame(std::move(loaded->Position));
  }
}

// The position was read aside and only the base position's room remains to be made; after that
// nothing allocates, so a load either completes or leaves the game as it was.
void SaveCommands::SetUpLoadedGame(SavedPosition position) {
  Game& game = TheGame;
  SheetRows baseRoom = game.RoomForBasePosition(position.Rows.size());
  game.Controls.Label2 = std::move(position.PairsStruck);
  game.Controls.Label4 = std::move(position.RowsRemoved);
  game.LastRowFill = position.LastRowFill;
  game.Level = position.Level;
  game.Sheet = std::move(position.Rows);
  game.TakeBasePosition(std::move(baseRoom));
  game.Controls.CheckedLevelItem = game.Level;
  game.Live = true;
  game.TopRow = std::max(game.LastRow() - (ViewRowCount - 1), 0);
  game.History.clear();
  game.Controls.BitBtn1Enabled = false;
  game.Controls.Panel6Visible = false;
  game.ShowBoard();
  game.ShowEdgeRows();
  game.FirstChosen = false;
  game.Controls.UpDown1.SetPosition(0);
  game.Controls.Button221Enabled = true;
}

// The file is deleted before anything is cleared, so that a file that cannot be deleted leaves
// the game as it was. Level stays as it was too, in step with the marked level item.
void SaveCommands::RejectFailedCheck(const std::filesystem::path& file) {
  if (!DeleteSaveFile(file)) {
    RejectUnreadable();
    return;
  }
  Game& game = TheGame;
  game.Sheet.clear();
  game.LastRowFill = 0;
  game.Controls.Label2.clear();
  game.Controls.Label4.clear();
  Link.Message(LoadErrorCaption, FailedCheckText);
  game.Controls.Button221Enabled = false;
  game.Controls.BitBtn1Enabled = false;
  game.Controls.UpDown1.Enabled = false;
}

void SaveCommands::RejectUnreadable() {
  Link.Message(LoadErrorCaption, UnreadableText);
}

}  // namespace tsifrel
