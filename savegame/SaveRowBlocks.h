#pragma once

#include <cstddef>
#include <cstdint>

#include "SaveCodec.h"
#include "engine/Sheet.h"

// The row lines of a saved game a block at a time: the encoder's and the decoder's fast paths.
// Shared by SaveEncoder.cpp and SaveDecoder.cpp; the tests use the block sizes to reach every
// boundary.
namespace tsifrel::save_rows {

// A row line as the writer writes it: nine shifted digits, CR and LF.
inline constexpr std::size_t RowLineLength = ColumnCount + 2;

// The decoder checks this many row lines at once (176 bytes, eleven vectors of sixteen bytes);
// fewer at the end of a stretch go one at a time.
inline constexpr std::size_t LinesPerGroup = 16;

// Rows taken into the sheet or written into the file at a time; a multiple of LinesPerGroup.
inline constexpr std::size_t RowsPerBlock = 256;

// Writes the row lines of the n rows (n <= RowsPerBlock) to out, n x RowLineLength bytes, exactly
// as the line-by-line writer would, and adds every cell to cellSum.
// Sixteen rows at a time where the processor has SSSE3's byte shuffle, the rest one at a time.
void EncodeRowLines(const SheetRow* rows, std::size_t n, char* out, std::uint64_t& cellSum);

// The same lines one row at a time on any processor (the rows EncodeRowLines leaves over); for the
// tests, which compare the two.
void EncodeRowLinesPortable(const SheetRow* rows, std::size_t n, char* out);

// Reads the leading canonical row lines of the n lines of RowLineLength bytes at in (n <=
// RowsPerBlock): nine bytes in the shifted digit range of their columns, then CR LF. Their rows
// go to out and their cells are added to cellSum; returns how many lines were canonical. The row
// at out[returned value] may be overwritten when it is below n.
std::size_t DecodeCanonicalRowLines(const char* in, std::size_t n, SheetRow* out,
                                    std::uint64_t& cellSum);

// The checksum of a position whose cells add up to cellSum (SaveChecksum without the pass over
// the rows).
std::int32_t SaveChecksumFromCellSum(std::size_t headerLength, const GamePositionView& position,
                                     std::uint64_t cellSum);

}  // namespace tsifrel::save_rows
