#include <cassert>

#include "Game.h"

namespace tsifrel {

void Game::AppendRow() {
  Sheet.emplace_back();
}

void Game::RemoveRow(std::int32_t row) {
  assert(row >= 0 && row <= LastRow());
  Sheet.erase(Sheet.begin() + row);
}

SheetRows Game::RoomForBasePosition(std::size_t rows) const {
  SheetRows room;
  if (BasePosition.Rows.capacity() < rows) {
    room.reserve(rows);
  }
  return room;
}

void Game::TakeBasePosition(SheetRows room) {
  if (room.capacity() > BasePosition.Rows.capacity()) {
    BasePosition.Rows.swap(room);
  }
  assert(BasePosition.Rows.capacity() >= Sheet.size());
  BasePosition.Rows.assign(Sheet.begin(), Sheet.end());
  BasePosition.RowCount = LastRow() + 1;
  BasePosition.PairsStruck = PairsStruck();
  BasePosition.RowsRemoved = RowsRemoved();
}

}  // namespace tsifrel
