#include <algorithm>
#include <cassert>
#include <string>

#include "Game.h"

namespace tsifrel {

// Takes the last move back directly: the rows it removed come back empty in their places, in
// the reverse order of their removal, and then its two digits. This gives exactly the position
// that restoring BasePosition and replaying the other moves gives, without the replay's cost.
// TailRemoved stays as it is: every move since BasePosition that removed the last row has
// already set it, and only a rewrite or a new game clears it.
void Game::BitBtn1Enter() {
  if (History.empty()) {
    return;
  }
  const MoveRecord move = History.back();
  const int rowsBack = (move.FirstRowRemoved ? 1 : 0) + (move.SecondRowRemoved ? 1 : 0);
  // Room for the rows that come back, made before anything changes; it grows the way the
  // sheet's own insertions would grow it.
  const std::size_t rowsAfter = Sheet.size() + static_cast<std::size_t>(rowsBack);
  if (rowsAfter > Sheet.capacity()) {
    Sheet.reserve(std::max(rowsAfter, 2 * Sheet.capacity()));
  }
  History.pop_back();
  Live = false;

  if (move.SecondRowRemoved) {
    const bool shiftedUp = move.FirstRowRemoved && move.FirstRow < move.SecondRow;
    Sheet.emplace(Sheet.begin() + (shiftedUp ? move.SecondRow - 1 : move.SecondRow));
  }
  if (move.FirstRowRemoved) {
    Sheet.emplace(Sheet.begin() + move.FirstRow);
  }
  Sheet[move.FirstRow][move.FirstCol - 1] = move.FirstDigit;
  Sheet[move.SecondRow][move.SecondCol - 1] = move.SecondDigit;

  AddToCounter(Controls.Label2, -1);
  AddToCounter(Controls.Label4, -rowsBack);
  if (History.empty()) {
    Controls.BitBtn1Enabled = false;
  } else {
    // The replay of the remaining moves would have struck again and emptied Panel5.
    Controls.BitBtn1Enabled = true;
    Controls.Panel5.clear();
  }

  Live = true;
  // With Live on, ShowBoard also settles the scroll range and TopRow (ShowEdgeRows).
  ShowBoard();
  FirstChosen = false;
}

SheetRows Game::RoomForUndoBase(std::size_t rows) const {
  SheetRows room;
  if (BasePosition.Rows.capacity() < rows) {
    room.reserve(rows);
  }
  return room;
}

void Game::StartUndoBase(SheetRows room) {
  History.clear();
  if (room.capacity() > BasePosition.Rows.capacity()) {
    BasePosition.Rows.swap(room);
  }
  assert(BasePosition.Rows.capacity() >= Sheet.size());
  BasePosition.Rows.assign(Sheet.begin(), Sheet.end());
  BasePosition.RowCount = LastRow() + 1;
  BasePosition.PairsStruck = PairsStruck();
  BasePosition.RowsRemoved = RowsRemoved();
  Controls.BitBtn1Enabled = false;
}

}  // namespace tsifrel
