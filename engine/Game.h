#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Controls.h"
#include "Sheet.h"
#include "WindowLink.h"

namespace tsifrel {

// The board shows this many sheet rows at a time.
inline constexpr int ViewRowCount = 20;

inline constexpr int MinLevel = 1;
inline constexpr int MaxLevel = 5;

// One struck pair: the two cells in the order they were chosen, with their rows as they were
// before the strike removed any row. The rest is what undo needs to take the move back
// directly: the two digits and which of the two rows the strike removed.
struct MoveRecord {
  std::int32_t FirstRow = 0;
  std::int32_t FirstCol = 1;
  std::int32_t SecondRow = 0;
  std::int32_t SecondCol = 1;
  Cell FirstDigit = 0;
  Cell SecondDigit = 0;
  bool FirstRowRemoved = false;
  bool SecondRowRemoved = false;

  friend bool operator==(const MoveRecord&, const MoveRecord&) = default;
};

// The position that undo never goes behind: a deep copy of the rows and both counters.
struct BasePositionRecord {
  SheetRows Rows;
  std::int32_t RowCount = 0;
  std::int32_t PairsStruck = 0;
  std::int32_t RowsRemoved = 0;

  friend bool operator==(const BasePositionRecord&, const BasePositionRecord&) = default;
};

enum class EdgeRow { Top, Bottom };
enum class Arrow { Up, Down };

// Reads a counter text as the game does: an optional sign followed by decimal digits, within
// the signed 32-bit range. Anything else (only an interrupted load could leave it) reads as 0.
std::int32_t ReadCounter(const std::string& text);

// Changes a counter as the game does: reads its text, adds the change, writes the decimal text.
void AddToCounter(std::string& label, std::int32_t change);

// All game state and every game procedure. The window drives it through the handler-named
// procedures below and paints itself from the public state; tests drive it the same way and
// may also set up any position directly.
//
// Every handler either runs to its end or, when it throws (std::bad_alloc when memory is short),
// leaves the game exactly as it was before the call. Each makes all the room it needs first:
// a new opening built aside, room reserved in the sheet, the History and the BasePosition; only
// then does it change the game, with steps that allocate nothing and cannot fail. The calls to
// the window link are among those steps, and the link does not throw (WindowLink.h).
class Game {
 public:
  explicit Game(WindowLink& link) : Link(&link) {}

  // ---- The sheet (rows 0 .. LastRow()) and what travels with it ----
  SheetRows Sheet;
  std::int32_t LastRowFill = 9;  // how far the writing of digits has reached in the last row
  bool TailRemoved = false;      // a move removed the row that was last at the time
  BasePositionRecord BasePosition;

  // ---- The pair rule and the move ----
  bool Applying = false;  // off: TryPair only tests (the hint search)
  bool PairFound = false;
  CellRef FirstCell;
  CellRef SecondCell;
  bool FirstChosen = false;
  std::vector<MoveRecord> History;  // the moves since BasePosition was taken, oldest first
  bool Live = false;                // off: strikes are not recorded and the board not painted

  std::int32_t HintsGiven = 0;
  std::int32_t Level = 1;

  // ---- The board view ----
  std::int32_t TopRow = 0;  // the sheet row shown in window row 1
  std::array<SheetRow, ViewRowCount> ViewCells{};

  // The named controls the game procedures change.
  ControlState Controls;

  // Where every new game takes the seed of its random opening. Reads the clock by default;
  // tests replace it to make a random opening reproducible.
  std::function<std::uint32_t()> TimeOfDaySeed = ClockSeed;

  // ---- Derived state ----
  std::int32_t LastRow() const { return static_cast<std::int32_t>(Sheet.size()) - 1; }
  bool GameInProgress() const { return Controls.Button221Enabled; }
  std::int32_t PairsStruck() const { return ReadCounter(Controls.Label2); }
  std::int32_t RowsRemoved() const { return ReadCounter(Controls.Label4); }
  Cell& At(CellRef c) { return Sheet[c.Row][c.Col - 1]; }
  Cell At(CellRef c) const { return Sheet[c.Row][c.Col - 1]; }

  // ---- Sheet primitives ----
  void AppendRow();                  // a row of nine struck cells after the last row
  void RemoveRow(std::int32_t row);  // 0 <= row <= LastRow(); the rows below move up
  void TakeBasePosition();
  void RestoreBasePosition();
  // Storage for a BasePosition of the given number of rows, made ahead of a change that must not
  // fail half-way: empty when the BasePosition's own storage is large enough.
  SheetRows RoomForBasePosition(std::size_t rows) const;
  // TakeBasePosition into the room from RoomForBasePosition for at least the sheet's rows; it
  // allocates nothing, so it cannot fail.
  void TakeBasePosition(SheetRows room);

  // ---- Handlers and procedures, named as the window's events ----
  // Start-up steps of the engine's state when the window first becomes active.
  void FormActivate();
  // New game at the current Level ("Новая игра").
  void N2Click();
  // A level item (level 1 to 5): marks the item, sets Level, starts a new game.
  void LevelItemClick(std::int32_t level);
  // The rewrite: every standing digit written once more behind the last written cell.
  void Button221Enter();
  // Undo of the last move; does nothing unless BitBtn1 holds the keyboard focus.
  void BitBtn1Enter(bool bitBtn1HasFocus);
  // The hint command: FindHints, then no first cell stays chosen.
  void N7Click();
  void FindHints();
  // The focus entered a grid button (window row 1 to 20, column 1 to 9).
  void Button11Enter(std::int32_t windowRow, std::int32_t col);
  // The focus entered an edge button of the given column. The window then parks the focus
  // on Panel5 in every case.
  void Button1Enter(EdgeRow edge, std::int32_t col);
  // A click on an arrow of UpDown1. Moves its position by one step within its range and, only
  // when the position changed, scrolls (UpDown1Click). Returns whether it scrolled.
  bool UpDown1ArrowClick(Arrow arrow);
  void UpDown1Click();

  // ---- Engine procedures ----
  void ChooseCell(CellRef c);
  void TryPair();
  void RemoveEmptyRows();
  void ShowBoard();
  void ShowEdgeRows();

 private:
  static std::uint32_t ClockSeed();

  void MakeRoomForMove();
  void Strike();
  void FailPair();
  void ShowWonGame();
  SheetRows Opening(std::int32_t level) const;
  void StartNewGame(SheetRows opening, SheetRows baseRoom);

  WindowLink* Link;
};

}  // namespace tsifrel
