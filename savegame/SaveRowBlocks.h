#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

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

// Rows taken into the sheet or written into the file at a time; a multiple of LinesPerGroup. The
// sums of cells kept in 16-bit lanes while a block is read or written are sized for this many rows.
inline constexpr std::size_t RowsPerBlock = 256;

// Room for a block of rows, and for the lines of a block of rows.
using RowBlock = std::span<SheetRow, RowsPerBlock>;
using LineBlock = std::span<char, RowsPerBlock * RowLineLength>;

// Writes the lines of the rows (at most RowsPerBlock, asserted) to the start of out, exactly as the
// line-by-line writer would, and adds every cell to cellSum. Sixteen rows at a time where the
// processor has SSSE3's byte shuffle (EncoderUsesSsse3), the rest one at a time.
void EncodeRowLines(std::span<const SheetRow> rows, LineBlock out, std::uint64_t& cellSum);

// The same lines one row at a time on any processor (the rows EncodeRowLines leaves over), to the
// start of out, which has room for them (asserted); for the tests, which compare the two.
void EncodeRowLinesPortable(std::span<const SheetRow> rows, std::span<char> out);

// Whether EncodeRowLines takes sixteen rows at a time with SSSE3: only in a build for an x86
// processor with SSE2 as its baseline, on a processor that has SSSE3. Everywhere else it is
// EncodeRowLinesPortable, as in a build with TSIFREL_SAVE_ROWS_PORTABLE_ONLY defined, which leaves
// the SSSE3 code out (the tests build the codec that way too).
bool EncoderUsesSsse3();

// Reads the leading canonical lines of `lines`, whole row lines of RowLineLength bytes (at most
// RowsPerBlock of them, asserted): nine bytes in the shifted digit range of their columns, then CR
// LF. Their rows go to out and their cells are added to cellSum; returns how many lines were
// canonical. The row of out just after them may have been overwritten.
std::size_t DecodeCanonicalRowLines(std::span<const char> lines, RowBlock out,
                                    std::uint64_t& cellSum);

}  // namespace tsifrel::save_rows
