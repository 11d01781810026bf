/*
 * Turns sheets to and from their test notation, one string of nine digit characters per row, so
 * that tests can write sheets and compare them as text; Notation reverses Rows.
 */
#pragma once

#include <cassert>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Sheet.h"

namespace tsifrel {

// A sheet written as rows of nine digits, "0" for a struck cell: {"123456789", "111213141"}.
inline SheetRows Rows(std::initializer_list<std::string_view> rows) {
  SheetRows sheet;
  for (const std::string_view text : rows) {
    assert(text.size() == ColumnCount);
    SheetRow& row = sheet.emplace_back();
    for (int col = 0; col < ColumnCount; ++col) {
      // Subtracting '0' maps each character to its digit: '7' becomes the cell value 7, and '0'
      // becomes 0, a struck cell.
      row[col] = static_cast<Cell>(text[col] - '0');
    }
  }
  return sheet;
}

// Notation(Rows({"100000009"})) gives back {"100000009"}.
inline std::vector<std::string> Notation(const SheetRows& sheet) {
  std::vector<std::string> rows;
  for (const SheetRow& row : sheet) {
    std::string& text = rows.emplace_back();
    for (const Cell cell : row) {
      text += static_cast<char>('0' + cell);
    }
  }
  return rows;
}

}  // namespace tsifrel
