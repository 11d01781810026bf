#include <string>

#include "SaveCodec.h"
#include "SaveLineShifts.h"

namespace tsifrel {
namespace {

using namespace save_lines;

// The five header fields in plain text, separated by single spaces.
std::string PlainHeader(const GamePosition& position) {
  return position.PairsStruck + ' ' + position.RowsRemoved + ' ' +
         std::to_string(position.LastRow) + ' ' + std::to_string(position.LastRowFill) + ' ' +
         std::to_string(position.Level);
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

std::int32_t SaveChecksum(const GamePosition& position) {
  return SaveChecksum(PlainHeader(position).size(), position);
}

std::string EncodeSaveFile(const GamePosition& position) {
  const std::string header = PlainHeader(position);
  const std::string checksum = PlainChecksum(SaveChecksum(header.size(), position));

  constexpr std::size_t RowLineLength = ColumnCount + 2;
  std::string bytes;
  bytes.reserve(header.size() + checksum.size() + 4 + position.Rows.size() * RowLineLength);

  for (const char c : header) {
    bytes += Shifted(c, HeaderShift);
  }
  bytes += LineEnd;
  for (std::size_t i = 0; i < checksum.size(); ++i) {
    bytes += Shifted(checksum[i], ChecksumShift(i));
  }
  bytes += LineEnd;

  char line[RowLineLength] = {0, 0, 0, 0, 0, 0, 0, 0, 0, '\r', '\n'};
  for (const SheetRow& row : position.Rows) {
    for (int col = 1; col <= ColumnCount; ++col) {
      line[col - 1] = Shifted(static_cast<char>('0' + row[col - 1]), RowShift(col));
    }
    bytes.append(line, RowLineLength);
  }
  return bytes;
}

}  // namespace tsifrel
