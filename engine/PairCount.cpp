#include "PairCount.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <utility>

#include "NearestStanding.h"

namespace tsifrel {
namespace {

// The sheet's rows lie one after another in memory, so its bytes are its cells in reading
// order. The pass reads them sixteen at a time into a vector of sixteen lanes (the compiler's
// vector types: one instruction works on all lanes), lane j holding the cell at p + j.
constexpr int Lanes = 16;
using Lanes16 = std::uint8_t __attribute__((vector_size(Lanes)));

// The lanes moved up by Shift (lane j takes lane j - Shift), zeros moving in at lane 0.
template <std::size_t Shift, std::size_t... Lane>
Lanes16 UpBy(Lanes16 v, std::index_sequence<Lane...>) {
  return __builtin_shufflevector(v, Lanes16{},
                                 (Lane >= Shift ? static_cast<int>(Lane - Shift) : Lanes)...);
}
template <std::size_t Shift>
Lanes16 Up(Lanes16 v) {
  return UpBy<Shift>(v, std::make_index_sequence<Lanes>{});
}

// The lanes moved down by Shift (lane j takes lane j + Shift), zeros moving in at lane 15.
template <std::size_t Shift, std::size_t... Lane>
Lanes16 DownBy(Lanes16 v, std::index_sequence<Lane...>) {
  return __builtin_shufflevector(
      v, Lanes16{}, (Lane + Shift < Lanes ? static_cast<int>(Lane + Shift) : Lanes)...);
}
template <std::size_t Shift>
Lanes16 Down(Lanes16 v) {
  return DownBy<Shift>(v, std::make_index_sequence<Lanes>{});
}

Lanes16 Min(Lanes16 a, Lanes16 b) {
  return a < b ? a : b;
}
Lanes16 Max(Lanes16 a, Lanes16 b) {
  return a > b ? a : b;
}
// A comparison gives all ones in the lanes where it holds, zero elsewhere.
template <typename Comparison>
Lanes16 Mask(Comparison comparison) {
  return std::bit_cast<Lanes16>(comparison);
}
Lanes16 Splat(std::uint8_t value) {
  return Lanes16{} + value;
}

bool AnyLane(Lanes16 v) {
  std::array<std::uint64_t, 2> halves;
  std::memcpy(halves.data(), &v, sizeof v);
  return (halves[0] | halves[1]) != 0;
}

// Digits pair when they are equal or add up to ten, that is exactly when their classes
// min(d, 10 - d) are equal: 1 and 9 are class 1, 2 and 8 class 2, and so on to 5. A struck cell
// is class 0. NoCell is a class no digit has, for a neighbour that does not exist: it matches
// nothing, not even a struck cell.
constexpr std::uint8_t NoCell = 7;
constexpr std::uint8_t ClassBits = 7;

// The reading neighbour. Each standing lane j gets the tag (j + 2) * 8 + class, which grows with
// j, and a struck lane 0; the running maximum of the tags over the lanes then gives at every lane
// the tag of the last standing cell at or before it. Lanes with no standing cell before them in
// their sixteen take the carry: the class of the last standing cell before the sixteen, below 8
// so that every tag outranks it, with bit 3 set in the lanes a multiple of nine cells after that
// cell, where it also stands in their column.
constexpr std::uint8_t CarryInColumn = 8;
constexpr std::uint8_t PositionBits = 0xF8;

struct Tables {
  Lanes16 Tag{};
  // In lane j, the position bits of the tag of lane j - 9: a reading neighbour there is also the
  // column neighbour. 0xFF in lanes 0 to 8, which no position bits equal.
  Lanes16 NineBack{};
  // The carry for the class c of the last standing cell before the sixteen (1 to 5, or NoCell)
  // and its distance d to the sixteen's first lane modulo 9, at index c * 9 + d.
  std::array<Lanes16, (NoCell + 1) * ColumnCount> Carry{};
  // The carry's index for the next sixteen: after a sixteen whose last standing cell has the
  // given tag, and after a sixteen without a standing cell.
  std::array<std::uint8_t, 256> CarryAfterTag{};
  std::array<std::uint8_t, (NoCell + 1) * ColumnCount> CarryAfterStruck{};

  Tables() {
    for (int lane = 0; lane < Lanes; ++lane) {
      Tag[lane] = static_cast<std::uint8_t>((lane + 2) * 8);
      NineBack[lane] = lane >= ColumnCount ? static_cast<std::uint8_t>((lane - 7) * 8) : 0xFF;
    }
    for (int cls = 0; cls <= NoCell; ++cls) {
      for (int distance = 0; distance < ColumnCount; ++distance) {
        const int index = cls * ColumnCount + distance;
        for (int lane = 0; lane < Lanes; ++lane) {
          const bool inColumn = (lane + distance) % ColumnCount == 0;
          Carry[index][lane] = static_cast<std::uint8_t>(cls | (inColumn ? CarryInColumn : 0));
        }
        CarryAfterStruck[index] =
            static_cast<std::uint8_t>(cls * ColumnCount + (distance + Lanes) % ColumnCount);
      }
      for (int lane = 0; lane < Lanes; ++lane) {
        CarryAfterTag[(lane + 2) * 8 + cls] =
            static_cast<std::uint8_t>(cls * ColumnCount + (Lanes - lane) % ColumnCount);
      }
    }
  }
};

const Tables& Table() {
  static const Tables tables;
  return tables;
}

std::uint8_t ClassOf(Cell digit) {
  return static_cast<std::uint8_t>(std::min(digit, static_cast<Cell>(10 - digit)));
}

// The pass over a stretch of cells, sixteen at a time. Besides the counts it carries from one
// sixteen to the next what the next needs of the cells before it.
class PairCounter {
 public:
  // A stretch that starts at reading-order index `start`; what it needs of the cells before it
  // is taken from the nearest standing cells before it.
  PairCounter(const Tables& tables, const SheetRows& sheet, std::int64_t start) : T_(tables) {
    const CellRef at{.Row = static_cast<std::int32_t>(start / ColumnCount),
                     .Col = static_cast<std::int32_t>(start % ColumnCount) + 1};
    const auto rows = StandingRowsBefore(sheet, at);
    std::int64_t lastStanding = -1;
    for (int col = 0; col < ColumnCount; ++col) {
      if (rows[col] >= 0) {
        lastStanding = std::max(lastStanding, std::int64_t{rows[col]} * ColumnCount + col);
      }
    }
    if (lastStanding >= 0) {
      Carry_ =
          ClassOf(sheet[lastStanding / ColumnCount][lastStanding % ColumnCount]) * ColumnCount +
          static_cast<int>((start - lastStanding) % ColumnCount);
    }
    // The last cell of each column before `start` is one of the nine just before it.
    for (int lane = Lanes - ColumnCount; lane < Lanes; ++lane) {
      const std::int64_t cell = start - Lanes + lane;
      const auto col = static_cast<int>(cell % ColumnCount);
      if (cell >= 0 && rows[col] >= 0) {
        ColumnClass_[lane] = ClassOf(sheet[rows[col]][col]);
      }
    }
  }

  // The sixteen cells from reading-order index `first` on.
  void Read(Lanes16 digits, std::int64_t first) {
    const Lanes16 cls = Min(digits, Splat(10) - digits);
    const Lanes16 struck = Mask(digits == 0);

    // The reading neighbour's tag, or the carry.
    Lanes16 last = (cls | T_.Tag) & ~struck;
    last = Max(last, Up<1>(last));
    last = Max(last, Up<2>(last));
    last = Max(last, Up<4>(last));
    last = Max(last, Up<8>(last));
    const Lanes16 before = Max(Up<1>(last), T_.Carry[Carry_]);
    const Lanes16 readingPair = Mask((before & ClassBits) == cls);
    // A reading neighbour nine cells back, or the carry a multiple of nine cells back, with only
    // struck cells between, is also the column neighbour: one pair, counted as the reading pair.
    const Lanes16 beforePosition = before & PositionBits;
    const Lanes16 columnIsReading =
        Mask(beforePosition == T_.NineBack) | Mask(beforePosition == CarryInColumn);

    // The column neighbour's class: the class of the last standing cell at or above the cell
    // nine back, which lies in the sixteen before for lanes 0 to 8 and in these for lanes 9 to
    // 15. For a struck lane it is its own column class, carried on to the lanes nine after it.
    const Lanes16 nineBackBefore = Down<Lanes - ColumnCount>(ColumnClass_);
    const Lanes16 above = nineBackBefore | Up<ColumnCount>(cls | (nineBackBefore & struck));
    const Lanes16 columnPair = Mask(above == cls);
    ColumnClass_ = cls | (above & struck);

    // Struck lanes count nothing: no neighbour has class 0, and a missing one has class NoCell.
    Counts_ -= readingPair + (columnPair & ~columnIsReading);
    if (FirstLaterCell_ < 0 && AnyLane(readingPair | columnPair)) {
      const Lanes16 pairs = readingPair | columnPair;
      int lane = 0;
      while (pairs[lane] == 0) {
        ++lane;
      }
      FirstLaterCell_ = first + lane;
    }

    const std::uint8_t lastTag = last[Lanes - 1];
    Carry_ = lastTag != 0 ? T_.CarryAfterTag[lastTag] : T_.CarryAfterStruck[Carry_];
  }

  // Moves the counts kept per lane into the total. A lane gains at most 2 per sixteen, so this
  // must come at least every 127 sixteens.
  void Collect() {
    for (int lane = 0; lane < Lanes; ++lane) {
      Total_ += Counts_[lane];
    }
    Counts_ = Lanes16{};
  }

  // The result of the pass over two stretches, one right after the other.
  static PairCount Joined(const PairCounter& front, const PairCounter& back) {
    return {.Count = front.Total_ + back.Total_,
            .FirstLaterCell =
                front.FirstLaterCell_ >= 0 ? front.FirstLaterCell_ : back.FirstLaterCell_};
  }

 private:
  const Tables& T_;
  int Carry_ = NoCell * ColumnCount;  // index into Tables::Carry
  // Lanes 7 to 15: for the last nine cells read, one in each column, the class of the last
  // standing cell at or above each in its column, NoCell where there is none.
  Lanes16 ColumnClass_ = Splat(NoCell);
  Lanes16 Counts_{};
  std::int64_t Total_ = 0;
  std::int64_t FirstLaterCell_ = -1;
};

}  // namespace

PairCount CountPairs(const SheetRows& sheet) {
  if (sheet.empty()) {
    return {};
  }
  const Cell* cells = CellsOf(sheet);
  const auto cellCount = static_cast<std::int64_t>(sheet.size() * sizeof(SheetRow));
  const auto read = [cells](PairCounter& counter, std::int64_t first) {
    Lanes16 digits;
    std::memcpy(&digits, cells + first, sizeof digits);
    counter.Read(digits, first);
  };

  // The first half of the sheet and the second are read side by side, each with a counter of
  // its own, so that the processor overlaps the work on the two. The second half's counter
  // starts with what the first half would carry to it.
  const std::int64_t inWholeSixteens = cellCount - cellCount % Lanes;
  const std::int64_t half = inWholeSixteens / (2 * Lanes) * Lanes;
  PairCounter front(Table(), sheet, 0);
  PairCounter back(Table(), sheet, half);
  constexpr std::int64_t SixteensPerCollect = 120;
  std::int64_t first = 0;
  while (first < half) {
    const std::int64_t stop = std::min(half, first + SixteensPerCollect * Lanes);
    for (; first < stop; first += Lanes) {
      read(front, first);
      read(back, half + first);
    }
    front.Collect();
    back.Collect();
  }
  // What is left of the second half is less than two sixteens.
  for (first = 2 * half; first < inWholeSixteens; first += Lanes) {
    read(back, first);
  }
  if (first < cellCount) {
    // The last few cells, followed by struck ones, which complete no pair.
    Lanes16 digits{};
    std::memcpy(&digits, cells + first, static_cast<std::size_t>(cellCount - first));
    back.Read(digits, first);
  }
  back.Collect();
  return PairCounter::Joined(front, back);
}

}  // namespace tsifrel
