/*
 * Replaces numbered placeholders in a text with their arguments in one left-to-right pass, copying
 * everything else character by character.
 */
#include "UiText.h"

namespace tsifrel {
namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

std::string WithArguments(std::string_view text, const std::vector<std::string>& arguments) {
  std::string filled;
  filled.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    // A placeholder is '%' with one or two digits, as the toolkit reads them.
    if (text[i] == '%' && i + 1 < text.size() && IsDigit(text[i + 1])) {
      std::size_t end = i + 2;
      std::size_t number = static_cast<std::size_t>(text[i + 1] - '0');
      if (end < text.size() && IsDigit(text[end])) {
        number = number * 10 + static_cast<std::size_t>(text[end] - '0');
        ++end;
      }
      // A number with no argument copies only the '%' and moves on one character. With three
      // arguments, "%12" reads as 12, finds no argument, and stays "%12" rather than becoming the
      // first argument followed by "2".
      if (number >= 1 && number <= arguments.size()) {
        filled += arguments[number - 1];
        i = end;
        continue;
      }
    }
    filled += text[i];
    ++i;
  }
  return filled;
}

}  // namespace tsifrel
