// The fast paths of the codec at their boundaries: the decoder takes canonical row lines (nine
// shifted digits, CR LF) a group and a block at a time and hands the rest to the line-by-line
// reader at the first other line; the encoder writes the rows a block at a time. Every case here
// is compared with the line-by-line reader, or with bytes built from the format itself. The same
// tests run on the codec built with its portable row kernels alone (TSIFREL_PORTABLE_CODEC_TESTS).
#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "PlainLines.h"
#include "engine/Counters.h"
#include "savegame/SaveCodec.h"
#include "savegame/SaveRowBlocks.h"

namespace tsifrel {
namespace {

namespace pl = plain_lines;
using save_rows::LinesPerGroup;
using save_rows::RowsPerBlock;

const std::string Crlf(pl::CrLf);

// The plain digits of row i of the test files: every digit in every column over the rows.
std::string PlainRow(std::size_t i) {
  std::string digits;
  for (std::size_t col = 0; col < ColumnCount; ++col) {
    digits += static_cast<char>('0' + (i * 7 + col * 3 + i / 10) % 10);
  }
  return digits;
}

std::string CanonicalLines(std::size_t from, std::size_t count) {
  std::string bytes;
  for (std::size_t i = from; i < from + count; ++i) {
    bytes += pl::Row(PlainRow(i)) + Crlf;
  }
  return bytes;
}

const std::string Head = pl::Header("0 0 2 9 1") + Crlf + pl::Checksum("147") + Crlf;

// What lies in memory after the bytes a reader is given: an LF and row lines, which change the
// verdict or the rows of a reader that reads past the end of its bytes.
const std::string PastTheEnd = "\n" + CanonicalLines(900, LinesPerGroup + 1);

// Both readers give the same verdict, the same position and the same checksums. They read the
// bytes where PastTheEnd follows them.
void ExpectSameAsLineByLine(const std::string& file) {
  const std::string memory = file + PastTheEnd;
  const std::string_view bytes(memory.data(), file.size());
  const std::optional<LoadedPosition> fast = DecodeSaveFile(bytes);
  const std::optional<LoadedPosition> reference = DecodeSaveFileLineByLine(bytes);
  ASSERT_EQ(fast.has_value(), reference.has_value());
  if (fast) {
    EXPECT_EQ(fast->Position, reference->Position);
    EXPECT_EQ(fast->StoredChecksum, reference->StoredChecksum);
    EXPECT_EQ(fast->RecomputedChecksum, reference->RecomputedChecksum);
  }
}

// ---- Where a stretch of canonical lines ends ----

// What follows the canonical lines; `Readable` and `ExtraRows` are the verdict: the rows read
// beyond the canonical ones (the line the stretch ends at and the 20 canonical lines after it).
struct StretchEnd {
  const char* Name;
  std::string Bytes;  // after the canonical lines
  bool Readable;
  std::size_t ExtraRows;
};

void PrintTo(const StretchEnd& end, std::ostream* out) {
  *out << end.Name;
}

const std::string Next = pl::Row("987654321");
const std::string After = CanonicalLines(5000, 20);

const std::vector<StretchEnd> StretchEnds = {
    {"EndOfFile", "", true, 0},
    {"LongerLine", Next + "\x01" + Crlf + After, true, 21},
    {"LongerLineByACanonicalRow", Next + Next + Crlf + After, true, 21},
    {"LoneCarriageReturn", Next + "\r" + After, true, 21},
    {"LoneCarriageReturnBeforeARow", Next + "\r" + Next + "\r\n", true, 2},
    {"LoneLineFeedInTheLine", Next + "\n" + Crlf + After, true, 21},
    {"LineFeedThenCarriageReturn", Next + "\n\r" + After, true, 21},
    {"LoneLineFeedEndsNoLine", Next + "\n" + Next + Crlf + After, true, 21},
    {"EndOfFileMarkAtTheLineStart", "\x1a" + Next + Crlf + After, true, 0},
    {"EndOfFileMarkInTheLine", Next.substr(0, 4) + "\x1a" + Next.substr(4) + Crlf, false, 0},
    {"EndOfFileMarkAfterTheNinthByte", Next + "\x1a" + "\n" + After, true, 1},
    {"EndOfFileMarkInPlaceOfTheLineFeed", Next + "\r\x1a" + After, true, 1},
    {"EndOfFileMarkAfterTheLineEnd", Next + Crlf + "\x1a" + After, true, 1},
    {"ShortLastLine", Next.substr(0, 8), false, 0},
    {"ShortLine", Next.substr(0, 8) + Crlf + After, false, 0},
    {"LastLineWithoutLineEnd", Next, true, 1},
    {"LastLineWithCarriageReturnOnly", Next + "\r", true, 1},
    {"EmptyLine", Crlf + After, false, 0},
    {"EmptyLastLine", Crlf, false, 0},
    {"PlainDigits", PlainRow(1) + Crlf + After, false, 0},
    {"DigitBelowColumn1", pl::Row("/00000000") + Crlf + After, false, 0},
    {"DigitAboveColumn9", pl::Row("99999999:") + Crlf + After, false, 0},
    {"NinesOneColumnToTheLeft", pl::Row("9999999999").substr(1) + Crlf + After, false, 0},
    {"HighByte", "\xff" + Next.substr(1) + Crlf + After, false, 0},
};

// Counts of canonical lines before the end: around a group and a block, and several blocks.
const std::size_t LeadingLines[] = {0,
                                    1,
                                    LinesPerGroup - 1,
                                    LinesPerGroup,
                                    LinesPerGroup + 1,
                                    RowsPerBlock - 1,
                                    RowsPerBlock,
                                    RowsPerBlock + 1,
                                    2 * RowsPerBlock + LinesPerGroup - 1,
                                    3 * RowsPerBlock};

class StretchEndTest : public testing::TestWithParam<StretchEnd> {};

TEST_P(StretchEndTest, ReadAsTheLineByLineReaderReadsIt) {
  const StretchEnd& end = GetParam();
  for (const std::size_t leading : LeadingLines) {
    SCOPED_TRACE(std::to_string(leading) + " canonical lines first");
    const std::string bytes = Head + CanonicalLines(0, leading) + end.Bytes;
    ExpectSameAsLineByLine(bytes);
    const std::optional<LoadedPosition> loaded = DecodeSaveFile(bytes);
    ASSERT_EQ(loaded.has_value(), end.Readable);
    if (loaded) {
      EXPECT_EQ(loaded->Position.Rows.size(), leading + end.ExtraRows);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(SaveFastPath, StretchEndTest, testing::ValuesIn(StretchEnds),
                         [](const testing::TestParamInfo<StretchEnd>& info) {
                           return std::string(info.param.Name);
                         });

// A wrong byte at every position of every line of two blocks, one at a time.
TEST(SaveFastPath, EveryByteOfTwoBlocksChangedAlone) {
  const std::string good = Head + CanonicalLines(0, 2 * RowsPerBlock);
  const char replacements[] = {'\x1a', '\r', '\n', '\0', '\xff'};
  for (std::size_t at = Head.size(); at < good.size(); ++at) {
    for (const char replacement : replacements) {
      std::string bytes = good;
      bytes[at] = replacement;
      SCOPED_TRACE("byte " + std::to_string(at) + " is " + std::to_string(replacement));
      ExpectSameAsLineByLine(bytes);
    }
    std::string shorter = good;
    shorter.erase(at, 1);
    ExpectSameAsLineByLine(shorter);
  }
}

TEST(SaveFastPath, RandomlyDamagedFilesReadAsTheLineByLineReaderReadsThem) {
  std::mt19937 random(17);
  const std::string good = Head + CanonicalLines(0, 2 * RowsPerBlock + 37);
  const char special[] = {'\x1a', '\r', '\n'};
  for (int round = 0; round < 3000; ++round) {
    std::string bytes = good;
    const int changes = 1 + static_cast<int>(random() % 4);
    for (int c = 0; c < changes; ++c) {
      const std::size_t at = random() % bytes.size();
      switch (random() % 4) {
        case 0:
          bytes[at] = special[random() % 3];
          break;
        case 1:
          bytes[at] = static_cast<char>(random() % 256);
          break;
        case 2:
          bytes.erase(at, 1 + random() % 12);
          break;
        default:
          bytes.insert(at, 1, special[random() % 3]);
          break;
      }
    }
    SCOPED_TRACE("round " + std::to_string(round));
    ExpectSameAsLineByLine(bytes);
  }
}

// A header or checksum line that does not end before the end-of-file mark or the end leaves no
// row lines; so does one whose checksum line ends at the file's end.
TEST(SaveFastPath, FilesWithoutARowSection) {
  const std::string header = pl::Header("0 0 2 9 1");
  const std::string checksum = pl::Checksum("147");
  const std::string rows = CanonicalLines(0, LinesPerGroup + 3);
  for (const std::string& bytes : {
           header,
           header + "\r",
           header + "\r\n",
           header + "\x1a\r\n" + checksum + Crlf + rows,
           header + Crlf + checksum,
           header + Crlf + checksum + "\r",
           header + Crlf + checksum + "\x1a" + Crlf + rows,
           header + Crlf + checksum + "\r\x1a" + rows,
           header + "\r" + checksum + "\r" + rows,
           header + "\n" + checksum + Crlf + rows,
           header + Crlf + checksum + "\n" + rows,
       }) {
    ExpectSameAsLineByLine(bytes);
  }
}

// MaxRows canonical lines are read; one more, canonical or not, makes the file unreadable.
TEST(SaveFastPath, AtMostMaxRowsAreRead) {
  const std::string lines = CanonicalLines(0, static_cast<std::size_t>(MaxRows));
  const std::optional<LoadedPosition> full = DecodeSaveFile(Head + lines);
  ASSERT_TRUE(full);
  EXPECT_EQ(full->Position.Rows.size(), static_cast<std::size_t>(MaxRows));
  EXPECT_EQ(full->RecomputedChecksum, DecodeSaveFileLineByLine(Head + lines)->RecomputedChecksum);
  EXPECT_FALSE(DecodeSaveFile(Head + lines + pl::Row("123456789") + Crlf));
  EXPECT_FALSE(DecodeSaveFile(Head + lines + pl::Row("123456789")));
  EXPECT_FALSE(DecodeSaveFile(Head + lines + pl::Row("1234567890")));
  EXPECT_TRUE(DecodeSaveFile(Head + lines + "\x1a" + pl::Row("123456789")));
}

// ---- Groups of lines crafted byte by byte ----

// Every value of every byte of a group, one byte at a time in canonical lines.
TEST(SaveFastPath, EveryValueOfEveryByteOfAGroup) {
  const std::string good = Head + CanonicalLines(0, 2 * LinesPerGroup);
  for (std::size_t at = Head.size(); at < Head.size() + LinesPerGroup * save_rows::RowLineLength;
       ++at) {
    for (int value = 0; value < 256; ++value) {
      std::string bytes = good;
      bytes[at] = static_cast<char>(value);
      SCOPED_TRACE("byte " + std::to_string(at) + " is " + std::to_string(value));
      ExpectSameAsLineByLine(bytes);
    }
  }
}

// The least byte of each position of a row line: the shifted '0' of its column, CR, LF.
std::string LeastBytesOfALine() {
  return pl::Row("000000000") + Crlf;
}

// Whole groups of lines whose bytes all stand the same distance d (0 to 255, modulo 256) from
// their positions' least bytes: d above each, or d above its negative. Only d = 0 above is
// canonical; every other group holds a byte the check must find outside its range, however the
// bytes wrap. A check that confused the two directions of its difference would take the
// negatives' high bytes for digits and load cells outside 0 to 9.
TEST(SaveFastPath, GroupsOfBytesAtOneDistanceFromTheirLeastBytes) {
  const std::string least = LeastBytesOfALine();
  for (const int direction : {1, -1}) {
    for (int distance = 0; distance < 256; ++distance) {
      std::string line;
      for (const char byte : least) {
        line += static_cast<char>(direction * static_cast<std::uint8_t>(byte) + distance);
      }
      std::string lines;
      for (std::size_t i = 0; i < 2 * LinesPerGroup; ++i) {
        lines += line;
      }
      SCOPED_TRACE(std::to_string(distance) + (direction > 0 ? " above" : " above the negatives"));
      ExpectSameAsLineByLine(Head + lines);
    }
  }
}

// ---- The encoder a block at a time ----

// The bytes of the position, built from the format: the checksum summed here, the lines by
// plain_lines.
std::string FromTheFormat(const GamePosition& position) {
  const std::string header =
      position.PairsStruck + " " + position.RowsRemoved + " " + std::to_string(position.LastRow) +
      " " + std::to_string(position.LastRowFill) + " " + std::to_string(position.Level);
  std::uint32_t sum = static_cast<std::uint32_t>(header.size()) +
                      static_cast<std::uint32_t>(ReadCounter(position.PairsStruck)) +
                      static_cast<std::uint32_t>(ReadCounter(position.RowsRemoved)) +
                      static_cast<std::uint32_t>(position.LastRow) +
                      static_cast<std::uint32_t>(position.LastRowFill) +
                      static_cast<std::uint32_t>(position.Level);
  std::string rows;
  for (const SheetRow& row : position.Rows) {
    std::string digits;
    for (const Cell cell : row) {
      sum += 1 + cell;
      digits += static_cast<char>('0' + cell);
    }
    rows += pl::Row(digits) + Crlf;
  }
  std::string checksum = std::to_string(static_cast<std::int32_t>(sum));
  checksum.resize(std::max<std::size_t>(checksum.size(), ColumnCount), ' ');
  return pl::Header(header) + Crlf + pl::Checksum(checksum) + Crlf + rows;
}

TEST(SaveFastPath, EncoderWritesWhatTheFormatSaysAtEveryBlockBoundary) {
  std::mt19937 random(2026);
  const std::size_t rowCounts[] = {
      0, 1, 127, 128, 129, RowsPerBlock - 1, RowsPerBlock, RowsPerBlock + 1, 3 * RowsPerBlock + 5};
  // Counters that make the checksum nine characters, longer (so the rows move up) and negative.
  const std::pair<const char*, const char*> counters[] = {
      {"0", "0"}, {"2147483647", "0"}, {"-2147483648", "0"}, {"1000000000", "0"}};
  for (const std::size_t count : rowCounts) {
    for (const auto& [pairs, rowsRemoved] : counters) {
      GamePosition position{.PairsStruck = pairs,
                            .RowsRemoved = rowsRemoved,
                            .LastRow = static_cast<std::int32_t>(count) - 1,
                            .LastRowFill = 4,
                            .Level = 2,
                            .Rows = SheetRows(count)};
      for (SheetRow& row : position.Rows) {
        for (Cell& cell : row) {
          cell = static_cast<Cell>(random() % 10);
        }
      }
      SCOPED_TRACE(std::to_string(count) + " rows, counter " + pairs);
      EXPECT_EQ(EncodeSaveFile(position), FromTheFormat(position));
      EXPECT_EQ(EncodeSaveFile(GamePositionView(position)), FromTheFormat(position));
    }
  }
}

// The engine stores only 0 to 9; any other cell is still written as its digit code plus the
// shift, modulo 256, and summed in full.
TEST(SaveFastPath, EncoderWritesAnyCellByteAsTheFormatSays) {
  GamePosition position{.PairsStruck = "1",
                        .RowsRemoved = "2",
                        .LastRow = 0,
                        .LastRowFill = 9,
                        .Level = 1,
                        .Rows = SheetRows(RowsPerBlock + 3)};
  for (std::size_t i = 0; i < position.Rows.size(); ++i) {
    for (std::size_t col = 0; col < ColumnCount; ++col) {
      position.Rows[i][col] = static_cast<Cell>((i * ColumnCount + col) % 256);
    }
  }
  EXPECT_EQ(EncodeSaveFile(position), FromTheFormat(position));
}

using LineBlockBytes = std::array<char, RowsPerBlock * save_rows::RowLineLength>;

// Where the processor offers a faster kernel (SSSE3), it writes what the portable one writes, for
// any cell bytes and any number of rows in a block.
TEST(SaveFastPath, EncoderKernelsWriteTheSameLines) {
  if (!save_rows::EncoderUsesSsse3()) {
    GTEST_SKIP() << "the encoder runs its portable kernel here: no SSSE3 kernel to compare";
  }
  std::mt19937 random(7);
  std::vector<SheetRow> rows(RowsPerBlock);
  for (SheetRow& row : rows) {
    for (Cell& cell : row) {
      cell = static_cast<Cell>(random() % 256);
    }
  }
  for (std::size_t n = 1; n <= RowsPerBlock; ++n) {
    LineBlockBytes kernel{};
    LineBlockBytes portable{};
    std::uint64_t sum = 0;
    save_rows::EncodeRowLines(std::span(rows).first(n), kernel, sum);
    save_rows::EncodeRowLinesPortable(std::span(rows).first(n), portable);
    std::uint64_t expected = 0;
    for (std::size_t r = 0; r < n; ++r) {
      for (const Cell cell : rows[r]) {
        expected += cell;
      }
    }
    ASSERT_EQ(kernel, portable) << n << " rows";
    ASSERT_EQ(sum, expected) << n << " rows";
  }
}

// The program of the portable codec runs the portable kernel; the other one the SSSE3 kernel
// wherever the processor has SSSE3.
TEST(SaveFastPath, TheEncoderRunsTheKernelOfItsBuild) {
#ifdef TSIFREL_PORTABLE_CODEC_TESTS
  EXPECT_FALSE(save_rows::EncoderUsesSsse3());
#elif (defined(__x86_64__) || defined(__i386__)) && defined(__SSE2__)
  EXPECT_EQ(save_rows::EncoderUsesSsse3(), __builtin_cpu_supports("ssse3") != 0);
#else
  EXPECT_FALSE(save_rows::EncoderUsesSsse3());
#endif
}

// The sums of a block's cells are kept in 16-bit lanes that hold RowsPerBlock rows: a block
// function given more rows stops at an assert.
TEST(SaveFastPathDeathTest, BlockFunctionsRefuseMoreRowsThanABlock) {
#ifdef NDEBUG
  GTEST_SKIP() << "asserts are off in this build";
#else
  const std::vector<SheetRow> rows(RowsPerBlock + 1, SheetRow{9, 9, 9, 9, 9, 9, 9, 9, 9});
  std::vector<char> lines((RowsPerBlock + 1) * save_rows::RowLineLength);
  std::uint64_t sum = 0;
  EXPECT_DEATH(save_rows::EncodeRowLines(
                   rows, std::span(lines).first<RowsPerBlock * save_rows::RowLineLength>(), sum),
               "RowsPerBlock");
  const std::string canonical = CanonicalLines(0, RowsPerBlock + 1);
  std::array<SheetRow, RowsPerBlock> block;
  EXPECT_DEATH(save_rows::DecodeCanonicalRowLines(canonical, block, sum), "out.size()");
#endif
}

}  // namespace
}  // namespace tsifrel
