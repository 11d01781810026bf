#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "Sheet.h"

namespace tsifrel {

enum class Bevel { None, Lowered, Raised, Space };

// A button of the top or bottom edge row: the nearest digit outside the view in its column (0
// while it shows none; its caption is that digit), and the sheet row of the cell it shows (-1
// while it shows none), found once when the edge row is filled.
struct EdgeButton {
  Cell Digit = 0;
  bool Enabled = true;
  std::int32_t SheetRow = -1;

  friend bool operator==(const EdgeButton&, const EdgeButton&) = default;
};

// The vertical spin control that scrolls the board. It holds its position within 0 .. Max;
// position 0 shows the end of the sheet, position Max its start.
struct SpinControl {
  bool Enabled = false;
  std::int32_t Max = 2;
  std::int32_t Position = 0;

  // Sets the position as the control does: kept within 0 .. Max (0 while Max is negative).
  void SetPosition(std::int32_t position);

  friend bool operator==(const SpinControl&, const SpinControl&) = default;
};

// The state of the window's controls that the game procedures change, held as plain data.
// The window paints its widgets from it; the initial values are those of the layout.
struct ControlState {
  std::string Label2 = "0";  // PairsStruck, as decimal text
  std::string Label4 = "0";  // RowsRemoved, as decimal text
  std::string Panel5;        // the digit of the pending first cell, or empty

  bool BitBtn1Enabled = true;     // Undo; the start-up steps disable it
  bool Button221Enabled = false;  // the rewrite; enabled exactly while a game is in progress
  bool N7Enabled = true;          // the hint

  bool Panel6Visible = false;  // the victory banner
  Bevel Panel6BevelInner = Bevel::Raised;
  Bevel Panel6BevelOuter = Bevel::Lowered;

  SpinControl UpDown1;

  int CheckedLevelItem = 1;  // which of N16, N21, N31, N41, N51 (levels 1 to 5) carries the mark

  std::array<EdgeButton, ColumnCount> TopEdge;     // Button1 .. Button9
  std::array<EdgeButton, ColumnCount> BottomEdge;  // Button211 .. Button219

  friend bool operator==(const ControlState&, const ControlState&) = default;
};

}  // namespace tsifrel
