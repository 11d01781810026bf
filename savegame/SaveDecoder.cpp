#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "SaveChecksum.h"
#include "SaveCodec.h"
#include "SaveLineShifts.h"
#include "SaveRowBlocks.h"
#include "engine/Counters.h"

namespace tsifrel {
namespace {

using namespace save_lines;

// The lines of a saved game as the reader takes them: a line ends at CR, and an LF directly after
// that CR belongs to the line end; an LF anywhere else is an ordinary character. The byte 26 ends
// the file wherever it stands. The last line needs no line end, and a line asked for after the
// end reads as empty.
class LineReader {
 public:
  explicit LineReader(std::string_view bytes) : Rest_(bytes.substr(0, bytes.find(EndOfFileMark))) {}

  bool AtEnd() const { return Rest_.empty(); }
  std::size_t RemainingBytes() const { return Rest_.size(); }

  std::string_view NextLine() {
    const std::size_t end = Rest_.find('\r');
    if (end == std::string_view::npos) {
      return std::exchange(Rest_, std::string_view{});
    }
    const std::string_view line = Rest_.substr(0, end);
    Rest_.remove_prefix(end + 1);
    if (!Rest_.empty() && Rest_.front() == '\n') {
      Rest_.remove_prefix(1);
    }
    return line;
  }

 private:
  std::string_view Rest_;
};

bool IsDigit(std::uint8_t plain) {
  return plain >= '0' && plain <= '9';
}

// value := value x 10 + the digit; false when the character is no digit or the number leaves the
// signed 32-bit range.
bool AppendDigit(std::int32_t& value, std::uint8_t plain) {
  if (!IsDigit(plain)) {
    return false;
  }
  const std::int64_t next = std::int64_t{value} * 10 + (plain - '0');
  if (next > std::numeric_limits<std::int32_t>::max()) {
    return false;
  }
  value = static_cast<std::int32_t>(next);
  return true;
}

// The shifted space separates the fields. The two counters take their characters as they come;
// LastRow, LastRowFill and Level are decimal numbers, empty ones reading 0; fields after the fifth
// are ignored.
bool ReadHeader(std::string_view line, GamePosition& position) {
  std::string* const counters[] = {&position.PairsStruck, &position.RowsRemoved};
  std::int32_t* const numbers[] = {&position.LastRow, &position.LastRowFill, &position.Level};
  std::size_t field = 0;
  for (const char byte : line) {
    if (byte == ShiftedSpace) {
      ++field;
      continue;
    }
    const std::uint8_t plain = Unshifted(byte, HeaderShift);
    if (field < std::size(counters)) {
      *counters[field] += static_cast<char>(plain);
    } else if (field - std::size(counters) < std::size(numbers)) {
      if (!AppendDigit(*numbers[field - std::size(counters)], plain)) {
        return false;
      }
    }
  }
  return ParseCounter(position.PairsStruck).has_value() &&
         ParseCounter(position.RowsRemoved).has_value();
}

// The checksum as the game reads its counters (CounterReader), with plain spaces skipped wherever
// they stand: the writer pads it with spaces, and puts a minus sign before a sum that wrapped
// below zero. A line of spaces alone reads 0.
bool ReadStoredChecksum(std::string_view line, std::int32_t& checksum) {
  CounterReader reader;
  bool anyCharacter = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const std::uint8_t plain = Unshifted(line[i], ChecksumShift(i));
    if (plain == ' ') {
      continue;
    }
    anyCharacter = true;
    if (!reader.Take(static_cast<char>(plain))) {
      return false;
    }
  }
  const std::optional<std::int32_t> value = anyCharacter ? reader.Value() : 0;
  if (!value) {
    return false;
  }
  checksum = *value;
  return true;
}

// The first nine bytes are the digits of columns 1 to 9; bytes after them are ignored.
bool ReadRow(std::string_view line, SheetRow& row) {
  if (line.size() < ColumnCount) {
    return false;
  }
  for (int col = 1; col <= ColumnCount; ++col) {
    const std::uint8_t plain = Unshifted(line[col - 1], RowShift(col));
    if (!IsDigit(plain)) {
      return false;
    }
    row[col - 1] = static_cast<Cell>(plain - '0');
  }
  return true;
}

}  // namespace

std::optional<LoadedPosition> DecodeSaveFileLineByLine(std::string_view bytes) {
  LineReader lines(bytes);
  LoadedPosition loaded;
  GamePosition& position = loaded.Position;

  const std::string_view header = lines.NextLine();
  if (!ReadHeader(header, position)) {
    return std::nullopt;
  }
  if (!ReadStoredChecksum(lines.NextLine(), loaded.StoredChecksum)) {
    return std::nullopt;
  }
  position.Rows.reserve(
      std::min(lines.RemainingBytes() / (ColumnCount + 2), static_cast<std::size_t>(MaxRows)));
  while (!lines.AtEnd()) {
    // No game has more rows than a sheet may hold.
    if (position.Rows.size() == static_cast<std::size_t>(MaxRows)) {
      return std::nullopt;
    }
    if (!ReadRow(lines.NextLine(), position.Rows.emplace_back())) {
      return std::nullopt;
    }
  }
  loaded.RecomputedChecksum = SaveChecksum(header.size(), position);
  return loaded;
}

// The header and the checksum line are found without looking further into the file; when either
// does not end in a CR before any end-of-file mark, the file has no row lines worth a fast path
// and goes to the line-by-line reader as a whole. The row lines are then taken a block at a time
// while they are canonical (save_rows::DecodeCanonicalRowLines), which holds no end-of-file mark,
// no lone CR and no LF but the one after each CR, so the lines they hold are the ones LineReader
// would give; from the first other line on, LineReader reads the rest as it would have.
std::optional<LoadedPosition> DecodeSaveFile(std::string_view bytes) {
  using save_rows::RowLineLength;
  const std::size_t headerEnd = bytes.find('\r');
  if (headerEnd == std::string_view::npos) {
    return DecodeSaveFileLineByLine(bytes);
  }
  const std::size_t checksumAt =
      headerEnd + 1 + (headerEnd + 1 < bytes.size() && bytes[headerEnd + 1] == '\n' ? 1 : 0);
  const std::size_t checksumEnd = bytes.find('\r', checksumAt);
  if (checksumEnd == std::string_view::npos ||
      bytes.substr(0, checksumEnd).find(EndOfFileMark) != std::string_view::npos) {
    return DecodeSaveFileLineByLine(bytes);
  }
  const std::size_t rowsAt =
      checksumEnd + 1 + (checksumEnd + 1 < bytes.size() && bytes[checksumEnd + 1] == '\n' ? 1 : 0);

  LoadedPosition loaded;
  GamePosition& position = loaded.Position;
  const std::string_view header = bytes.substr(0, headerEnd);
  if (!ReadHeader(header, position)) {
    return std::nullopt;
  }
  if (!ReadStoredChecksum(bytes.substr(checksumAt, checksumEnd - checksumAt),
                          loaded.StoredChecksum)) {
    return std::nullopt;
  }

  SheetRows& rows = position.Rows;
  constexpr auto MostRows = static_cast<std::size_t>(MaxRows);
  rows.reserve(std::min((bytes.size() - rowsAt) / RowLineLength, MostRows));
  std::uint64_t cellSum = 0;
  std::size_t at = rowsAt;
  // A block is decoded next to the code and then appended, a copy that costs less than making
  // room in the rows first, which would fill it row by row.
  std::array<SheetRow, save_rows::RowsPerBlock> block;
  while (true) {
    const std::size_t n = std::min(
        {save_rows::RowsPerBlock, (bytes.size() - at) / RowLineLength, MostRows - rows.size()});
    if (n == 0) {
      break;
    }
    const std::size_t canonical =
        save_rows::DecodeCanonicalRowLines({bytes.data() + at, n * RowLineLength}, block, cellSum);
    rows.insert(rows.end(), block.begin(), block.begin() + static_cast<std::ptrdiff_t>(canonical));
    at += canonical * RowLineLength;
    if (canonical < n) {
      break;
    }
  }

  LineReader lines(bytes.substr(at));
  while (!lines.AtEnd()) {
    if (rows.size() == MostRows) {
      return std::nullopt;
    }
    SheetRow& row = rows.emplace_back();
    if (!ReadRow(lines.NextLine(), row)) {
      return std::nullopt;
    }
    cellSum += save_checksum::SumOfCells({&row, 1});
  }
  loaded.RecomputedChecksum = save_checksum::ChecksumOf(header.size(), position, cellSum);
  return loaded;
}

}  // namespace tsifrel
