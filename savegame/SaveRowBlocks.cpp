#include "SaveRowBlocks.h"

#include <array>
#include <bit>
#include <cassert>
#include <cstring>
#include <iterator>
#include <utility>

#include "SaveLineShifts.h"

// The SSSE3 encoder is built for x86 processors whose baseline has SSE2: every x86-64, and an
// i686 build given -msse2. It keeps its sums in SSE2 registers outside its SSSE3 function, and it
// shares the vector helpers below, which take and give their vectors in SSE registers only where
// SSE2 is the baseline. A plain i686 build, and every other processor, takes the portable path;
// TSIFREL_SAVE_ROWS_PORTABLE_ONLY builds that path alone on any processor, for the tests.
#if !defined(TSIFREL_SAVE_ROWS_PORTABLE_ONLY) && (defined(__x86_64__) || defined(__i386__)) && \
    defined(__SSE2__)
#define TSIFREL_SAVE_ROWS_SSSE3 1
#include <immintrin.h>
#endif

namespace tsifrel::save_rows {
namespace {

using save_lines::RowShift;

static_assert(RowsPerBlock % LinesPerGroup == 0);

// The shifted digit '0' of the column at index i (0 to 8) of a row line.
constexpr std::uint8_t ShiftedZero(std::size_t i) {
  return static_cast<std::uint8_t>('0' + RowShift(static_cast<int>(i) + 1));
}

// The bytes of the rows, nine to a row.
std::span<const std::uint8_t> CellBytes(std::span<const SheetRow> rows) {
  return {reinterpret_cast<const std::uint8_t*>(rows.data()), rows.size_bytes()};
}

// ---- Encoding: eight cells of a row at a time in a 64-bit word ----

std::uint64_t LoadWord(const void* from) {
  std::uint64_t word = 0;
  std::memcpy(&word, from, sizeof word);
  return word;
}

// The bytes of `bytes` placed in a word in memory order, whatever the machine's byte order.
template <std::size_t N>
constexpr std::uint64_t WordOf(const std::array<std::uint8_t, N>& bytes) {
  std::array<std::uint8_t, sizeof(std::uint64_t)> memory{};
  for (std::size_t i = 0; i < N; ++i) {
    memory[i] = bytes[i];
  }
  return std::bit_cast<std::uint64_t>(memory);
}

constexpr std::uint64_t LowSevenBits = 0x7f7f7f7f7f7f7f7fULL;
constexpr std::uint64_t HighBits = 0x8080808080808080ULL;

// Adds b to a byte by byte modulo 256, with no carry from one byte into the next; b's bytes are
// below 128.
constexpr std::uint64_t AddBytes(std::uint64_t a, std::uint64_t b) {
  return ((a & LowSevenBits) + b) ^ (a & HighBits);
}

// Columns 1 to 8 of a row line.
constexpr std::uint64_t FirstEightShifts = WordOf(
    std::array<std::uint8_t, 8>{ShiftedZero(0), ShiftedZero(1), ShiftedZero(2), ShiftedZero(3),
                                ShiftedZero(4), ShiftedZero(5), ShiftedZero(6), ShiftedZero(7)});

// Bytes 7 to 10 of a row line, as a little-endian word: the shifts of columns 8 and 9, CR, LF.
constexpr std::uint64_t LineTail = std::uint64_t{ShiftedZero(7)} |
                                   std::uint64_t{ShiftedZero(8)} << 8 | std::uint64_t{'\r'} << 16 |
                                   std::uint64_t{'\n'} << 24;

// ---- Decoding: sixteen row lines (176 bytes) as eleven vectors of sixteen bytes ----

constexpr std::size_t VectorBytes = 16;
constexpr std::size_t GroupBytes = LinesPerGroup * RowLineLength;
constexpr std::size_t GroupVectors = GroupBytes / VectorBytes;
static_assert(GroupBytes % VectorBytes == 0);

using Bytes16 = std::uint8_t __attribute__((vector_size(VectorBytes)));
using Words8 = std::uint16_t __attribute__((vector_size(VectorBytes)));

// The vector of the sixteen bytes of `bytes` from `at` on, and back. Every vector is loaded and
// stored through these, which check in builds with asserts that it lies within its array.
template <typename Bytes>
Bytes16 VectorAt(const Bytes& bytes, std::size_t at) {
  assert(at <= std::size(bytes) && std::size(bytes) - at >= VectorBytes);
  Bytes16 vector;
  std::memcpy(&vector, std::data(bytes) + at, sizeof vector);
  return vector;
}
template <typename Bytes>
void StoreVectorAt(const Bytes& bytes, std::size_t at, Bytes16 vector) {
  assert(at <= std::size(bytes) && std::size(bytes) - at >= VectorBytes);
  std::memcpy(std::data(bytes) + at, &vector, sizeof vector);
}

// The bytes of v at even and at odd positions, each in a 16-bit lane.
Words8 EvenBytes(Bytes16 v) {
  return (Words8)v & 0xff;
}
Words8 OddBytes(Bytes16 v) {
  return (Words8)v >> 8;
}

std::uint64_t SumOfLanes(Words8 lanes) {
  std::uint64_t sum = 0;
  for (std::size_t lane = 0; lane < VectorBytes / 2; ++lane) {
    sum += lanes[lane];
  }
  return sum;
}

// For every byte of a group: the least byte a canonical line has there (the shifted '0', or CR or
// LF themselves) and how far above it the byte may lie (9 for a digit, 0 for CR and LF).
struct GroupPattern {
  alignas(VectorBytes) std::array<std::uint8_t, GroupBytes> Least{};
  alignas(VectorBytes) std::array<std::uint8_t, GroupBytes> Range{};
};

constexpr GroupPattern MakeGroupPattern() {
  GroupPattern pattern;
  for (std::size_t i = 0; i < GroupBytes; ++i) {
    const std::size_t inLine = i % RowLineLength;
    if (inLine < ColumnCount) {
      pattern.Least[i] = ShiftedZero(inLine);
      pattern.Range[i] = 9;
    } else {
      pattern.Least[i] = inLine == ColumnCount ? '\r' : '\n';
      pattern.Range[i] = 0;
    }
  }
  return pattern;
}

constexpr GroupPattern Pattern = MakeGroupPattern();

// The lanes of a group's byte sums: the cells of a group add at most 2 x 11 x 9 to a lane.
constexpr std::size_t MostPerLaneInAGroup = 2 * GroupVectors * 9;
static_assert(MostPerLaneInAGroup * (RowsPerBlock / LinesPerGroup) <= 0xffff,
              "the 16-bit lanes hold the sums of a block's groups");

// One group of lines: false, with nothing written, unless all sixteen are canonical; else their
// rows go to out and the sum of each byte position's cells to sums. The check takes the group as
// vectors; the rows are then cut from the bytes the check has just loaded, eight cells and one.
bool DecodeGroup(std::span<const char, GroupBytes> in, std::span<SheetRow, LinesPerGroup> out,
                 Words8& sums) {
  Bytes16 outside{};
  Bytes16 total{};
  for (std::size_t v = 0; v < GroupVectors; ++v) {
    const std::size_t at = v * VectorBytes;
    // Modulo 256 a byte below its least byte gives a difference above 158: the one comparison
    // with the range finds the bytes on either side of it.
    const Bytes16 cell = VectorAt(in, at) - VectorAt(Pattern.Least, at);
    outside |= (Bytes16)(cell > VectorAt(Pattern.Range, at));
    total += cell;  // CR and LF give 0; at most 11 x 9 in a byte
  }
  std::uint64_t halves[2];
  std::memcpy(halves, &outside, sizeof halves);
  if ((halves[0] | halves[1]) != 0) {
    return false;
  }
  for (std::size_t line = 0; line < LinesPerGroup; ++line) {
    const std::span<const char, RowLineLength> from =
        in.subspan(line * RowLineLength).first<RowLineLength>();
    // Every byte is at least its column's shifted '0': no byte borrows from the next.
    const std::uint64_t cells = LoadWord(from.data()) - FirstEightShifts;
    std::memcpy(out[line].data(), &cells, sizeof cells);
    out[line][ColumnCount - 1] =
        static_cast<Cell>(static_cast<std::uint8_t>(from[ColumnCount - 1]) - ShiftedZero(8));
  }
  sums += EvenBytes(total) + OddBytes(total);
  return true;
}

// One line on its own: false when it is not canonical (out may have been written).
bool DecodeLine(std::span<const char, RowLineLength> in, SheetRow& out, std::uint64_t& cellSum) {
  std::uint32_t sum = 0;
  for (std::size_t i = 0; i < ColumnCount; ++i) {
    const auto cell = static_cast<std::uint8_t>(static_cast<std::uint8_t>(in[i]) - ShiftedZero(i));
    if (cell > 9) {
      return false;
    }
    out[i] = cell;
    sum += cell;
  }
  if (in[ColumnCount] != '\r' || in[ColumnCount + 1] != '\n') {
    return false;
  }
  cellSum += sum;
  return true;
}

// The sum of the cells of at most RowsPerBlock rows, sixteen bytes at a time in 16-bit lanes.
std::uint64_t SumOfBlockCells(std::span<const SheetRow> rows) {
  static_assert(255 * RowsPerBlock * ColumnCount / VectorBytes <= 0xffff,
                "the 16-bit lanes hold the sums of a block's cells");
  assert(rows.size() <= RowsPerBlock);
  const std::span<const std::uint8_t> bytes = CellBytes(rows);
  Words8 even{};
  Words8 odd{};
  std::size_t i = 0;
  for (; bytes.size() - i >= VectorBytes; i += VectorBytes) {
    const Bytes16 v = VectorAt(bytes, i);
    even += EvenBytes(v);
    odd += OddBytes(v);
  }
  std::uint64_t sum = SumOfLanes(even) + SumOfLanes(odd);
  for (; i < bytes.size(); ++i) {
    sum += bytes[i];
  }
  return sum;
}

// ---- Encoding sixteen rows (144 bytes) into their lines (176 bytes) with SSSE3's byte shuffle
// ----

#ifdef TSIFREL_SAVE_ROWS_SSSE3

constexpr std::size_t GroupRowBytes = LinesPerGroup * ColumnCount;
constexpr std::size_t GroupRowVectors = GroupRowBytes / VectorBytes;
static_assert(GroupRowBytes % VectorBytes == 0);
constexpr std::size_t NoRowByte = GroupBytes;

// The byte of the group's rows that byte o of its lines shows; NoRowByte for CR and LF.
constexpr std::size_t RowByteOf(std::size_t o) {
  const std::size_t inLine = o % RowLineLength;
  return inLine < ColumnCount ? o / RowLineLength * ColumnCount + inLine : NoRowByte;
}

// The first of the two neighbouring row vectors that vector j of the lines draws from: its bytes
// come from at most sixteen bytes of rows in a row.
constexpr std::size_t FirstSource(std::size_t j) {
  for (std::size_t o = j * VectorBytes; o < (j + 1) * VectorBytes; ++o) {
    if (RowByteOf(o) != NoRowByte) {
      return RowByteOf(o) / VectorBytes;
    }
  }
  return 0;
}

// Where byte i of vector j of the lines comes from in the two source vectors (0 to 31); CR and LF
// take any byte, which the pattern then replaces.
constexpr int SourceIndex(std::size_t j, std::size_t i) {
  const std::size_t from = RowByteOf(j * VectorBytes + i);
  return from == NoRowByte ? 0 : static_cast<int>(from - FirstSource(j) * VectorBytes);
}

constexpr bool SourcesFit() {
  for (std::size_t j = 0; j < GroupVectors; ++j) {
    for (std::size_t i = 0; i < VectorBytes; ++i) {
      const int index = SourceIndex(j, i);
      const bool secondExists = FirstSource(j) + 1 < GroupRowVectors;
      if (index < 0 || index >= static_cast<int>((secondExists ? 2 : 1) * VectorBytes)) {
        return false;
      }
    }
  }
  return true;
}
static_assert(SourcesFit());

using GroupRows = std::array<Bytes16, GroupRowVectors>;

template <std::size_t J, std::size_t... I>
__attribute__((target("ssse3"))) inline Bytes16 GatherLineVector(const GroupRows& rows,
                                                                 std::index_sequence<I...>) {
  constexpr std::size_t First = FirstSource(J);
  constexpr std::size_t Second = First + 1 < GroupRowVectors ? First + 1 : First;
  return __builtin_shufflevector(std::get<First>(rows), std::get<Second>(rows),
                                 SourceIndex(J, I)...);
}

// The shifted digits over the cells, CR and LF in place of what the shuffle put there.
constexpr std::array<std::uint8_t, GroupBytes> MakeDigitMask() {
  std::array<std::uint8_t, GroupBytes> mask{};
  for (std::size_t i = 0; i < GroupBytes; ++i) {
    mask[i] = Pattern.Range[i] != 0 ? 0xff : 0;
  }
  return mask;
}
alignas(VectorBytes) constexpr std::array<std::uint8_t, GroupBytes> DigitMask = MakeDigitMask();

// Also adds the group's cells to sums, in its two 64-bit lanes.
template <std::size_t... J>
__attribute__((target("ssse3"))) void EncodeGroupSsse3(
    std::span<const std::uint8_t, GroupRowBytes> rows, std::span<char, GroupBytes> out,
    __m128i& sums, std::index_sequence<J...>) {
  GroupRows in;
  for (std::size_t v = 0; v < GroupRowVectors; ++v) {
    in[v] = VectorAt(rows, v * VectorBytes);
    sums = _mm_add_epi64(sums, _mm_sad_epu8((__m128i)in[v], _mm_setzero_si128()));
  }
  (StoreVectorAt(out, J * VectorBytes,
                 (GatherLineVector<J>(in, std::make_index_sequence<VectorBytes>{}) &
                  VectorAt(DigitMask, J * VectorBytes)) +
                     VectorAt(Pattern.Least, J * VectorBytes)),
   ...);
}

// The whole groups of the rows, written to the start of out; returns how many rows that was.
std::size_t EncodeGroupsSsse3(std::span<const SheetRow> rows, LineBlock out,
                              std::uint64_t& cellSum) {
  const std::span<const std::uint8_t> cells = CellBytes(rows);
  __m128i sums = _mm_setzero_si128();
  std::size_t r = 0;
  for (; rows.size() - r >= LinesPerGroup; r += LinesPerGroup) {
    EncodeGroupSsse3(cells.subspan(r * ColumnCount).first<GroupRowBytes>(),
                     out.subspan(r * RowLineLength).first<GroupBytes>(), sums,
                     std::make_index_sequence<GroupVectors>{});
  }
  std::uint64_t lanes[2];
  std::memcpy(lanes, &sums, sizeof lanes);
  cellSum += lanes[0] + lanes[1];
  return r;
}

bool HasSsse3() {
  static const bool has = __builtin_cpu_supports("ssse3") != 0;
  return has;
}

#endif

}  // namespace

void EncodeRowLinesPortable(std::span<const SheetRow> rows, std::span<char> out) {
  assert(rows.size() <= RowsPerBlock && rows.size() * RowLineLength <= out.size());
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const std::span<char, RowLineLength> line =
        out.subspan(r * RowLineLength).first<RowLineLength>();
    const std::uint64_t head = AddBytes(LoadWord(rows[r].data()), FirstEightShifts);
    std::memcpy(line.data(), &head, sizeof head);
    if constexpr (std::endian::native == std::endian::little) {
      // Bytes 7 to 10 at once: columns 8 and 9, CR, LF.
      std::uint16_t lastTwo = 0;
      std::memcpy(&lastTwo, rows[r].data() + ColumnCount - 2, sizeof lastTwo);
      const auto tail = static_cast<std::uint32_t>(AddBytes(lastTwo, LineTail));
      std::memcpy(line.data() + ColumnCount - 2, &tail, sizeof tail);
    } else {
      // Big-endian processors (s390x), which no machine of ours builds for: AddBytes and the
      // decoder's word subtraction work byte by byte without a carry or a borrow between bytes,
      // and WordOf lays the shifts out in memory order, so they hold in either byte order; only
      // LineTail is laid out little-endian, so the tail goes a byte at a time here.
      line[ColumnCount - 1] =
          static_cast<char>(static_cast<std::uint8_t>(rows[r][ColumnCount - 1] + ShiftedZero(8)));
      line[ColumnCount] = '\r';
      line[ColumnCount + 1] = '\n';
    }
  }
}

void EncodeRowLines(std::span<const SheetRow> rows, LineBlock out, std::uint64_t& cellSum) {
  assert(rows.size() <= RowsPerBlock);
  std::size_t r = 0;
#ifdef TSIFREL_SAVE_ROWS_SSSE3
  if (HasSsse3()) {
    r = EncodeGroupsSsse3(rows, out, cellSum);
  }
#endif
  const std::span<const SheetRow> rest = rows.subspan(r);
  EncodeRowLinesPortable(rest, out.subspan(r * RowLineLength));
  cellSum += SumOfBlockCells(rest);
}

bool EncoderUsesSsse3() {
#ifdef TSIFREL_SAVE_ROWS_SSSE3
  return HasSsse3();
#else
  return false;
#endif
}

std::size_t DecodeCanonicalRowLines(std::span<const char> lines, RowBlock out,
                                    std::uint64_t& cellSum) {
  assert(lines.size() % RowLineLength == 0 && lines.size() / RowLineLength <= out.size());
  const std::size_t n = lines.size() / RowLineLength;
  std::size_t done = 0;
  Words8 sums{};
  while (n - done >= LinesPerGroup &&
         DecodeGroup(lines.subspan(done * RowLineLength).first<GroupBytes>(),
                     out.subspan(done).first<LinesPerGroup>(), sums)) {
    done += LinesPerGroup;
  }
  cellSum += SumOfLanes(sums);
  while (done < n && DecodeLine(lines.subspan(done * RowLineLength).first<RowLineLength>(),
                                out[done], cellSum)) {
    ++done;
  }
  return done;
}

}  // namespace tsifrel::save_rows
