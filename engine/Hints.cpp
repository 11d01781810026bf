#include <algorithm>
#include <string>

#include "Game.h"
#include "HintSearch.h"

namespace tsifrel {
namespace {

constexpr std::string_view HintCaption = "Подсказка";
constexpr std::string_view NoPairsText = "Совпадений нет!";

// The hint stays available while no more than this many hints have found a pair, so a game
// allows one more than that.
constexpr std::int32_t HintAllowance(std::int32_t level) {
  return 5 * level;
}

std::string HintText(const HintResult& found) {
  const auto& [first, second] = *found.First;
  return "Существует как минимум " + std::to_string(found.Count) +
         " разных вариантов совпадений! Первое совпадение имеет следующие координаты: 1 кнопка " +
         std::to_string(first.Row + 1) + "-" + std::to_string(first.Col) + ", 2 кнопка " +
         std::to_string(second.Row + 1) + "-" + std::to_string(second.Col);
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
  const std::string text = found.Count > 0 ? HintText(found) : std::string();
  Controls.Panel5.clear();
  Applying = true;
  Link_->Message(HintCaption, found.Count > 0 ? std::string_view(text) : NoPairsText);
  if (found.Count == 0) {
    return;
  }
  ++HintsGiven;
  Controls.N7Enabled = HintsGiven <= HintAllowance(Level);
}

}  // namespace tsifrel
