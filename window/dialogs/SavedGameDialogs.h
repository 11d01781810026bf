#pragma once

#include <filesystem>
#include <optional>

class QWidget;

namespace tsifrel {

// SaveDialog1 and OpenDialog1: file dialogs owned by the main window and modal for the whole
// program, with the one filter "Сохраненные игры (*.sav)", the extension "sav" added to a
// typed name without one, and the given starting folder. Both leave the working directory as
// it is. nullopt when the player cancels.

// The save dialog replaces an existing file without a question, and asks the player to
// confirm that a file that does not exist yet is to be created (No returns to the dialog).
std::optional<std::filesystem::path> ChooseSavedGameToWrite(QWidget* owner,
                                                            const std::filesystem::path& folder);

// The open dialog returns the name of a file that does not exist like any other; reading it
// then fails.
std::optional<std::filesystem::path> ChooseSavedGameToRead(QWidget* owner,
                                                           const std::filesystem::path& folder);

}  // namespace tsifrel
