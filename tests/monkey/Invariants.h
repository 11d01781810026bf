#pragma once

#include <array>
#include <optional>
#include <set>
#include <string>

#include "engine/Game.h"

class QAction;
class QLabel;
class QWidget;

namespace tsifrel {
class CellButton;
class Panel;
class PushButton;
class TForm1;
class UpDown;
}  // namespace tsifrel

namespace tsifrel::monkey {

// The controls of one main window that the checks read, found once by their layout names.
struct FormControls {
  explicit FormControls(const TForm1& form);

  QLabel* Label2;
  QLabel* Label4;
  Panel* Panel5;
  Panel* Panel6;
  PushButton* Button221;
  PushButton* BitBtn1;
  UpDown* UpDown1;
  QAction* N7;
  std::array<QAction*, MaxLevel> LevelItems;
  std::array<std::array<CellButton*, ColumnCount>, ViewRowCount> Grid;
  std::array<CellButton*, ColumnCount> TopEdge;
  std::array<CellButton*, ColumnCount> BottomEdge;
};

// One broken invariant: the name of its check (for --ignore) and what was seen.
struct Finding {
  std::string Check;
  std::string What;
};

// Checks, between two events, that the game and the window agree with each other and with
// what the game's own rules promise:
//   rows-cap      the sheet and the undo base within MaxRows rows
//   fill          with a game in progress, a row to play and LastRowFill within 1..9
//   counters      Label2 and Label4, read as the game reads them, equal to the undo base's
//                 counters plus the struck pairs and the removed rows the History records
//   mirror        every control the game procedures change shows what the game holds
//   view-cells    ViewCells holds the sheet's rows from TopRow, struck cells past LastRow
//   top-row       TopRow within 0 .. max(0, LastRow - 19)
//   grid-buttons  each grid button visible exactly when its cell holds a digit, showing it
//   resting-look  no visible cell button left drawn pressed
//   first-cell    a pending first cell is a standing digit, shown in Panel5
//   cursor        no program-wide cursor (hourglass) left set
// and, checked by the monkey itself once an event's boxes and dialogs have closed (Monkey.h):
//   main-active   the main window active again, the focus in its client area, entered by
//                 nothing on its way back
// After a file that failed its check, the game is over with an empty sheet and empty counters
// while the board goes on showing the old rows; counters, view-cells and top-row wait for the
// next game then.
std::optional<Finding> CheckWindow(const Game& game, const FormControls& controls,
                                   const std::set<std::string>& ignored);

// A short fingerprint of the state between events, for the digest of a run.
std::string StateFingerprint(const Game& game);

}  // namespace tsifrel::monkey
