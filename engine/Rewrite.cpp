#include <cassert>
#include <cstdint>
#include <utility>

#include "Game.h"

namespace tsifrel {
namespace {

// The refusal at the sheet's cap, in the translators' context "Rewrite".
constexpr const char* FullSheetCaption = QT_TRANSLATE_NOOP("Rewrite", "Внимание!");
constexpr const char* FullSheetText =
    QT_TRANSLATE_NOOP("Rewrite", "Лист заполнен до предела: переписать цифры нельзя.");

// Writes the first `digits` digits of the cells, in reading order, to the cells from `to` on,
// all of which lie after those digits. Each cell read is written at `to`, which moves on only
// past a digit, so a struck cell is written over by the next cell read; the copy stops at its
// last digit.
void CopyStandingDigits(Cell* cells, std::int64_t to, std::int64_t digits) {
  const std::int64_t end = to + digits;
  for (const Cell* from = cells; to < end; ++from) {
    const Cell cell = *from;
    cells[to] = cell;
    to += cell != 0 ? 1 : 0;
  }
}

}  // namespace

// Every standing digit written once more, in reading order, behind the last written cell: from
// the cell after LastRowFill in the last row, or in a fresh row when a move removed the last
// row. The copy reads only cells before the first one it writes, so none of the digits it
// writes is read again. The rows it needs are made at once, as struck cells, and the digits
// then copied in one pass; the refusal at the cap comes before anything changes.
void Game::Button221Enter() {
  assert(LastRow() >= 0);
  const std::int32_t fill = LastRowFill;
  const bool appendsFreshRow = TailRemoved && LastRowFill != ColumnCount;
  const std::int64_t rowsBefore =
      static_cast<std::int64_t>(Sheet.size()) + (appendsFreshRow ? 1 : 0);
  // The first cell written: after LastRowFill in the last row, which is the fresh row if any.
  const std::int64_t writeFrom = (rowsBefore - 1) * ColumnCount + fill;
  // A fresh row holds no digit, so the copy then reads the old last row in full.
  const std::int64_t readTo =
      appendsFreshRow ? static_cast<std::int64_t>(Sheet.size()) * ColumnCount : writeFrom;
  const std::int64_t digits = CountStandingCells(CellsOf(Sheet), readTo);
  const std::int64_t rowsAfter = rowsBefore + (fill + digits - 1) / ColumnCount;

  if (rowsAfter > MaxRows) {
    Link_->Message({"Rewrite", FullSheetCaption, {}}, {"Rewrite", FullSheetText, {}});
    return;
  }

  // All the rewrite allocates comes first, and reserve keeps the sheet as it was when it fails.
  // Storage that is already large enough is reused rather than replaced.
  Sheet.reserve(static_cast<std::size_t>(rowsAfter));
  SheetRows baseRoom = RoomForUndoBase(static_cast<std::size_t>(rowsAfter));

  if (appendsFreshRow) {
    TailRemoved = false;
  }
  // The rows written to, the fresh row among them, start as struck cells.
  Sheet.resize(static_cast<std::size_t>(rowsAfter));
  CopyStandingDigits(CellsOf(Sheet), writeFrom, digits);
  LastRowFill = static_cast<std::int32_t>((fill + digits - 1) % ColumnCount) + 1;

  TopRow = EndOfSheetTopRow();
  StartUndoBase(std::move(baseRoom));
  ShowBoard();
  FirstChosen = false;
  Controls.Panel5.clear();
}

}  // namespace tsifrel
