/*
 * Copies every standing digit of the sheet, in reading order, into the cells behind the last
 * written one, one cell at a time, then resets the view and the undo; a test oracle for the
 * rewrite.
 */
#include "LiteralRewrite.h"

#include <algorithm>
#include <cassert>

#include "GameInternals.h"

namespace tsifrel {

void LiteralRewrite(Game& game) {
  // The old fill and the end row are fixed before any write, so digits copied during the loop are
  // never read again.
  const std::int32_t fill = game.LastRowFill;
  if (game.TailRemoved && game.LastRowFill != ColumnCount) {
    GameInternals::AppendRow(game);
    game.TailRemoved = false;
  }
  const std::int32_t endRow = game.LastRow();
  for (std::int32_t row = 0; row <= endRow; ++row) {
    for (std::int32_t col = 1; col <= (row == endRow ? fill : ColumnCount); ++col) {
      const Cell digit = game.At({.Row = row, .Col = col});
      if (digit == 0) {
        continue;
      }
      ++game.LastRowFill;
      if (game.LastRowFill == ColumnCount + 1) {
        game.LastRowFill = 1;
        GameInternals::AppendRow(game);
      }
      game.At({.Row = game.LastRow(), .Col = game.LastRowFill}) = digit;
    }
  }
  assert(game.LastRow() < MaxRows);
  game.TopRow = std::max(game.LastRow() - (ViewRowCount - 1), 0);
  game.StartUndoBase(game.RoomForUndoBase(game.Sheet.size()));
  GameInternals::ShowBoard(game);
  game.FirstChosen = false;
  game.Controls.Panel5.clear();
}

}  // namespace tsifrel
