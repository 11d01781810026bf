#pragma once

#include <filesystem>
#include <optional>

#include "SaveFile.h"
#include "engine/Game.h"
#include "engine/WindowLink.h"

namespace tsifrel {

// The saved-game commands of the "Игра" menu, working on one game through its window link: the
// files, the dialogs and the order of the steps; every change of the game is a Game procedure.
// The window sets the hourglass around them and shows a SaveFileError in its error box. Like the
// game's handlers, each one that throws (SaveFileError, or std::bad_alloc when memory is short)
// leaves the game exactly as it was.
class SaveCommands {
 public:
  SaveCommands(Game& game, WindowLink& link);

  // Creates <workingDirectory>/SAVEGAME when missing (a failure is not reported) and makes it
  // the starting folder of both file dialogs.
  void PrepareSaveFolder(const std::filesystem::path& workingDirectory);
  const std::filesystem::path& SaveFolder() const { return Folder_; }

  // Save: with a game in progress, asks for a file, writes the position to it and makes it the
  // position that undo goes back to. The file written; none without a game in progress or when
  // the dialog was cancelled. Throws SaveFileError when the file cannot be written; the game is
  // then unchanged.
  std::optional<std::filesystem::path> N4Click();

  // How Open ended: called off at its save prompt, its dialog cancelled, the chosen file read
  // into the game, or the file refused (unreadable, or deleted after failing its check); and the
  // file chosen, if any.
  enum class OpenOutcome { CalledOff, Cancelled, Loaded, Refused };
  struct Opened {
    OpenOutcome Outcome = OpenOutcome::CalledOff;
    std::filesystem::path File;
  };

  // Open: offers to save the game in progress (a prompt that calls off, see OfferSave, ends the
  // command there), asks for a file and reads it. A file that passes its check becomes the game
  // (Game::LoadPosition); one that fails it is deleted and ends the game
  // (Game::EndGameAfterFailedCheck); an unreadable one (ReadSaveFile), or one whose header
  // disagrees with its rows (GameCanHold), leaves the game exactly as it was. Throws SaveFileError
  // when the save run from its prompt fails, before the open dialog.
  Opened N3Click();

  // The save prompt: with a game in progress, asks whether to save it and on Yes runs Save.
  // False when what asked for it (Open, the closing of the window) is to be called off, so that
  // no game is thrown away unasked: the player closed the prompt without an answer, or answered
  // Yes and then cancelled the save dialog. Throws SaveFileError when the save fails.
  [[nodiscard]] bool OfferSave();

 private:
  void RejectFailedCheck(const std::filesystem::path& file);
  void RejectUnreadable();

  Game& Game_;
  WindowLink& Link_;
  std::filesystem::path Folder_;
};

}  // namespace tsifrel
