#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/GamePosition.h"
#include "engine/Sheet.h"

namespace tsifrel {

// Every byte of a saved game is stored shifted by this amount (plus a per-position adjustment in
// the checksum and row lines). A file can only be read with the value that wrote it.
inline constexpr int SaveShift = 40;

// The largest saved game a sheet within MaxRows can give, with room to spare; a longer file is
// unreadable and is not read past this size. The header line holds five fields of at most 11
// characters each (a signed 32-bit number in decimal), four spaces and CR LF; the checksum line
// at most 11 characters and CR LF; each of the MaxRows row lines nine digits and CR LF. The
// spare 4 KiB leave room for counter texts with leading zeros and an end-of-file mark.
inline constexpr std::size_t MaxSaveFileBytes =
    (5 * 11 + 4 + 2) + (11 + 2) + std::size_t{MaxRows} * (ColumnCount + 2) + 4096;

// A saved game that could be read to its end: the position with the checksum the file holds and
// the one recomputed from what was read. The position's numbers are the header's, whether or not
// they agree with its rows.
struct LoadedPosition {
  GamePosition Position;
  std::int32_t StoredChecksum = 0;
  std::int32_t RecomputedChecksum = 0;

  bool PassesCheck() const { return StoredChecksum == RecomputedChecksum; }
};

// The bytes of a saved game for the position: the header line, the checksum line and one line per
// row, each ended by CR LF. Writes LastRow as given and every row of Rows; has no failure. The
// rows are encoded a block at a time in the pass that sums their cells for the checksum.
std::string EncodeSaveFile(const GamePositionView& position);
inline std::string EncodeSaveFile(const GamePosition& position) {
  return EncodeSaveFile(GamePositionView(position));
}

// Reads the bytes of a saved game. nullopt is the verdict "unreadable": a header number that is
// not decimal or leaves the signed 32-bit range, a counter or a checksum that is not an integer
// as ParseCounter reads it (the checksum line may hold spaces anywhere, and reads 0 when it holds
// nothing else), a row line shorter than nine bytes or with a byte that is not a shifted digit,
// more than MaxRows row lines. Any byte sequence gets a verdict; nothing here reads out of bounds
// or throws, short of memory running out.
//
// Row lines as the writer writes them (nine shifted digits, CR LF) are checked and taken a stretch
// at a time, their cells summed in the same pass; from the first line that is not of that form on,
// the lines are read one by one as DecodeSaveFileLineByLine reads them. The verdict and the
// position are the same as that reader's on every byte sequence.
std::optional<LoadedPosition> DecodeSaveFile(std::string_view bytes);

// The reference reader of DecodeSaveFile: the same verdict, reached one line at a time in the
// order the file's lines are read. The tests and the fuzzer compare DecodeSaveFile with it.
std::optional<LoadedPosition> DecodeSaveFileLineByLine(std::string_view bytes);

// The checksum that EncodeSaveFile writes for the position; what it sums is told in
// SaveChecksum.h (save_checksum::ChecksumOf).
std::int32_t SaveChecksum(const GamePositionView& position);
inline std::int32_t SaveChecksum(const GamePosition& position) {
  return SaveChecksum(GamePositionView(position));
}

// The same sum with the header length given: the reader counts the header line as it was read,
// fields it ignored included.
std::int32_t SaveChecksum(std::size_t headerLength, const GamePositionView& position);
inline std::int32_t SaveChecksum(std::size_t headerLength, const GamePosition& position) {
  return SaveChecksum(headerLength, GamePositionView(position));
}

}  // namespace tsifrel
