#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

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

// One position of a game as a saved game holds it. The counters are the label texts, character
// for character ("007" stays "007"); the other fields are the header's numbers.
struct SavedPosition {
  std::string PairsStruck;
  std::string RowsRemoved;
  std::int32_t LastRow = 0;
  std::int32_t LastRowFill = 0;
  std::int32_t Level = 0;
  SheetRows Rows;

  friend bool operator==(const SavedPosition&, const SavedPosition&) = default;
};

// A saved game that could be read to its end: the position with the checksum the file holds and
// the one recomputed from what was read.
struct LoadedPosition {
  SavedPosition Position;
  std::int32_t StoredChecksum = 0;
  std::int32_t RecomputedChecksum = 0;

  bool PassesCheck() const { return StoredChecksum == RecomputedChecksum; }
};

// The bytes of a saved game for the position: the header line, the checksum line and one line per
// row, each ended by CR LF. Writes LastRow as given and every row of Rows; has no failure.
std::string EncodeSaveFile(const SavedPosition& position);

// Reads the bytes of a saved game. nullopt is the verdict "unreadable": a header number that is
// not decimal or leaves the signed 32-bit range, a counter or a checksum that is not an integer
// (an optional sign and decimal digits within that range; the checksum line may hold spaces
// anywhere), a row line shorter than nine bytes or with a byte that is not a shifted digit, more
// than MaxRows row lines. Any byte sequence gets a verdict; nothing here reads out of bounds or
// throws, short of memory running out.
std::optional<LoadedPosition> DecodeSaveFile(std::string_view bytes);

// The checksum that EncodeSaveFile writes for the position: a signed 32-bit sum, wrapping around
// on overflow, of the header's length, the counters, LastRow, LastRowFill, Level, nine per row
// and every cell.
std::int32_t SaveChecksum(const SavedPosition& position);

// The same sum with the header length given: the reader counts the header line as it was read,
// fields it ignored included.
std::int32_t SaveChecksum(std::size_t headerLength, const SavedPosition& position);

// The value of a counter text when it is an integer as the game reads its counters: an optional
// sign followed by at least one decimal digit, within the signed 32-bit range. nullopt otherwise.
std::optional<std::int32_t> CounterValue(std::string_view text);

// Whether the header agrees with the rows read: LastRow is the number of rows minus one,
// LastRowFill is 1 to 9 and Level is 1 to 5. Only such a position can become the game.
bool HeaderAgreesWithRows(const SavedPosition& position);

}  // namespace tsifrel
