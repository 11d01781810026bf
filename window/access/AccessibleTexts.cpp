#include "window/access/AccessibleTexts.h"

#include <algorithm>

namespace tsifrel {

QString PlaceText(CellRef cell) {
  return QStringLiteral("строка %1, столбец %2").arg(cell.Row + 1).arg(cell.Col);
}

QString DigitAtText(Cell digit, CellRef cell) {
  return QStringLiteral("%1, %2").arg(digit).arg(PlaceText(cell));
}

QString CellText(const BoardCell& cell, int boardRow) {
  if (cell.Edge) {
    const QString way =
        boardRow == TopEdgeBoardRow ? QStringLiteral("выше") : QStringLiteral("ниже");
    if (cell.Look != CellLook::Digit) {
      return QStringLiteral("%1 нет цифр, столбец %2").arg(way).arg(cell.Sheet.Col);
    }
    return QStringLiteral("%1 %2, %3").arg(cell.Digit).arg(way, PlaceText(cell.Sheet));
  }
  switch (cell.Look) {
    case CellLook::Digit:
      return DigitAtText(cell.Digit, cell.Sheet);
    case CellLook::Struck:
      return QStringLiteral("зачёркнута, %1").arg(PlaceText(cell.Sheet));
    case CellLook::PastEnd:
    case CellLook::NoDigit:
      break;
  }
  return QStringLiteral("пусто, %1").arg(PlaceText(cell.Sheet));
}

QString PressedDigitText(const Game& game) {
  if (game.Controls.Panel5.empty()) {
    return QStringLiteral("Нажатая цифра: нет");
  }
  const QString digit = QString::fromStdString(game.Controls.Panel5);
  if (game.FirstChosen && game.FirstCell.Row >= 0 && game.FirstCell.Row <= game.LastRow()) {
    return QStringLiteral("Нажатая цифра: %1, %2").arg(digit, PlaceText(game.FirstCell));
  }
  return QStringLiteral("Нажатая цифра: %1").arg(digit);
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

QString PairsText(const Game& game) {
  return QStringLiteral("Кол-во пар: %1").arg(QString::fromStdString(game.Controls.Label2));
}

QString RowsText(const Game& game) {
  return QStringLiteral("Кол-во строк: %1").arg(QString::fromStdString(game.Controls.Label4));
}

}  // namespace tsifrel
