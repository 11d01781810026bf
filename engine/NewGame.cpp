#include <algorithm>
#include <cassert>
#include <chrono>
#include <limits>
#include <random>
#include <utility>

#include "Game.h"

namespace tsifrel {
namespace {

constexpr std::array<SheetRow, 3> FixedOpening{{
    {1, 2, 3, 4, 5, 6, 7, 8, 9},
    {1, 1, 1, 2, 1, 3, 1, 4, 1},
    {5, 1, 6, 1, 7, 1, 8, 1, 9},
}};

// A random opening (levels 2 to 5) has 3 x level rows, and each of its cells is drawn from the
// 11 - level values 0 (struck) to 10 - level.
constexpr std::int32_t OpeningRowCount(std::int32_t level) {
  return 3 * level;
}
constexpr std::uint32_t OpeningCellValues(std::int32_t level) {
  return static_cast<std::uint32_t>(11 - level);
}

// A uniform draw from 0 to bound - 1. Our own arithmetic on the generator's raw output, so an
// opening depends only on the seed, whatever the standard library.
Cell Draw(std::mt19937& random, std::uint32_t bound) {
  const std::uint32_t limit =
      std::numeric_limits<std::uint32_t>::max() - std::numeric_limits<std::uint32_t>::max() % bound;
  std::uint32_t value = 0;
  do {
    value = static_cast<std::uint32_t>(random());
  } while (value >= limit);
  return static_cast<Cell>(value % bound);
}

}  // namespace

std::uint32_t Game::ClockSeed() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return static_cast<std::uint32_t>(
      std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
}

// Level 1 gets the fixed opening, the others a random one. The generator is seeded afresh at
// every new game.
SheetRows Game::Opening(std::int32_t level) const {
  std::mt19937 random(TimeOfDaySeed());
  if (level < 2) {
    return {FixedOpening.begin(), FixedOpening.end()};
  }
  // Only the level items set Level, so it is at most 5; should it ever be more, the opening
  // is still one that a level defines.
  level = std::min(level, MaxLevel);
  SheetRows opening(static_cast<std::size_t>(OpeningRowCount(level)));
  for (SheetRow& row : opening) {
    for (Cell& cell : row) {
      cell = Draw(random, OpeningCellValues(level));
    }
  }
  return opening;
}

void Game::N2Click() {
  SheetRows opening = Opening(Level);
  SheetRows baseRoom = RoomForUndoBase(opening.size());
  StartNewGame(std::move(opening), std::move(baseRoom));
}

void Game::LevelItemClick(std::int32_t level) {
  assert(level >= MinLevel && level <= MaxLevel);
  SheetRows opening = Opening(level);
  SheetRows baseRoom = RoomForUndoBase(opening.size());
  Controls.CheckedLevelItem = level;
  Level = level;
  StartNewGame(std::move(opening), std::move(baseRoom));
}

void Game::StartNewGame(SheetRows opening, SheetRows baseRoom) {
  HintsGiven = 0;
  Controls.N7Enabled = true;
  Sheet = std::move(opening);
  LastRowFill = ColumnCount;
  Controls.Button221Enabled = true;
  Controls.UpDown1.Enabled = false;
  Controls.Label2 = "0";
  Controls.Label4 = "0";
  StartUndoBase(std::move(baseRoom));
  TopRow = 0;
  Live = true;
  TailRemoved = false;
  FirstChosen = false;
  Controls.Panel5.clear();
  Controls.Panel6Visible = false;
  ShowBoard();
}

void Game::SetUpPosition() {
  StartUndoBase(RoomForUndoBase(Sheet.size()));
  ShowBoard();
}

void Game::FormActivate() {
  Controls.BitBtn1Enabled = false;
  Level = 1;
  Applying = true;
  TailRemoved = false;
}

}  // namespace tsifrel
