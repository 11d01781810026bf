#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tsifrel {

// The one reader of counter texts, fed one character at a time. A counter is an integer as the
// game reads its labels: an optional sign followed by at least one decimal digit (leading zeros
// allowed), within the signed 32-bit range. ParseCounter reads a whole text with it; a saved
// game's checksum line feeds it the characters it keeps.
class CounterReader {
 public:
  // Takes the next character; false once the characters taken can no longer be an integer.
  bool Take(char c);
  // The integer taken, or nullopt when the characters taken are none or no integer.
  std::optional<std::int32_t> Value() const;

 private:
  enum class Stage { Start, Signed, Digits, Failed };
  Stage Stage_ = Stage::Start;
  bool Negative_ = false;
  std::int64_t Magnitude_ = 0;
};

// The value of a counter text, or nullopt when it is no integer.
std::optional<std::int32_t> ParseCounter(std::string_view text);

// A counter label's value: its text as ParseCounter reads it, or 0 when the text is no integer
// (only an interrupted load could leave one).
inline std::int32_t ReadCounter(std::string_view text) {
  return ParseCounter(text).value_or(0);
}

// Changes a counter as the game does: reads its text, adds the change, writes the decimal text.
void AddToCounter(std::string& label, std::int32_t change);

}  // namespace tsifrel
