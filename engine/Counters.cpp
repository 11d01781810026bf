#include "Counters.h"

#include <limits>

namespace tsifrel {

bool CounterReader::Take(char c) {
  if (c >= '0' && c <= '9' && Stage_ != Stage::Failed) {
    // The magnitude may reach 2^31 for a negative value; leading zeros never make it grow.
    Magnitude_ = Magnitude_ * 10 + (c - '0');
    Stage_ = Magnitude_ <= std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1
                 ? Stage::Digits
                 : Stage::Failed;
  } else if (Stage_ == Stage::Start && (c == '+' || c == '-')) {
    Negative_ = c == '-';
    Stage_ = Stage::Signed;
  } else {
    Stage_ = Stage::Failed;
  }
  return Stage_ != Stage::Failed;
}

std::optional<std::int32_t> CounterReader::Value() const {
  if (Stage_ != Stage::Digits ||
      (!Negative_ && Magnitude_ > std::numeric_limits<std::int32_t>::max())) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(Negative_ ? -Magnitude_ : Magnitude_);
}

std::optional<std::int32_t> ParseCounter(std::string_view text) {
  CounterReader reader;
  for (const char c : text) {
    if (!reader.Take(c)) {
      return std::nullopt;
    }
  }
  return reader.Value();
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
