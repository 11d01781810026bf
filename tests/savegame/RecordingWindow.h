#pragma once

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/WindowLink.h"

namespace tsifrel {

// A window link that records every call in order, as readable lines, and answers from scripts:
// questions from Answers (No when none is left), the dialogs from SaveChoices and OpenChoices
// (cancelled when none is left).
class RecordingWindow final : public WindowLink {
 public:
  std::vector<std::string> Calls;
  std::deque<bool> Answers;
  std::deque<std::optional<std::filesystem::path>> SaveChoices;
  std::deque<std::optional<std::filesystem::path>> OpenChoices;

  void BoardShown() override { Calls.emplace_back("BoardShown"); }

  void Message(std::string_view caption, std::string_view text) override {
    Calls.push_back("Message " + std::string(caption) + " | " + std::string(text));
  }

  bool Question(std::string_view caption, std::string_view text) override {
    Calls.push_back("Question " + std::string(caption) + " | " + std::string(text));
    return Take(Answers).value_or(false);
  }

  std::optional<std::filesystem::path> ChooseSaveFile(
      const std::filesystem::path& startFolder) override {
    Calls.push_back("ChooseSaveFile " + startFolder.string());
    return Take(SaveChoices).value_or(std::nullopt);
  }

  std::optional<std::filesystem::path> ChooseOpenFile(
      const std::filesystem::path& startFolder) override {
    Calls.push_back("ChooseOpenFile " + startFolder.string());
    return Take(OpenChoices).value_or(std::nullopt);
  }

 private:
  template <typename T>
  static std::optional<T> Take(std::deque<T>& script) {
    if (script.empty()) {
      return std::nullopt;
    }
    T next = std::move(script.front());
    script.pop_front();
    return next;
  }
};

}  // namespace tsifrel
