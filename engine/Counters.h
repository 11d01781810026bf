#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tsifrel {

// The value of a counter text when it is an integer as the game reads its counters: an optional
// sign followed by at least one decimal digit (leading zeros allowed), within the signed 32-bit
// range. nullopt for anything else. The one reader of counter texts: the labels, the counters of
// a saved game and its checksum line all go through it.
std::optional<std::int32_t> ParseCounter(std::string_view text);

// A counter label's value: its text as ParseCounter reads it, or 0 when the text is no integer
// (only an interrupted load could leave one).
inline std::int32_t ReadCounter(std::string_view text) {
  return ParseCounter(text).value_or(0);
}

// Changes a counter as the game does: reads its text, adds the change, writes the decimal text.
void AddToCounter(std::string& label, std::int32_t change);

}  // namespace tsifrel
