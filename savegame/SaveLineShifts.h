#pragma once

#include <cstddef>
#include <cstdint>

#include "SaveCodec.h"

// How each kind of line of a saved game shifts its characters; shared by the encoder and the
// decoder so that the two cannot drift apart. All arithmetic is modulo 256.
namespace tsifrel::save_lines {

inline constexpr char LineEnd[] = "\r\n";
inline constexpr char EndOfFileMark = 26;

// Every character of the header line.
inline constexpr int HeaderShift = SaveShift;

// The character at 0-based index i of the checksum line: one less for every position.
inline int ChecksumShift(std::size_t index) {
  return SaveShift - static_cast<int>(index % 256);
}

// The digit of column col (1 to 9) of a row line.
inline constexpr int RowShift(int col) {
  return SaveShift + col;
}

inline char Shifted(char plain, int shift) {
  return static_cast<char>(static_cast<std::uint8_t>(static_cast<std::uint8_t>(plain) + shift));
}

inline std::uint8_t Unshifted(char stored, int shift) {
  return static_cast<std::uint8_t>(static_cast<std::uint8_t>(stored) - shift);
}

inline constexpr char ShiftedSpace = static_cast<char>(' ' + HeaderShift);

}  // namespace tsifrel::save_lines
