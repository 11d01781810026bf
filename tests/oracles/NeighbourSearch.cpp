/*
 * Finds the pairs the pair rule accepts in one pass, remembering the last standing cell in reading
 * order and, for each column, the last standing cell above; each accepted pair raises Count and
 * the earliest by PairComesBefore becomes First.
 */
#include "NeighbourSearch.h"

#include <array>

namespace tsifrel {
namespace {

struct Standing {
  // Row -1 marks that no standing cell has been seen yet.
  CellRef Ref{.Row = -1, .Col = 1};
  Cell Digit = 0;
  bool Exists() const { return Ref.Row >= 0; }
};

bool PairComesBefore(const std::pair<CellRef, CellRef>& a, const std::pair<CellRef, CellRef>& b) {
  if (a.first == b.first) {
    return ComesBefore(a.second, b.second);
  }
  return ComesBefore(a.first, b.first);
}

}  // namespace

HintResult NeighbourSearch(const SheetRows& sheet) {
  HintResult result;
  Standing previous;
  std::array<Standing, ColumnCount> above{};
  const auto count = [&result](const Standing& earlier, CellRef later) {
    ++result.Count;
    const std::pair<CellRef, CellRef> pair{earlier.Ref, later};
    if (!result.First || PairComesBefore(pair, *result.First)) {
      result.First = pair;
    }
  };
  for (std::size_t row = 0; row < sheet.size(); ++row) {
    for (int col = 0; col < ColumnCount; ++col) {
      const Cell digit = sheet[row][col];
      if (digit == 0) {
        continue;
      }
      const CellRef here{.Row = static_cast<std::int32_t>(row), .Col = col + 1};
      const bool pairsWithPrevious = previous.Exists() && DigitsMatch(previous.Digit, digit);
      if (pairsWithPrevious) {
        count(previous, here);
      }
      const Standing& up = above[col];
      // When the cell above is also the reading neighbour, every cell between them being 0, that
      // pair was just counted and is skipped here.
      if (up.Exists() && DigitsMatch(up.Digit, digit) &&
          !(pairsWithPrevious && up.Ref == previous.Ref)) {
        count(up, here);
      }
      previous = {.Ref = here, .Digit = digit};
      above[col] = previous;
    }
  }
  return result;
}

}  // namespace tsifrel
