#pragma once

#include <filesystem>
#include <string>

#include "MonkeyRandom.h"
#include "engine/Game.h"

namespace tsifrel::monkey {

// A file the monkey hands to a file dialog, with what it is in words.
struct PoolChoice {
  std::filesystem::path Path;
  std::string Label;
};

// The files the file dialogs are pointed at, in a folder of their own (the game's SAVEGAME):
// good saved games (random positions, nearly won ones, one a few rows short of the cap, the game
// being played), a tampered one (one row digit changed, so its checksum fails and Open deletes
// it), junk, one whose header disagrees with its rows, a missing name, a folder, pictures and
// junk pictures, /dev/null, and with blocking files also a FIFO and /dev/zero. The devices are
// files of the folder (null.sav, zero.sav, null.png, zero.png: DeviceInFolder), so that a fault
// in the game can replace only those files, never a device; where they cannot be made safely,
// the dialogs get missing files in their place. Save targets never include /dev/zero or a device
// other than /dev/null.
class FilePool {
 public:
  // Without blocking files there is no FIFO and no /dev/zero; without blocking pictures the
  // picture dialog does not get them.
  FilePool(std::filesystem::path folder, MonkeyRandom& random, bool blockingFiles,
           bool blockingPictures);

  // Puts back what Open deleted, Save created or overwrote, and takes out what grew large.
  // The game, when one is in progress, may become the good saved game.
  void Refresh(const Game& game);

  PoolChoice SaveTarget();
  PoolChoice OpenTarget();
  PoolChoice PictureTarget();

  const std::filesystem::path& Folder() const { return Folder_; }

  // Whether a dialog's choice stays within the run: inside the folder.
  bool MayReach(const std::filesystem::path& file) const;

 private:
  PoolChoice In(const std::string& name) const { return {Folder_ / name, name}; }

  std::filesystem::path Folder_;
  MonkeyRandom& Random_;
  bool BlockingFiles_;
  bool BlockingPictures_;
};

}  // namespace tsifrel::monkey
