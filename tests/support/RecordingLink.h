#pragma once

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/WindowLink.h"

namespace tsifrel {

// A window link that records what the game asked of the window and answers from scripts.
class RecordingLink final : public WindowLink {
 public:
  struct Box {
    std::string Caption;
    std::string Text;
    friend bool operator==(const Box&, const Box&) = default;
  };

  int BoardsShown = 0;
  std::vector<Box> Messages;
  std::vector<Box> Questions;
  std::deque<bool> Answers;  // answers to the next questions; No when empty
  std::deque<std::optional<std::filesystem::path>> SaveChoices;  // cancelled when empty
  std::deque<std::optional<std::filesystem::path>> OpenChoices;  // cancelled when empty
  std::vector<std::filesystem::path> DialogFolders;

  void BoardShown() override { ++BoardsShown; }
  void Message(std::string_view caption, std::string_view text) override {
    Messages.push_back({std::string(caption), std::string(text)});
  }
  bool Question(std::string_view caption, std::string_view text) override {
    Questions.push_back({std::string(caption), std::string(text)});
    return Take(Answers).value_or(false);
  }
  std::optional<std::filesystem::path> ChooseSaveFile(
      const std::filesystem::path& startFolder) override {
    DialogFolders.push_back(startFolder);
    return Take(SaveChoices).value_or(std::nullopt);
  }
  std::optional<std::filesystem::path> ChooseOpenFile(
      const std::filesystem::path& startFolder) override {
    DialogFolders.push_back(startFolder);
    return Take(OpenChoices).value_or(std::nullopt);
  }

 private:
  template <typename T>
  static std::optional<T> Take(std::deque<T>& queue) {
    if (queue.empty()) {
      return std::nullopt;
    }
    T front = std::move(queue.front());
    queue.pop_front();
    return front;
  }
};

}  // namespace tsifrel
