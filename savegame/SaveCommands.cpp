#include "SaveCommands.h"

#include <optional>
#include <utility>

#include <QDir>

namespace tsifrel {
namespace {

// The texts of the commands, in the translators' context "SaveCommands".
constexpr const char* SavePromptCaption = QT_TRANSLATE_NOOP("SaveCommands", "Внимание");
constexpr const char* SavePromptText = QT_TRANSLATE_NOOP("SaveCommands", "Сохранить данную игру?");
constexpr const char* LoadErrorCaption = QT_TRANSLATE_NOOP("SaveCommands", "Внимание!");
constexpr const char* FailedCheckText = QT_TRANSLATE_NOOP(
    "SaveCommands", "Данный файл испорчен физическим лицом или сбоем программы, он будет удален!");
constexpr const char* UnreadableText =
    QT_TRANSLATE_NOOP("SaveCommands", "Данный файл испорчен или не существует!");

UiText CommandText(const char* source) {
  return {"SaveCommands", source, {}};
}

}  // namespace

SaveCommands::SaveCommands(Game& game, WindowLink& link) : Game_(game), Link_(link) {}

void SaveCommands::PrepareSaveFolder(const std::filesystem::path& workingDirectory) {
  Folder_ = workingDirectory / "SAVEGAME";
  QDir().mkdir(QFile::decodeName(Folder_.c_str()));
}

std::optional<std::filesystem::path> SaveCommands::N4Click() {
  if (!Game_.GameInProgress()) {
    return std::nullopt;
  }
  auto file = Link_.ChooseSaveFile(Folder_);
  if (!file) {
    return std::nullopt;
  }
  // The saved position becomes the undo base; its room is made before the file is written, so
  // that nothing after the write can fail.
  SheetRows baseRoom = Game_.RoomForUndoBase(Game_.Sheet.size());
  WriteSaveFile(*file, Game_.CurrentPositionView());
  Game_.StartUndoBase(std::move(baseRoom));
  return file;
}

bool SaveCommands::OfferSave() {
  if (!Game_.GameInProgress()) {
    return true;
  }
  switch (Link_.Question(CommandText(SavePromptCaption), CommandText(SavePromptText))) {
    case Answer::Yes:
      // A cancelled save dialog backs out of the save the player asked for, and so out of what
      // would have thrown the unsaved game away.
      return N4Click().has_value();
    case Answer::No:
      return true;
    case Answer::Dismissed:
      return false;
  }
  return false;
}

SaveCommands::Opened SaveCommands::N3Click() {
  if (!OfferSave()) {
    return {.Outcome = OpenOutcome::CalledOff, .File = {}};
  }
  auto file = Link_.ChooseOpenFile(Folder_);
  if (!file) {
    return {.Outcome = OpenOutcome::Cancelled, .File = {}};
  }
  std::optional<LoadedPosition> loaded = ReadSaveFile(*file);
  // The file's name goes back by a move, which cannot fail once the game has changed.
  if (!loaded) {
    RejectUnreadable();
  } else if (!loaded->PassesCheck()) {
    RejectFailedCheck(*file);
  } else if (!GameCanHold(loaded->Position)) {
    // Its rows would be shown and played from a LastRow they do not have.
    RejectUnreadable();
  } else {
    Game_.LoadPosition(std::move(loaded->Position));
    return {.Outcome = OpenOutcome::Loaded, .File = std::move(*file)};
  }
  return {.Outcome = OpenOutcome::Refused, .File = std::move(*file)};
}

// The file is deleted before the game ends, so that a file that cannot be deleted leaves the game
// as it was.
void SaveCommands::RejectFailedCheck(const std::filesystem::path& file) {
  if (!DeleteSaveFile(file)) {
    RejectUnreadable();
    return;
  }
  Game_.EndGameAfterFailedCheck(CommandText(LoadErrorCaption), CommandText(FailedCheckText));
}

void SaveCommands::RejectUnreadable() {
  Link_.Message(CommandText(LoadErrorCaption), CommandText(UnreadableText));
}

}  // namespace tsifrel
