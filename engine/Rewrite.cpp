#include <cassert>
#include <cstdint>
#include <utility>

#include "Game.h"

namespace tsifrel {
namespace {

constexpr std::string_view FullSheetCaption = "Внимание!";
constexpr std::string_view FullSheetText = "Лист заполнен до предела: переписать цифры нельзя.";

// The cells the rewrite copies: rows 0 to endRow, and in endRow only columns 1 to endFill.
std::int64_t CountStanding(const SheetRows& sheet, std::int32_t endRow, std::int32_t endFill) {
  std::int64_t count = 0;
  for (std::int32_t row = 0; row <= endRow; ++row) {
    const int columns = row == endRow ? endFill : ColumnCount;
    for (int col = 0; col < columns; ++col) {
      count += sheet[row][col] != 0 ? 1 : 0;
    }
  }
  return count;
}

}  // namespace

void Game::Button221Enter() {
  assert(LastRow() >= 0);
  const std::int32_t fill = LastRowFill;
  const bool appendsFreshRow = TailRemoved && LastRowFill != ColumnCount;

  // Refuse a rewrite that would pass the cap before anything changes.
  // A fresh row holds no digit, so the copy then reads the old last row in full.
  const std::int64_t digits = CountStanding(Sheet, LastRow(), appendsFreshRow ? ColumnCount : fill);
  const std::int64_t rowsAfter = static_cast<std::int64_t>(Sheet.size()) +
                                 (appendsFreshRow ? 1 : 0) + (fill + digits - 1) / ColumnCount;
  if (rowsAfter > MaxRows) {
    Link_->Message(FullSheetCaption, FullSheetText);
    return;
  }

  // All the rewrite allocates comes first, and reserve keeps the sheet as it was when it fails.
  // Storage that is already large enough is reused rather than replaced.
  Sheet.reserve(static_cast<std::size_t>(rowsAfter));
  SheetRows baseRoom = RoomForBasePosition(static_cast<std::size_t>(rowsAfter));

  if (appendsFreshRow) {
    AppendRow();
    TailRemoved = false;
  }
  const std::int32_t endRow = LastRow();
  for (std::int32_t row = 0; row <= endRow; ++row) {
    const int columns = row == endRow ? fill : ColumnCount;
    for (int col = 0; col < columns; ++col) {
      const Cell digit = Sheet[row][col];
      if (digit == 0) {
        continue;
      }
      ++LastRowFill;
      if (LastRowFill == ColumnCount + 1) {
        LastRowFill = 1;
        AppendRow();
      }
      Sheet.back()[LastRowFill - 1] = digit;
    }
  }

  TopRow = EndOfSheetTopRow();
  StartUndoBase(std::move(baseRoom));
  ShowBoard();
  FirstChosen = false;
  Controls.Panel5.clear();
}

}  // namespace tsifrel
