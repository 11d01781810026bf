#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/GamePosition.h"
#include "engine/Sheet.h"

// The number on a saved game's checksum line, in one place for the writer, both readers and
// SaveChecksum (SaveCodec.h).
namespace tsifrel::save_checksum {

// The checksum of a position: a signed 32-bit sum, wrapping around on overflow, of the length of
// its header line (headerLength: as written, or as read with any fields the reader ignored), the
// two counters as ReadCounter reads them, LastRow, LastRowFill, Level, nine for every row and
// cellSum, the sum of every cell of the rows. The row passes sum the cells as they go
// (SumOfCells for rows summed on their own).
std::int32_t ChecksumOf(std::size_t headerLength, const GamePositionView& position,
                        std::uint64_t cellSum);

// The sum of every cell of the rows, the part of the checksum the rows give besides their count.
std::uint64_t SumOfCells(std::span<const SheetRow> rows);

}  // namespace tsifrel::save_checksum
