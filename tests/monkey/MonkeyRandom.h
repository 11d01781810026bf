#pragma once

#include <cassert>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace tsifrel::monkey {

// The one source of every random choice of a run. Draws are our own arithmetic on the
// generator's raw output (standard distributions differ between libraries), so a seed names
// the same run everywhere.
class MonkeyRandom {
 public:
  explicit MonkeyRandom(std::uint32_t seed) : Engine_(seed) {}

  std::uint32_t Next32() { return static_cast<std::uint32_t>(Engine_()); }

  // A uniform draw from 0 to bound - 1; bound is at least 1.
  std::uint32_t Below(std::uint32_t bound) {
    assert(bound > 0);
    const std::uint32_t limit = std::numeric_limits<std::uint32_t>::max() -
                                std::numeric_limits<std::uint32_t>::max() % bound;
    std::uint32_t value = 0;
    do {
      value = Next32();
    } while (value >= limit);
    return value % bound;
  }

  int Between(int low, int high) { return low + static_cast<int>(Below(high - low + 1)); }

  bool Chance(std::uint32_t times, std::uint32_t outOf) { return Below(outOf) < times; }

  // An index into a table of weights, drawn in proportion to them.
  std::size_t Weighted(const std::vector<int>& weights) {
    int total = 0;
    for (const int weight : weights) {
      total += weight;
    }
    int point = static_cast<int>(Below(static_cast<std::uint32_t>(total)));
    for (std::size_t i = 0; i < weights.size(); ++i) {
      if (point < weights[i]) {
        return i;
      }
      point -= weights[i];
    }
    return weights.size() - 1;
  }

  // A uniform draw of one of the items (a std::vector or a QList); there is at least one.
  template <typename Items>
  const auto& Pick(const Items& items) {
    return items[static_cast<decltype(items.size())>(
        Below(static_cast<std::uint32_t>(items.size())))];
  }

 private:
  std::mt19937 Engine_;
};

}  // namespace tsifrel::monkey
