/*
 * Parses a saved position's signed decimal counters, folds the header fields and every cell into a
 * wrapped 32-bit checksum, and checks the header against the rows. SaveChecksum counts a counter
 * that CounterValue rejects as 0.
 */
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

#include "SaveCodec.h"
#include "engine/Game.h"

namespace tsifrel {

// Takes an optional sign, then one or more digits: "-2147483648" gives INT32_MIN, while
// "2147483648", "", "+" and "1a" give nullopt.
std::optional<std::int32_t> CounterValue(std::string_view text) {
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
    // Checked after every digit, so magnitude never exceeds limit * 10 + 9 and cannot overflow 64
    // bits.
    if (magnitude > limit) {
      return std::nullopt;
    }
  }
  return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

// The sum is taken in unsigned 32-bit arithmetic, which wraps by definition; its bit pattern is the
// wrapped signed sum.
std::int32_t SaveChecksum(std::size_t headerLength, const SavedPosition& position) {
  auto sum = static_cast<std::uint32_t>(headerLength);
  sum += static_cast<std::uint32_t>(CounterValue(position.PairsStruck).value_or(0));
  sum += static_cast<std::uint32_t>(CounterValue(position.RowsRemoved).value_or(0));
  sum += static_cast<std::uint32_t>(position.LastRow);
  sum += static_cast<std::uint32_t>(position.LastRowFill);
  sum += static_cast<std::uint32_t>(position.Level);
  // Each row adds ColumnCount on top of its cells: two rows add 18.
  sum += static_cast<std::uint32_t>(ColumnCount) * static_cast<std::uint32_t>(position.Rows.size());
  for (const SheetRow& row : position.Rows) {
    for (const Cell cell : row) {
      sum += cell;
    }
  }
  return static_cast<std::int32_t>(sum);
}

// Holds only when LastRow is the last index of Rows, LastRowFill is 1 to ColumnCount and Level is
// within MinLevel to MaxLevel.
bool HeaderAgreesWithRows(const SavedPosition& position) {
  return static_cast<std::int64_t>(position.LastRow) + 1 ==
             static_cast<std::int64_t>(position.Rows.size()) &&
         position.LastRowFill >= 1 && position.LastRowFill <= ColumnCount &&
         position.Level >= MinLevel && position.Level <= MaxLevel;
}

}  // namespace tsifrel
