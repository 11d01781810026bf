#pragma once

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/WindowLink.h"

namespace tsifrel {

// A window link that records what the game asked of the window, each call also as a readable
// line in the order of the calls, and answers from scripts: questions from Answers (No when none
// is left), the dialogs from SaveChoices and OpenChoices (cancelled when none is left).
class RecordingLink final : public WindowLink {
 public:
  struct Box {
    std::string Caption;
    std::string Text;
    friend bool operator==(const Box&, const Box&) = default;
  };

  std::vector<std::string> Calls;
  int BoardsShown = 0;
  std::vector<Box> Messages;
  std::vector<Box> Questions;
  std::deque<Answer> Answers;  // answers to the next questions; No when empty
  std::deque<std::optional<std::filesystem::path>> SaveChoices;  // cancelled when empty
  std::deque<std::optional<std::filesystem::path>> OpenChoices;  // cancelled when empty
  std::vector<std::filesystem::path> DialogFolders;

  void BoardShown() override {
    Calls.emplace_back("BoardShown");
    ++BoardsShown;
  }
  // Boxes are recorded with their Russian texts, as the window shows them untranslated.
  void Message(const UiText& caption, const UiText& text) override {
    Calls.push_back("Message " + SourceText(caption) + " | " + SourceText(text));
    Messages.push_back({SourceText(caption), SourceText(text)});
  }
  Answer Question(const UiText& caption, const UiText& text) override {
    Calls.push_back("Question " + SourceText(caption) + " | " + SourceText(text));
    Questions.push_back({SourceText(caption), SourceText(text)});
    return Take(Answers).value_or(Answer::No);
  }
  std::optional<std::filesystem::path> ChooseSaveFile(
      const std::filesystem::path& startFolder) override {
    Calls.push_back("ChooseSaveFile " + startFolder.string());
    DialogFolders.push_back(startFolder);
    return Take(SaveChoices).value_or(std::nullopt);
  }
  std::optional<std::filesystem::path> ChooseOpenFile(
      const std::filesystem::path& startFolder) override {
    Calls.push_back("ChooseOpenFile " + startFolder.string());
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
