/*
 * Builds the save checksum from a position's header length, counters, numbers, row count and cell
 * digits, adding each term in wrapping unsigned 32-bit arithmetic. SumOfCells gives the cell part
 * on its own, so callers can pass a total they kept while reading or writing rows.
 */
#include "SaveChecksum.h"

#include <cstdint>

#include "SaveCodec.h"
#include "engine/Counters.h"

namespace tsifrel {

// The sum is taken in unsigned 32-bit arithmetic, which wraps by definition; its bit pattern is the
// wrapped signed sum.
std::int32_t save_checksum::ChecksumOf(std::size_t headerLength, const GamePositionView& position,
                                       std::uint64_t cellSum) {
  auto sum = static_cast<std::uint32_t>(headerLength);
  sum += static_cast<std::uint32_t>(ReadCounter(position.PairsStruck));
  sum += static_cast<std::uint32_t>(ReadCounter(position.RowsRemoved));
  sum += static_cast<std::uint32_t>(position.LastRow);
  sum += static_cast<std::uint32_t>(position.LastRowFill);
  sum += static_cast<std::uint32_t>(position.Level);
  // Each row adds ColumnCount, so three rows add 27.
  sum += static_cast<std::uint32_t>(ColumnCount) * static_cast<std::uint32_t>(position.Rows.size());
  // Only the low 32 bits of the cell total count, as if each cell had been added with wrapping.
  sum += static_cast<std::uint32_t>(cellSum);
  return static_cast<std::int32_t>(sum);
}

std::uint64_t save_checksum::SumOfCells(std::span<const SheetRow> rows) {
  std::uint64_t cells = 0;
  for (const SheetRow& row : rows) {
    for (const Cell cell : row) {
      cells += cell;
    }
  }
  return cells;
}

std::int32_t SaveChecksum(std::size_t headerLength, const GamePositionView& position) {
  // Sums the cells in a separate pass, where the encoder and the fast decoder pass the total they
  // kept while handling rows.
  return save_checksum::ChecksumOf(headerLength, position,
                                   save_checksum::SumOfCells(position.Rows));
}

}  // namespace tsifrel
