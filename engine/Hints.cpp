#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "Game.h"
#include "HintSearch.h"

namespace tsifrel {
namespace {

// The hint's texts, in the translators' context "Hints".
constexpr const char* HintCaption = QT_TRANSLATE_NOOP("Hints", "Подсказка");
constexpr const char* NoPairsText = QT_TRANSLATE_NOOP("Hints", "Совпадений нет!");
constexpr const char* PairsText = QT_TRANSLATE_NOOP(
    "Hints",
    "Существует как минимум %1 разных вариантов совпадений! Первое совпадение имеет следующие "
    "координаты: 1 кнопка %2-%3, 2 кнопка %4-%5");

// The hint stays available while no more than this many hints have found a pair, so a game
// allows one more than that.
constexpr std::int32_t HintAllowance(std::int32_t level) {
  return 5 * level;
}

UiText HintsText(const char* source, std::vector<std::string> arguments = {}) {
  return {"Hints", source, std::move(arguments)};
}

// The count and the first pair's cells, rows counted from 1.
UiText HintText(const HintResult& found) {
  if (found.Count == 0) {
    return HintsText(NoPairsText);
  }
  const auto& [first, second] = *found.First;
  return HintsText(PairsText, {std::to_string(found.Count), std::to_string(first.Row + 1),
                               std::to_string(first.Col), std::to_string(second.Row + 1),
                               std::to_string(second.Col)});
}

}  // namespace

std::int32_t Game::HintsLeft() const {
  return std::max(HintAllowance(Level) + 1 - HintsGiven, 0);
}

void Game::N7Click() {
  FindHints();
  FirstChosen = false;
}

// Counts the pairs the rule would accept and names the first. Each hint that finds a pair
// uses up one of the HintAllowance(Level) + 1 hints a game allows.
void Game::FindHints() {
  if (!GameInProgress()) {
    return;
  }
  const HintResult found = SearchPairs(Sheet);
  // The text is made before anything changes: making it may fail.
  const UiText text = HintText(found);
  Controls.Panel5.clear();
  Applying = true;
  Link_->Message(HintsText(HintCaption), text);
  if (found.Count == 0) {
    return;
  }
  ++HintsGiven;
  Controls.N7Enabled = HintsGiven <= HintAllowance(Level);
}

}  // namespace tsifrel
