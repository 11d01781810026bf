/*
 * Checks the saved-game codec against independently built bytes: the level-1 opening must encode
 * to a golden fixture, random and extreme positions must read back as written, and a table of
 * crafted byte strings must each get a fixed verdict from the decoder. Expected header, checksum
 * and row bytes come from plain_lines, not from the encoder. The checksum the worked numbers use
 * is the header line's length, nine per row read, the two counters, LastRow, LastRowFill, Level
 * and every cell digit, summed with 32-bit wraparound.
 */
#include <cstdint>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PlainLines.h"
#include "engine/Game.h"
#include "savegame/SaveCodec.h"

namespace tsifrel {
namespace {

namespace pl = plain_lines;

// Reads a fixture byte for byte from the folder given by TSIFREL_SAVEGAME_TEST_DATA; a file that
// cannot be opened fails the test without stopping it.
std::string ReadFixture(const std::string& name) {
  std::ifstream in(std::string(TSIFREL_SAVEGAME_TEST_DATA) + "/" + name, std::ios::binary);
  EXPECT_TRUE(in) << name;
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Reads the first row.size() characters of each text as cell digits, so "123456789" gives cells 1
// to 9.
SheetRows RowsOf(std::initializer_list<std::string_view> digits) {
  SheetRows rows;
  for (const std::string_view text : digits) {
    SheetRow& row = rows.emplace_back();
    for (std::size_t i = 0; i < row.size(); ++i) {
      row[i] = static_cast<Cell>(text[i] - '0');
    }
  }
  return rows;
}

TEST(SaveCodec, Level1OpeningSavedBeforeAnyMoveIsTheGoldenFile) {
  NoWindow window;
  Game game(window);
  // FormActivate then N2Click give the level-1 opening before any move; its counters are taken as
  // the label texts.
  game.FormActivate();
  game.N2Click();
  const GamePosition position{
      .PairsStruck = game.Controls.Label2,
      .RowsRemoved = game.Controls.Label4,
      .LastRow = game.LastRow(),
      .LastRowFill = game.LastRowFill,
      .Level = game.Level,
      .Rows = game.Sheet,
  };
  const std::string golden = ReadFixture("level1-opening.sav");

  EXPECT_EQ(EncodeSaveFile(position), golden);
  // The same 147 must come from the encoder's sum, the stored checksum line and the reader's
  // recount.
  EXPECT_EQ(SaveChecksum(position), 147);
  const std::optional<LoadedPosition> loaded = DecodeSaveFile(golden);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->StoredChecksum, 147);
  EXPECT_EQ(loaded->RecomputedChecksum, 147);
  EXPECT_EQ(loaded->Position, position);
  EXPECT_TRUE(GameCanHold(loaded->Position));
}

// Counter texts as a loaded file may hold them, besides the plain decimal text the game writes.
const std::vector<std::string> CounterTexts = {"0",  "7",    "007",        "+5",         "-12",
                                               "-0", "1000", "2147483647", "-2147483648"};

GamePosition RandomPosition(std::mt19937& random, std::size_t maxRows) {
  // pick(n) gives 0 to n-1 from the shared generator, so one seed fixes the whole sequence of
  // positions.
  auto pick = [&](std::uint32_t bound) { return static_cast<std::int32_t>(random() % bound); };
  GamePosition position;
  // A third of the time a counter is one of CounterTexts, signs and leading zeros included,
  // otherwise plain decimal below 100000.
  position.PairsStruck =
      pick(3) == 0 ? CounterTexts[pick(CounterTexts.size())] : std::to_string(pick(100000));
  position.RowsRemoved =
      pick(3) == 0 ? CounterTexts[pick(CounterTexts.size())] : std::to_string(pick(100000));
  // Between 1 and maxRows rows, each cell a digit from 0 to 9.
  position.Rows.resize(1 + pick(static_cast<std::uint32_t>(maxRows)));
  for (SheetRow& row : position.Rows) {
    for (Cell& cell : row) {
      cell = static_cast<Cell>(pick(10));
    }
  }
  // LastRow always names the final row, so the position agrees with its rows; LastRowFill is 1 to
  // 9 and Level 1 to 5.
  position.LastRow = static_cast<std::int32_t>(position.Rows.size()) - 1;
  position.LastRowFill = 1 + pick(9);
  position.Level = 1 + pick(5);
  return position;
}

TEST(SaveCodec, RandomPositionsReadBackAsWritten) {
  // A fresh seed each run; the trace prints it so a failing run can be repeated.
  const std::uint32_t seed = std::random_device{}();
  SCOPED_TRACE(testing::Message() << "seed " << seed);
  std::mt19937 random(seed);
  for (int i = 0; i < 300; ++i) {
    // 290 short positions of up to 60 rows, then 10 long ones of up to 30000 rows.
    const GamePosition position = RandomPosition(random, i < 290 ? 60 : 30000);
    const std::string bytes = EncodeSaveFile(position);
    // Besides the line ends, no written byte may look like a line end or the end-of-file mark.
    std::size_t lineEnds = 0;
    // Each CR followed by LF is counted as a line end and skipped; any other CR, LF or 0x1A byte
    // fails the test.
    for (std::size_t at = 0; at < bytes.size(); ++at) {
      if (bytes[at] == '\r' && at + 1 < bytes.size() && bytes[at + 1] == '\n') {
        ++lineEnds;
        ++at;
        continue;
      }
      ASSERT_NE(bytes[at], '\r');
      ASSERT_NE(bytes[at], '\n');
      ASSERT_NE(bytes[at], '\x1a');
    }
    // The header, the checksum and each row are one line apiece, each ended by CRLF, so 3 rows
    // give 5 line ends.
    ASSERT_EQ(lineEnds, position.Rows.size() + 2);

    const std::optional<LoadedPosition> loaded = DecodeSaveFile(bytes);
    ASSERT_TRUE(loaded) << "counters " << position.PairsStruck << " " << position.RowsRemoved;
    EXPECT_EQ(loaded->Position, position);
    // The stored checksum equals what SaveChecksum computes from the position.
    EXPECT_EQ(loaded->StoredChecksum, SaveChecksum(position));
    EXPECT_TRUE(loaded->PassesCheck());
  }
}

TEST(SaveCodec, ChecksumWrapsAroundIdenticallyInWriterAndReader) {
  // 2147483647 twice is 2^32 - 2: the sum wraps to the other terms minus two.
  const GamePosition position{.PairsStruck = "2147483647",
                              .RowsRemoved = "2147483647",
                              .LastRow = 0,
                              .LastRowFill = 9,
                              .Level = 1,
                              .Rows = RowsOf({"999999999"})};
  const int headerLength = 27;  // "2147483647 2147483647 0 9 1"
  // 27 for the header, 9 for the one row, LastRow 0, fill 9, Level 1 and nine 9s (81); the
  // counters add 2^32 - 2, which wraps to -2.
  EXPECT_EQ(SaveChecksum(position), headerLength + 9 + 0 + 9 + 1 + 81 - 2);
  const std::optional<LoadedPosition> loaded = DecodeSaveFile(EncodeSaveFile(position));
  ASSERT_TRUE(loaded);
  EXPECT_TRUE(loaded->PassesCheck());
  EXPECT_EQ(loaded->Position, position);
}

// Counters far from zero, which a loaded file can bring and play can carry on, take the checksum
// across zero and around both ends of the 32-bit range; whatever its sign, the file reads back.
TEST(SaveCodec, CountersAtTheLimitsReadBackAsWritten) {
  constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();
  constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
  std::set<std::int32_t> checksums;
  // Pairs at and near both ends of the 32-bit range, each with RowsRemoved from -150 to 150, so
  // the sums cross both ends.
  for (const std::int32_t pairs : {Min, Min + 1, -1, 0, 1, Max - 1, Max}) {
    for (std::int32_t rows = -150; rows <= 150; ++rows) {
      const GamePosition position{.PairsStruck = std::to_string(pairs),
                                  .RowsRemoved = std::to_string(rows),
                                  .LastRow = 0,
                                  .LastRowFill = 9,
                                  .Level = 1,
                                  .Rows = RowsOf({"999999999"})};
      const std::optional<LoadedPosition> loaded = DecodeSaveFile(EncodeSaveFile(position));
      ASSERT_TRUE(loaded) << "counters " << pairs << " " << rows;
      EXPECT_EQ(loaded->Position, position);
      EXPECT_TRUE(loaded->PassesCheck());
      // With pairs at Min and rows -122 the header "-2147483648 -122 0 9 1" is 22 long and the
      // row, fields and cells add 100, so Min + 22 + 100 - 122 is exactly Min.
      checksums.insert(SaveChecksum(position));
    }
  }
  // Each edge must be reached by some counter pair, showing the sweep crosses zero and both ends.
  for (const std::int32_t edge : {Min, -1, 0, Max}) {
    EXPECT_TRUE(checksums.contains(edge)) << "checksum " << edge << " not reached";
  }
}

// ---- Crafted byte strings and the verdict each gets ----

struct Verdict {
  // The checksum as the file's checksum line states it.
  std::int32_t Stored;
  // The checksum recomputed from what the reader took in.
  std::int32_t Recomputed;
  // How many row lines were read.
  std::size_t Rows;
};

// A named byte string fed to the decoder, with the verdict it must get.
struct CraftedFile {
  std::string Name;
  std::string Bytes;
  std::optional<Verdict> Expected;  // nullopt: unreadable
};

// Lets gtest print a case by its name instead of its bytes.
void PrintTo(const CraftedFile& file, std::ostream* out) {
  *out << file.Name;
}

const std::string Crlf(pl::CrLf);
// The three rows of the level-1 opening, shifted by column; their digits sum to 45, 15 and 39, 99
// in all.
const std::string R0 = pl::Row("123456789");
const std::string R1 = pl::Row("111213141");
const std::string R2 = pl::Row("516171819");
// Every row line ends with CRLF, so Golden() + Crlf adds an empty line, which the reader refuses.
const std::string GoldenRows = R0 + Crlf + R1 + Crlf + R2 + Crlf;

// The header line "0 0 2 9 1" of the level-1 opening and the given checksum line, with line ends.
std::string OpeningHead(std::string_view checksum) {
  return pl::Header("0 0 2 9 1") + Crlf + pl::Checksum(checksum) + Crlf;
}

std::string Golden() {
  // The checksum padded with spaces to nine characters; ChecksumWithoutPadding shows the reader
  // needs no padding.
  return OpeningHead("147      ") + GoldenRows;
}

// Header length 9, three rows (27), LastRow 2, LastRowFill 9, Level 1 and the cells (99) make
// the 147 of the level-1 opening; the cases below change one term at a time.
const std::vector<CraftedFile> CraftedFiles = {
    // What the reader accepts.
    {"Golden", Golden(), Verdict{147, 147, 3}},
    {"LastRowWithoutLineEnd", OpeningHead("147") + R0 + Crlf + R1 + Crlf + R2,
     Verdict{147, 147, 3}},
    {"EndOfFileMarkAfterLastLineEnd", Golden() + "\x1a", Verdict{147, 147, 3}},
    {"NothingAfterEndOfFileMarkIsRead", Golden() + "\x1a" + "\r\nrubbish\r\n\r\n",
     Verdict{147, 147, 3}},
    {"EndOfFileMarkEndsTheRows", OpeningHead("147") + R0 + Crlf + "\x1a" + R1 + Crlf + R2 + Crlf,
     Verdict{147, 9 + 9 + 12 + 45, 1}},
    {"CarriageReturnAloneEndsALine",
     pl::Header("0 0 2 9 1") + "\r" + pl::Checksum("147") + "\r" + R0 + "\r" + R1 + "\r" + R2 +
         "\r",
     Verdict{147, 147, 3}},
    {"LoneLineFeedIsPartOfTheRowLine", OpeningHead("147") + R0 + "\n" + Crlf + R1 + Crlf + R2,
     Verdict{147, 147, 3}},
    {"LoneLineFeedEndsNoLine", OpeningHead("147") + R0 + "\n" + R1 + Crlf + R2 + Crlf,
     Verdict{147, 9 + 18 + 12 + 45 + 39, 2}},
    {"RowLineLongerThanNineBytes", OpeningHead("147") + R0 + "\x01\xff~" + Crlf + R1 + Crlf + R2,
     Verdict{147, 147, 3}},
    {"HeaderAndChecksumOnly", OpeningHead("21"), Verdict{21, 9 + 2 + 9 + 1, 0}},
    {"HeaderOnlyReadsAnEmptyChecksum", pl::Header("0 0 2 9 1"), Verdict{0, 21, 0}},
    {"FieldsAfterTheFifthCountOnlyInTheLength",
     pl::Header("0 0 2 9 1 77 x") + Crlf + pl::Checksum("152") + Crlf + GoldenRows,
     Verdict{152, 152, 3}},
    {"CounterTextsWithLeadingZerosAndSigns",
     pl::Header("007 +5 2 9 1") + Crlf + pl::Checksum("162") + Crlf + GoldenRows,
     Verdict{162, 12 + 27 + 7 + 5 + 12 + 99, 3}},
    {"NegativeCounter", pl::Header("-3 0 2 9 1") + Crlf + pl::Checksum("145") + Crlf + GoldenRows,
     Verdict{145, 145, 3}},
    {"ExtremeCounters",
     pl::Header("-2147483648 2147483647 2 9 1") + Crlf + pl::Checksum("165") + Crlf + GoldenRows,
     Verdict{165, 28 + 27 - 1 + 12 + 99, 3}},
    {"CountersThatWrapTheSum",
     pl::Header("2147483647 2147483647 2 9 1") + Crlf + pl::Checksum("163") + Crlf + GoldenRows,
     Verdict{163, 27 + 27 - 2 + 12 + 99, 3}},
    {"LargestLastRowWrapsTheSum",
     pl::Header("0 0 2147483647 9 1") + Crlf + pl::Checksum("0") + Crlf,
     Verdict{0, static_cast<std::int32_t>(18U + 2147483647U + 10U), 0}},
    {"EmptyNumericFieldReadsZero",
     pl::Header("0 0  9 1") + Crlf + pl::Checksum("144") + Crlf + GoldenRows, Verdict{144, 144, 3}},
    {"FieldsTheLineNeverReachesReadZero",
     pl::Header("0 0") + Crlf + pl::Checksum("129") + Crlf + GoldenRows, Verdict{129, 129, 3}},
    {"ChecksumWithoutPadding", OpeningHead("147") + GoldenRows, Verdict{147, 147, 3}},
    {"ChecksumWithSpacesAnywhereAndLongerThanNine",
     OpeningHead(" 1 4  7              ") + GoldenRows, Verdict{147, 147, 3}},
    {"LargestStoredChecksum", OpeningHead("2147483647") + GoldenRows, Verdict{2147483647, 147, 3}},
    // The checksum line takes a sign as the counters do: a sum that wrapped below zero is
    // written with its minus sign.
    {"SmallestStoredChecksum", OpeningHead("-2147483648") + GoldenRows,
     Verdict{-2147483647 - 1, 147, 3}},
    {"MinusInTheChecksum", OpeningHead("-147") + GoldenRows, Verdict{-147, 147, 3}},
    {"PlusInTheChecksum", OpeningHead("+147") + GoldenRows, Verdict{147, 147, 3}},
    {"SignAfterSpacesInTheChecksum", OpeningHead("  -1 47") + GoldenRows, Verdict{-147, 147, 3}},
    {"ChangedRowDigitFailsTheCheck",
     OpeningHead("147") + pl::Row("223456789") + Crlf + R1 + Crlf + R2, Verdict{147, 148, 3}},
    {"EndOfFileMarkInsideTheHeader", pl::Header("0 0 2") + "\x1a" + pl::Header(" 9 1") + Crlf,
     Verdict{0, 5 + 2, 0}},

    // What makes a file unreadable.
    {"EmptyFile", "", std::nullopt},
    {"EndOfFileMarkFirst", "\x1a" + Golden(), std::nullopt},
    {"PairsStruckEmpty", pl::Header(" 0 2 9 1") + Crlf + pl::Checksum("146") + Crlf + GoldenRows,
     std::nullopt},
    {"RowsRemovedEmpty", pl::Header("0  2 9 1") + Crlf + pl::Checksum("146") + Crlf + GoldenRows,
     std::nullopt},
    {"CounterNotAnInteger",
     pl::Header("1x 0 2 9 1") + Crlf + pl::Checksum("147") + Crlf + GoldenRows, std::nullopt},
    {"CounterSignOnly", pl::Header("- 0 2 9 1") + Crlf + pl::Checksum("147") + Crlf + GoldenRows,
     std::nullopt},
    {"CounterBeyond32Bits",
     pl::Header("0 2147483648 2 9 1") + Crlf + pl::Checksum("147") + Crlf + GoldenRows,
     std::nullopt},
    {"SignInANumericField",
     pl::Header("0 0 +2 9 1") + Crlf + pl::Checksum("148") + Crlf + GoldenRows, std::nullopt},
    {"MinusInANumericField",
     pl::Header("0 0 -1 9 1") + Crlf + pl::Checksum("146") + Crlf + GoldenRows, std::nullopt},
    {"LetterInANumericField",
     pl::Header("0 0 2 9 a") + Crlf + pl::Checksum("147") + Crlf + GoldenRows, std::nullopt},
    {"NumericFieldBeyond32Bits",
     pl::Header("0 0 2 9 2147483648") + Crlf + pl::Checksum("147") + Crlf + GoldenRows,
     std::nullopt},
    {"LoneLineFeedAfterTheHeaderJoinsTheHeader",
     pl::Header("0 0 2 9 1") + "\n" + pl::Checksum("147") + Crlf + GoldenRows, std::nullopt},
    {"SignAfterADigitInTheChecksum", OpeningHead("1-47") + GoldenRows, std::nullopt},
    {"TwoSignsInTheChecksum", OpeningHead("--147") + GoldenRows, std::nullopt},
    {"SignOnlyChecksum", OpeningHead("-") + GoldenRows, std::nullopt},
    {"ChecksumBelow32Bits", OpeningHead("-2147483649") + GoldenRows, std::nullopt},
    {"LetterInTheChecksum", OpeningHead("14x") + GoldenRows, std::nullopt},
    {"ChecksumBeyond32Bits", OpeningHead("2147483648") + GoldenRows, std::nullopt},
    {"RowLineShorterThanNine", OpeningHead("147") + R0 + Crlf + R1.substr(0, 8) + Crlf + R2,
     std::nullopt},
    {"EmptyLineAfterTheLastRow", Golden() + Crlf, std::nullopt},
    {"EmptyLineBetweenRows", OpeningHead("147") + R0 + Crlf + Crlf + R1 + Crlf + R2, std::nullopt},
    {"RowByteThatIsNoShiftedDigit", OpeningHead("147") + pl::Row("12345678:") + Crlf + R1,
     std::nullopt},
    {"RowInPlainDigits", OpeningHead("147") + "123456789" + Crlf, std::nullopt},
    {"EndOfFileMarkInsideARow", OpeningHead("147") + R0.substr(0, 5) + "\x1a" + R0.substr(5),
     std::nullopt},
};

class CraftedFileTest : public testing::TestWithParam<CraftedFile> {};

TEST_P(CraftedFileTest, GetsItsVerdict) {
  const CraftedFile& file = GetParam();
  const std::optional<LoadedPosition> loaded = DecodeSaveFile(file.Bytes);
  // Readable or not must match first; the fields are compared only for a file that was read.
  ASSERT_EQ(loaded.has_value(), file.Expected.has_value())
      << (file.Expected ? "should be read" : "should be unreadable");
  if (loaded) {
    // Stored is the signed number on the checksum line; with no checksum line, as in
    // HeaderOnlyReadsAnEmptyChecksum, it is 0.
    EXPECT_EQ(loaded->StoredChecksum, file.Expected->Stored);
    // Recomputed counts only what was read: in EndOfFileMarkEndsTheRows only R0 comes in, so 9 + 9
    // + 12 + 45 = 75 against the stored 147.
    EXPECT_EQ(loaded->RecomputedChecksum, file.Expected->Recomputed);
    // A row line keeps its first nine bytes, so in LoneLineFeedEndsNoLine R0, a line feed and R1
    // read as one row R0, and R2 is the second row.
    EXPECT_EQ(loaded->Position.Rows.size(), file.Expected->Rows);
  }
}

INSTANTIATE_TEST_SUITE_P(SaveCodec, CraftedFileTest, testing::ValuesIn(CraftedFiles),
                         [](const testing::TestParamInfo<CraftedFile>& info) {
                           return info.param.Name;
                         });

// Header "007 +5  4": counter texts are kept verbatim, the empty third field reads 0 as LastRow, 4
// is the fill and the absent Level reads 0.
TEST(SaveCodec, ReaderKeepsCounterTextsAndReadsMissingFieldsAsZero) {
  const std::optional<LoadedPosition> loaded =
      DecodeSaveFile(pl::Header("007 +5  4") + Crlf + pl::Checksum("0") + Crlf + R0);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->Position.PairsStruck, "007");
  EXPECT_EQ(loaded->Position.RowsRemoved, "+5");
  EXPECT_EQ(loaded->Position.LastRow, 0);
  EXPECT_EQ(loaded->Position.LastRowFill, 4);
  EXPECT_EQ(loaded->Position.Level, 0);
  EXPECT_EQ(loaded->Position.Rows, RowsOf({"123456789"}));
}

}  // namespace
}  // namespace tsifrel
