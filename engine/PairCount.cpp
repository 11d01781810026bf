#include "PairCount.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <type_traits>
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
constexpr Lanes16 Mask(Comparison comparison) {
  return std::bit_cast<Lanes16>(comparison);
}
constexpr Lanes16 Splat(std::uint8_t value) {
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
constexpr std::uint8_t MaxDigitClass = 5;
constexpr std::uint8_t NoCell = 7;

// A lane's byte packs a class into its low ClassBitCount bits and, above them, what the reading
// neighbour search needs of its position.
constexpr int ClassBitCount = 3;
constexpr std::uint8_t ClassBits = (1U << ClassBitCount) - 1;
constexpr std::uint8_t PositionBits = static_cast<std::uint8_t>(~ClassBits);
static_assert(NoCell > MaxDigitClass && NoCell <= ClassBits, "NoCell is a class, and no digit's");

// The reading neighbour. Each standing lane gets a tag that grows with its lane, and a struck
// lane 0; the running maximum of the tags over the lanes then gives at every lane the tag of the
// last standing cell at or before it. Lanes with no standing cell before them in their sixteen
// take the carry: the class of the last standing cell before the sixteen, with CarryInColumn
// set in the lanes a multiple of nine cells after that cell, where it also stands in their
// column. Every tag outranks every carry, so the maximum takes the carry only where no tag is.
constexpr std::uint8_t CarryInColumn = 1U << ClassBitCount;
constexpr std::uint8_t HighestCarry = NoCell | CarryInColumn;
// The position bits of the tag of a standing cell in the given lane: lane 0 takes the first
// position above every carry's.
constexpr int FirstTagPosition = (HighestCarry >> ClassBitCount) + 1;
constexpr std::uint8_t TagPosition(int lane) {
  return static_cast<std::uint8_t>((lane + FirstTagPosition) << ClassBitCount);
}
constexpr std::uint8_t TagOf(int lane, std::uint8_t cls) {
  return static_cast<std::uint8_t>(TagPosition(lane) | cls);
}
static_assert(TagOf(0, 0) > HighestCarry, "every tag outranks the carry");
static_assert(((Lanes - 1 + FirstTagPosition) << ClassBitCount | ClassBits) <= 0xFF,
              "a tag is a byte");
static_assert(TagPosition(0) != CarryInColumn, "a tag's position is never the carry's");
// The position bits of NoTagNineBack equal no tag's.
constexpr std::uint8_t NoTagNineBack = 0xFF;
static_assert((NoTagNineBack & PositionBits) > TagPosition(Lanes - 1));

// The count. A comparison gives -1 in the lanes where it holds: all ones in a byte, so that
// subtracting its mask adds one to a lane's count.
using Truth = decltype(std::declval<Lanes16>() == std::declval<Lanes16>());
using TruthLane = std::remove_cvref_t<decltype(std::declval<Truth>()[0])>;
static_assert(sizeof(TruthLane) == 1 && std::is_signed_v<TruthLane>, "a true lane is 0xFF");
// The same worked out on the vectors themselves: counts of 41 (and of 255, which wrap to 0) less
// the mask of a comparison that holds in lanes 0 to 7 gain one there and stay in lanes 8 to 15.
// Clang does not yet read a vector's lanes in a constant expression; the gcc builds check it.
#ifndef __clang__
constexpr bool SubtractingAMaskCounts(std::uint8_t count) {
  constexpr Lanes16 lane = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
  const Lanes16 counts = Splat(count) - Mask(lane < Splat(8));
  for (int i = 0; i < Lanes; ++i) {
    if (counts[i] != static_cast<std::uint8_t>(i < 8 ? count + 1 : count)) {
      return false;
    }
  }
  return true;
}
static_assert(SubtractingAMaskCounts(41) && SubtractingAMaskCounts(255),
              "subtracting a comparison's mask adds one where it holds");
#endif
// A lane counts a byte's worth of pairs at most, and gains at most two in each sixteen (the
// pair with its reading neighbour and the one with its column neighbour), so the counts kept
// per lane must be collected at least every MaxSixteensPerCollect sixteens.
constexpr int MaxGainPerSixteen = 2;
constexpr std::int64_t MaxSixteensPerCollect = 0xFF / MaxGainPerSixteen;

struct Tables {
  Lanes16 Tag{};
  // In lane j, the position bits of the tag of lane j - 9: a reading neighbour there is also the
  // column neighbour. NoTagNineBack in lanes 0 to 8.
  Lanes16 NineBack{};
  // The carry for the class c of the last standing cell before the sixteen (1 to 5, or NoCell)
  // and its distance d to the sixteen's first lane modulo 9, at index c * 9 + d.
  std::array<Lanes16, (NoCell + 1) * ColumnCount> Carry{};
  // The carry's index for the next sixteen: after a sixteen whose last standing cell has the
  // given tag, and after a sixteen without a standing cell.
  std::array<std::uint8_t, TagOf(Lanes - 1, ClassBits) + 1> CarryAfterTag{};
  std::array<std::uint8_t, (NoCell + 1) * ColumnCount> CarryAfterStruck{};

  Tables() {
    for (int lane = 0; lane < Lanes; ++lane) {
      Tag[lane] = TagPosition(lane);
      NineBack[lane] = lane >= ColumnCount ? TagPosition(lane - ColumnCount) : NoTagNineBack;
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
        CarryAfterTag[TagOf(lane, static_cast<std::uint8_t>(cls))] =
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
    const auto rows = StandingRowsBefore(sheet, CellAtIndex(start));
    std::int64_t lastStanding = -1;
    for (int col = 0; col < ColumnCount; ++col) {
      if (rows[col] >= 0) {
        lastStanding = std::max(lastStanding, ReadingIndex({.Row = rows[col], .Col = col + 1}));
      }
    }
    if (lastStanding >= 0) {
      Carry_ = ClassOf(CellsOf(sheet)[lastStanding]) * ColumnCount +
               static_cast<int>((start - lastStanding) % ColumnCount);
    }
    // The last cell of each column before `start` is one of the nine just before it.
    for (int lane = Lanes - ColumnCount; lane < Lanes; ++lane) {
      const std::int64_t cell = start - Lanes + lane;
      if (cell < 0) {
        continue;
      }
      const std::int32_t col = CellAtIndex(cell).Col;
      const std::int32_t row = rows[col - 1];
      if (row >= 0) {
        ColumnClass_[lane] = ClassOf(sheet[row][col - 1]);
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

  // Moves the counts kept per lane into the total; at least every MaxSixteensPerCollect reads.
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
  static_assert(SixteensPerCollect <= MaxSixteensPerCollect, "a lane's count would overflow");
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
  // What is left of the second half is less than two sixteens: at most two reads more.
  static_assert(2 <= MaxSixteensPerCollect);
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
