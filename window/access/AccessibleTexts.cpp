#include "window/access/AccessibleTexts.h"

#include <algorithm>

#include "engine/NearestStanding.h"
#include "window/controls/CellButton.h"

namespace tsifrel {
namespace {

QString Place(std::int32_t sheetRow, int col) {
  return QStringLiteral("строка %1, столбец %2").arg(sheetRow + 1).arg(col);
}

bool InSheet(const Game& game, CellRef cell) {
  return cell.Row >= 0 && cell.Row <= game.LastRow() && cell.Col >= 1 && cell.Col <= ColumnCount;
}

}  // namespace

std::optional<CellRef> CellOfButton(const Game& game, int windowRow, int col) {
  const auto column = static_cast<std::size_t>(col - 1);
  if (windowRow == CellButton::TopEdgeRow) {
    if (game.TopRow < 1 || game.TopRow - 1 > game.LastRow()) {
      return std::nullopt;
    }
    const std::int32_t row = NearestStandingRows(game.Sheet, game.TopRow - 1, 0)[column];
    return row < 0 ? std::nullopt : std::optional<CellRef>(CellRef{row, col});
  }
  if (windowRow == CellButton::BottomEdgeRow) {
    const std::int32_t below = game.TopRow + ViewRowCount;
    if (below > game.LastRow()) {
      return std::nullopt;
    }
    const std::int32_t row = NearestStandingRows(game.Sheet, below, game.LastRow())[column];
    return row < 0 ? std::nullopt : std::optional<CellRef>(CellRef{row, col});
  }
  return CellRef{game.TopRow + windowRow - 1, col};
}

QString CellButtonName(const Game& game, int windowRow, int col, const QString& shown,
                       bool visible) {
  const bool edge = windowRow == CellButton::TopEdgeRow || windowRow == CellButton::BottomEdgeRow;
  if (edge) {
    const QString way =
        windowRow == CellButton::TopEdgeRow ? QStringLiteral("выше") : QStringLiteral("ниже");
    const std::optional<CellRef> cell = CellOfButton(game, windowRow, col);
    if (shown.isEmpty() || !cell) {
      return QStringLiteral("%1 нет цифр, столбец %2").arg(way).arg(col);
    }
    return QStringLiteral("%1 %2, %3").arg(shown, way, Place(cell->Row, col));
  }
  const std::int32_t sheetRow = game.TopRow + windowRow - 1;
  if (visible && !shown.isEmpty()) {
    return QStringLiteral("%1, %2").arg(shown, Place(sheetRow, col));
  }
  if (sheetRow <= game.LastRow() && !visible) {
    return QStringLiteral("зачёркнута, %1").arg(Place(sheetRow, col));
  }
  return QStringLiteral("пусто, %1").arg(Place(sheetRow, col));
}

bool IsPendingCell(const Game& game, int windowRow, int col) {
  if (!game.FirstChosen) {
    return false;
  }
  const std::optional<CellRef> cell = CellOfButton(game, windowRow, col);
  return cell && *cell == game.FirstCell;
}

QString PressedDigitName(const Game& game, const QString& caption) {
  if (caption.isEmpty()) {
    return QStringLiteral("Нажатая цифра: нет");
  }
  if (game.FirstChosen && InSheet(game, game.FirstCell)) {
    return QStringLiteral("Нажатая цифра: %1, %2")
        .arg(caption, Place(game.FirstCell.Row, game.FirstCell.Col));
  }
  return QStringLiteral("Нажатая цифра: %1").arg(caption);
}

QString RowsInViewText(const Game& game) {
  const std::int32_t rows = game.LastRow() + 1;
  if (rows == 0) {
    return QStringLiteral("Лист пуст");
  }
  const std::int32_t first = game.TopRow + 1;
  const std::int32_t last = std::min(game.TopRow + ViewRowCount, rows);
  return QStringLiteral("Видны строки %1–%2 из %3").arg(first).arg(last).arg(rows);
}

}  // namespace tsifrel
