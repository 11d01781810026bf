#pragma once

#include <filesystem>
#include <optional>

#include "UiText.h"

namespace tsifrel {

// How the player left a question: with one of its two buttons, or by closing the box without
// an answer (Escape, its close button, the desktop closing it), which calls off whatever asked.
enum class Answer { Yes, No, Dismissed };

// The engine's only way to the window. The window implements it; tests use a recording fake.
// Everything else the window reads from Game after a handler returns, and before it shows a box.
// The engine calls these after its handlers have started to change the game, so none of them may
// throw: a handler keeps the game as it was only when what fails is its own preparation (Game.h).
class WindowLink {
 public:
  virtual ~WindowLink() = default;

  // ShowBoard ran with Live on: repaint the 180 grid buttons from ViewCells and park the
  // keyboard focus on Panel5.
  virtual void BoardShown() = 0;

  // A modal box with OK and no icon, owned by the main window, its caption and text in the
  // player's language.
  virtual void Message(const UiText& caption, const UiText& text) = 0;

  // A modal box with Yes (the default) and No, no icon.
  virtual Answer Question(const UiText& caption, const UiText& text) = 0;

  // The save and open dialogs, starting in the given folder; nullopt when cancelled.
  virtual std::optional<std::filesystem::path> ChooseSaveFile(
      const std::filesystem::path& startFolder) = 0;
  virtual std::optional<std::filesystem::path> ChooseOpenFile(
      const std::filesystem::path& startFolder) = 0;
};

// A link to no window at all, for benchmarks and tools: nothing is shown, every question is
// answered No and every dialog cancelled.
class NoWindow final : public WindowLink {
 public:
  void BoardShown() override {}
  void Message(const UiText&, const UiText&) override {}
  Answer Question(const UiText&, const UiText&) override { return Answer::No; }
  std::optional<std::filesystem::path> ChooseSaveFile(const std::filesystem::path&) override {
    return std::nullopt;
  }
  std::optional<std::filesystem::path> ChooseOpenFile(const std::filesystem::path&) override {
    return std::nullopt;
  }
};

}  // namespace tsifrel
