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

// Reads the label, adds the change and writes the decimal text back, so a loaded "007" becomes
// "8" after one strike. The count wraps around at the ends of the 32-bit range instead of
// overflowing.
void AddToCounter(std::string& label, std::int32_t change) {
  const auto sum =
      static_cast<std::uint32_t>(ReadCounter(label)) + static_cast<std::uint32_t>(change);
  label = std::to_string(static_cast<std::int32_t>(sum));
}

}  // namespace tsifrel
