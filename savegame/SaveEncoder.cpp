#include <algorithm>
#include <array>
#include <string>

#include "SaveChecksum.h"
#include "SaveCodec.h"
#include "SaveLineShifts.h"
#include "SaveRowBlocks.h"

namespace tsifrel {
namespace {

using namespace save_lines;
using save_rows::RowLineLength;

// The five header fields in plain text, separated by single spaces.
std::string PlainHeader(const GamePositionView& position) {
  std::string header;
  header.append(position.PairsStruck).append(1, ' ').append(position.RowsRemoved);
  header += ' ' + std::to_string(position.LastRow) + ' ' + std::to_string(position.LastRowFill) +
            ' ' + std::to_string(position.Level);
  return header;
}

// The checksum in decimal, filled up with spaces to nine characters; a longer one stands in full.
std::string PlainChecksum(std::int32_t checksum) {
  std::string text = std::to_string(checksum);
  if (text.size() < ColumnCount) {
    text.resize(ColumnCount, ' ');
  }
  return text;
}

}  // namespace

std::int32_t SaveChecksum(const GamePositionView& position) {
  return SaveChecksum(PlainHeader(position).size(), position);
}

// The checksum line stands before the rows but sums their cells, so the rows are encoded first,
// behind room for a checksum line of nine characters, in the pass that sums them; a longer
// checksum (a wrapped or very large sum) moves the rows up to make room.
std::string EncodeSaveFile(const GamePositionView& position) {
  const std::string header = PlainHeader(position);
  constexpr std::size_t LongestChecksum = 11;  // "-2147483648"
  const std::size_t rowBytes = position.Rows.size() * RowLineLength;

  std::string bytes;
  bytes.reserve(header.size() + 2 + LongestChecksum + 2 + rowBytes);
  for (const char c : header) {
    bytes += Shifted(c, HeaderShift);
  }
  bytes += LineEnd;
  const std::size_t checksumAt = bytes.size();
  bytes.resize(checksumAt + ColumnCount + 2);

  std::uint64_t cellSum = 0;
  std::array<char, save_rows::RowsPerBlock * RowLineLength> block;
  for (std::size_t from = 0; from < position.Rows.size(); from += save_rows::RowsPerBlock) {
    const std::size_t n = std::min(save_rows::RowsPerBlock, position.Rows.size() - from);
    save_rows::EncodeRowLines(position.Rows.subspan(from, n), block, cellSum);
    bytes.append(block.data(), n * RowLineLength);
  }

  const std::string checksum =
      PlainChecksum(save_checksum::ChecksumOf(header.size(), position, cellSum));
  if (checksum.size() > ColumnCount) {
    bytes.insert(checksumAt, checksum.size() - ColumnCount, '\0');
  }
  for (std::size_t i = 0; i < checksum.size(); ++i) {
    bytes[checksumAt + i] = Shifted(checksum[i], ChecksumShift(i));
  }
  bytes.replace(checksumAt + checksum.size(), 2, LineEnd);
  return bytes;
}

}  // namespace tsifrel
