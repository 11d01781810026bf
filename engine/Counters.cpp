#include "Counters.h"

#include <limits>

namespace tsifrel {

std::optional<std::int32_t> ParseCounter(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) {
    return std::nullopt;
  }
  // The magnitude may reach 2^31 for a negative value; leading zeros never make it grow.
  const std::int64_t limit =
      std::int64_t{std::numeric_limits<std::int32_t>::max()} + (negative ? 1 : 0);
  std::int64_t magnitude = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') {
      return std::nullopt;
    }
    magnitude = magnitude * 10 + (c - '0');
    if (magnitude > limit) {
      return std::nullopt;
    }
  }
  return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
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
