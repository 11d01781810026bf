#include <charconv>
#include <string>

#include "Game.h"

namespace tsifrel {

std::int32_t ReadCounter(const std::string& text) {
  const char* first = text.data();
  const char* last = first + text.size();
  // from_chars takes a minus sign but not a plus sign; a plus must still be followed by a digit.
  if (first != last && *first == '+') {
    ++first;
    if (first != last && *first == '-') {
      return 0;
    }
  }
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(first, last, value);
  if (error != std::errc{} || end != last) {
    return 0;
  }
  return value;
}

// Reads the label, adds one and writes the decimal text back, so a loaded "007" becomes "8".
// The count wraps around at the end of the 32-bit range instead of overflowing.
void Game::IncrementLabel(std::string& label) {
  const auto next = static_cast<std::int32_t>(static_cast<std::uint32_t>(ReadCounter(label)) + 1U);
  label = std::to_string(next);
}

}  // namespace tsifrel
