#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "Controls.h"
#include "Counters.h"
#include "GamePosition.h"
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

// Whether the position can become the game (Game::LoadPosition): LastRow is the number of rows
// minus one, LastRowFill is 1 to 9 and Level is 1 to 5.
bool GameCanHold(const GamePosition& position);

// All game state and every change of it. The window drives it through the handler-named
// procedures below and paints itself from the public state; the saved-game commands through the
// procedures a save and a load are made of; tests drive it the same way and may also set up any
// position directly (SetUpPosition).
//
// Every handler either runs to its end or, when it throws (std::bad_alloc when memory is short),
// leaves the game exactly as it was before the call. Each makes all the room it needs first:
// a new opening built aside, room reserved in the sheet, the History and the BasePosition; only
// then does it change the game, with steps that allocate nothing and cannot fail. The calls to
// the window link are among those steps, and the link does not throw (WindowLink.h).
class Game {
 public:
  explicit Game(WindowLink& link) : Link_(&link) {}

  // ---- The sheet (rows 0 .. LastRow()) and what travels with it ----
  SheetRows Sheet;
  std::int32_t LastRowFill = 9;  // how far the writing of digits has reached in the last row
  bool TailRemoved = false;      // a move removed the row that was last at the time
  BasePositionRecord BasePosition;

  // ---- The pair rule and the move ----
  bool Applying = false;  // off: TryPair only tests (the tests' all-pairs search); on from start-up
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
  // How many more hints that find a pair the game allows.
  std::int32_t HintsLeft() const;
  std::int32_t PairsStruck() const { return ReadCounter(Controls.Label2); }
  std::int32_t RowsRemoved() const { return ReadCounter(Controls.Label4); }
  Cell& At(CellRef c) { return Sheet[c.Row][c.Col - 1]; }
  Cell At(CellRef c) const { return Sheet[c.Row][c.Col - 1]; }

  // ---- Handlers, named as the window's events ----
  // Start-up steps of the engine's state when the window first becomes active.
  void FormActivate();
  // New game at the current Level ("Новая игра").
  void N2Click();
  // A level item (level 1 to 5): marks the item, sets Level, starts a new game.
  void LevelItemClick(std::int32_t level);
  // The rewrite: every standing digit written once more behind the last written cell.
  void Button221Enter();
  // Undo of the last move; nothing when the History is empty. The window runs it only while
  // BitBtn1 holds the keyboard focus.
  void BitBtn1Enter();
  // The hint command: counts the pairs the rule would accept and names the first; then no
  // first cell stays chosen.
  void N7Click();
  // The focus entered a grid button (window row 1 to 20, column 1 to 9).
  void Button11Enter(std::int32_t windowRow, std::int32_t col);
  // The focus entered an edge button of the given column. The window then parks the focus
  // on Panel5 in every case.
  void Button1Enter(EdgeRow edge, std::int32_t col);
  // A click on an arrow of UpDown1. Moves its position by one step within its range and, only
  // when the position changed, scrolls (UpDown1Click). Returns whether it scrolled.
  bool UpDown1ArrowClick(Arrow arrow);
  // Scrolls the view the least that brings the sheet row into it, as that many clicks on
  // UpDown1's arrows would. Returns whether it scrolled: not for a row already in view, nor
  // while the view cannot scroll.
  bool ShowSheetRow(std::int32_t row);

  // ---- The steps of Save and Open (savegame/SaveCommands.h orders them) ----
  // The position Save writes.
  GamePosition CurrentPosition() const;
  // The same position as it stands in the game, without a copy: valid until the game changes.
  GamePositionView CurrentPositionView() const;
  // Storage for the BasePosition of a sheet of `rows` rows, made ahead of a step that may fail
  // (a new game, a rewrite and a load make it for the sheet they will leave, Save for the sheet
  // as it stands before it writes the file): empty when the BasePosition's own is large enough.
  SheetRows RoomForUndoBase(std::size_t rows) const;
  // Makes the position as it stands the one undo goes back to: the History emptied, the sheet's
  // rows and both counters copied into the BasePosition, BitBtn1 disabled. With the room from
  // RoomForUndoBase for at least the sheet's rows it allocates nothing and cannot fail.
  void StartUndoBase(SheetRows room);
  // A loaded position becomes the game, its last twenty rows in view, with nothing to undo.
  // HintsGiven, N7, TailRemoved and Panel5 stay as they were. Requires GameCanHold(position).
  void LoadPosition(GamePosition position);
  // After a saved game that failed its check: the sheet and both counters are emptied, the
  // message tells the player, and then no game is in progress (Button221, BitBtn1 and UpDown1
  // disabled). The board is not repainted; the History, TopRow, Level and the level items stay.
  void EndGameAfterFailedCheck(const UiText& caption, const UiText& text);

  // ---- Setting up a position directly (tests, benchmarks) ----
  // After the caller has put a position into the state (Sheet, LastRowFill, TopRow, ...): makes
  // it the position undo goes back to (StartUndoBase) and shows the board from TopRow.
  void SetUpPosition();

 private:
  // The inner procedures below, for their own tests and the tests' oracles
  // (tests/support/GameInternals.h).
  friend struct GameInternals;

  static std::uint32_t ClockSeed();

  // ---- Sheet primitives ----
  void AppendRow();                  // a row of nine struck cells after the last row
  void RemoveRow(std::int32_t row);  // 0 <= row <= LastRow(); the rows below move up

  // ---- The move ----
  void ChooseCell(CellRef c);
  void TryPair();
  void MakeRoomForMove();
  void Strike();
  void FailPair();
  void RemoveEmptyRows();
  void ShowWonGame();

  // ---- New game ----
  SheetRows Opening(std::int32_t level) const;
  void StartNewGame(SheetRows opening, SheetRows baseRoom);

  // ---- Hints ----
  void FindHints();

  // ---- The board view ----
  void ShowBoard();
  void ShowEdgeRows();
  // The maximum of UpDown1's range: position 0 shows the last twenty rows, position ScrollMax()
  // the first twenty. Below 0 for a sheet of fewer than twenty rows.
  std::int32_t ScrollMax() const { return LastRow() - (ViewRowCount - 1); }
  // The TopRow that shows the end of the sheet, as a rewrite and a load leave it: the first of
  // its last twenty rows, or row 0 for a shorter sheet.
  std::int32_t EndOfSheetTopRow() const { return std::max(ScrollMax(), 0); }
  void UpDown1Click();

  WindowLink* Link_;
};

}  // namespace tsifrel
