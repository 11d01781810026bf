#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <utility>

#include "SaveCodec.h"
#include "engine/UiText.h"

namespace tsifrel {

// An input/output failure while a saved game is written: Text() is what the window shows in its
// error box, in the player's language; what() gives it in Russian.
class SaveFileError : public std::runtime_error {
 public:
  explicit SaveFileError(UiText text)
      : std::runtime_error(SourceText(text)), Text_(std::move(text)) {}

  const UiText& Text() const { return Text_; }

 private:
  UiText Text_;
};

// Writes the position to the file. A regular file is written to a temporary file in the same
// folder that replaces the target only when complete, so a failure leaves any earlier file of
// that name as it was and nothing half-written behind. A device or a pipe is written in place and
// never waited for: one that cannot take every byte at once, such as a pipe without a reader,
// fails. Throws SaveFileError when the file cannot be created or written.
void WriteSaveFile(const std::filesystem::path& file, const GamePositionView& position);
inline void WriteSaveFile(const std::filesystem::path& file, const GamePosition& position) {
  WriteSaveFile(file, GamePositionView(position));
}

// Reads and decodes the file without changing it and without waiting on it. nullopt, the verdict
// "unreadable", for anything but a regular file (a folder, a pipe, a device), a file longer than
// MaxSaveFileBytes (not read past that size), a file that cannot be opened or read, and bytes that
// DecodeSaveFile finds unreadable.
std::optional<LoadedPosition> ReadSaveFile(const std::filesystem::path& file);

// Deletes the file; false when it cannot be deleted.
bool DeleteSaveFile(const std::filesystem::path& file);

}  // namespace tsifrel
