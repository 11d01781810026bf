#include "GamePosition.h"

#include <cassert>
#include <utility>

#include "Game.h"

namespace tsifrel {

bool GameCanHold(const GamePosition& position) {
  return static_cast<std::int64_t>(position.LastRow) + 1 ==
             static_cast<std::int64_t>(position.Rows.size()) &&
         position.LastRowFill >= 1 && position.LastRowFill <= ColumnCount &&
         position.Level >= MinLevel && position.Level <= MaxLevel;
}

GamePosition Game::CurrentPosition() const {
  return {
      .PairsStruck = Controls.Label2,
      .RowsRemoved = Controls.Label4,
      .LastRow = LastRow(),
      .LastRowFill = LastRowFill,
      .Level = Level,
      .Rows = Sheet,
  };
}

GamePositionView Game::CurrentPositionView() const {
  return {Controls.Label2, Controls.Label4, LastRow(), LastRowFill, Level, Sheet};
}

// The position was read aside and only the BasePosition's room remains to be made; after that
// nothing allocates, so a load either completes or leaves the game as it was.
void Game::LoadPosition(GamePosition position) {
  assert(GameCanHold(position));
  SheetRows baseRoom = RoomForUndoBase(position.Rows.size());
  Controls.Label2 = std::move(position.PairsStruck);
  Controls.Label4 = std::move(position.RowsRemoved);
  LastRowFill = position.LastRowFill;
  Level = position.Level;
  Sheet = std::move(position.Rows);
  Controls.CheckedLevelItem = Level;
  Live = true;
  TopRow = EndOfSheetTopRow();
  Controls.Panel6Visible = false;
  StartUndoBase(std::move(baseRoom));
  ShowBoard();
  FirstChosen = false;
  Controls.Button221Enabled = true;
}

// Level stays as it was, in step with the marked level item.
void Game::EndGameAfterFailedCheck(const UiText& caption, const UiText& text) {
  Sheet.clear();
  LastRowFill = 0;
  Controls.Label2.clear();
  Controls.Label4.clear();
  Link_->Message(caption, text);
  Controls.Button221Enabled = false;
  Controls.BitBtn1Enabled = false;
  Controls.UpDown1.Enabled = false;
}

}  // namespace tsifrel
