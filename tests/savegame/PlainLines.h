#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Builds the stored bytes of saved-game lines from their plain text, written out from the format
// itself so that the tests do not trust the encoder: the header shifts every character by 40, the
// checksum line the character at position p by 40 - (p - 1), a row line column k by 40 + k.
// No line end is added.
namespace tsifrel::plain_lines {

inline constexpr int Shift = 40;
inline constexpr std::string_view CrLf = "\r\n";

inline char ShiftedBy(char plain, int shift) {
  return static_cast<char>(static_cast<std::uint8_t>(plain) + shift);
}

inline std::string Header(std::string_view plain) {
  std::string bytes;
  for (const char c : plain) {
    bytes += ShiftedBy(c, Shift);
  }
  return bytes;
}

inline std::string Checksum(std::string_view plain) {
  std::string bytes;
  for (std::size_t p = 1; p <= plain.size(); ++p) {
    bytes += ShiftedBy(plain[p - 1], Shift - static_cast<int>(p - 1));
  }
  return bytes;
}

inline std::string Row(std::string_view plain) {
  std::string bytes;
  for (std::size_t k = 1; k <= plain.size(); ++k) {
    bytes += ShiftedBy(plain[k - 1], Shift + static_cast<int>(k));
  }
  return bytes;
}

}  // namespace tsifrel::plain_lines
