/*
 * Counts the pairs of the current sheet that TryPair accepts, trying every two nonzero cells once
 * with the Applying flag cleared and then restored. The search leaves FirstCell, SecondCell and
 * PairFound at the last pair it tried. ReplayUndo makes an undo by rebuilding: it goes back to the
 * base position, drops the last move and plays the remaining history again through ShowBoard and
 * TryPair. It then restores the move in hand, the counters and the spin control.
 */
#include "AllPairsSearch.h"

#include <cassert>
#include <string>

#include "GameInternals.h"

namespace tsifrel {

HintResult AllPairsSearch(Game& game) {
  HintResult result;
  const bool applying = game.Applying;
  game.Applying = false;
  const std::int32_t lastRow = game.LastRow();
  for (std::int32_t i = 0; i <= lastRow; ++i) {
    for (std::int32_t j = 1; j <= ColumnCount; ++j) {
      for (std::int32_t k = i; k <= lastRow; ++k) {
        // The second cell always comes after the first in reading order. For example (0,3) pairs
        // with (0,4) onward and then with every cell of the later rows, so each unordered pair is
        // tried once and never a cell with itself.
        for (std::int32_t l = k == i ? j + 1 : 1; l <= ColumnCount; ++l) {
          const CellRef first{.Row = i, .Col = j};
          const CellRef second{.Row = k, .Col = l};
          if (game.At(first) == 0 || game.At(second) == 0) {
            continue;
          }
          game.FirstCell = first;
          game.SecondCell = second;
          GameInternals::TryPair(game);
          if (game.PairFound) {
            ++result.Count;
            // Only the first accepted pair in reading order is kept.
            if (!result.First) {
              result.First = {first, second};
            }
          }
        }
      }
    }
  }
  game.Applying = applying;
  return result;
}

void RestoreBasePosition(Game& game) {
  game.Sheet = game.BasePosition.Rows;
  game.Controls.Label2 = std::to_string(game.BasePosition.PairsStruck);
  game.Controls.Label4 = std::to_string(game.BasePosition.RowsRemoved);
}

void ReplayUndo(Game& game) {
  assert(!game.History.empty());
  RestoreBasePosition(game);
  game.History.pop_back();
  // Live stays false while the history is replayed and is set back once the replay is done.
  game.Live = false;
  if (game.History.empty()) {
    game.Controls.BitBtn1Enabled = false;
  }
  // The replay plays its moves through the cells of the move in hand, which the direct undo
  // leaves as they are; they are put back afterwards.
  const CellRef firstCell = game.FirstCell;
  const CellRef secondCell = game.SecondCell;
  const bool pairFound = game.PairFound;
  for (const MoveRecord& move : game.History) {
    game.FirstCell = {.Row = move.FirstRow, .Col = move.FirstCol};
    game.SecondCell = {.Row = move.SecondRow, .Col = move.SecondCol};
    GameInternals::ShowBoard(game);
    GameInternals::TryPair(game);
    // Each recorded move must still be a pair when played from the base position.
    assert(game.PairFound);
  }
  game.FirstCell = firstCell;
  game.SecondCell = secondCell;
  game.PairFound = pairFound;
  game.Live = true;
  GameInternals::ShowBoard(game);
  SpinControl& spin = game.Controls.UpDown1;
  // Max is the top row that shows the last row in the bottom line of the view. It is negative when
  // all rows fit in the view, and the position is then left as it was.
  spin.Max = game.LastRow() - (ViewRowCount - 1);
  if (spin.Max >= 0) {
    spin.SetPosition(spin.Max - game.TopRow);
    // TopRow is taken back from the position the control holds, so the two agree.
    game.TopRow = spin.Max - spin.Position;
  }
  game.FirstChosen = false;
}

}  // namespace tsifrel
