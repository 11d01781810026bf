/*
 * Builds the Russian phrases a screen reader speaks, each from the game's state, the captions of
 * its counters or a board cell, all through one translation context. Sheet rows are stored from 0
 * and spoken from 1, while columns are spoken as stored. PlaceText keeps that rule, and
 * DigitAtText, CellText, CursorText, PressedDigitText and StateText reuse it, so every place is
 * named the same way.
 */
#include "window/access/AccessibleTexts.h"

#include <algorithm>

#include <QCoreApplication>
#include <QStringList>

namespace tsifrel {
namespace {

// The texts of this file, under one context for the translators.
class Words {
  // The macro supplies the static tr() used throughout; the class has no other member.
  Q_DECLARE_TR_FUNCTIONS(AccessibleTexts)
};

// The cell's own word: its digit, "выбрана" added for the pending cell, or what it lacks.
QString CellWord(const Game& game, CellRef cell) {
  const Cell digit = game.At(cell);
  // A non-zero digit stands; it is marked as chosen only when a first cell is pending and is this
  // very cell.
  if (digit != 0) {
    return game.FirstChosen && game.FirstCell == cell ? Words::tr("%1 выбрана").arg(digit)
                                                      : QString::number(digit);
  }
  // Zero means no digit here: IsWritten tells a struck cell from one never written.
  return IsWritten(game, cell) ? Words::tr("зачёркнута") : Words::tr("пусто");
}

}  // namespace

QString PlaceText(CellRef cell) {
  // Row + 1 turns the stored row into the spoken one, so Row 11, Col 3 is spoken as row 12, column
  // 3.
  return Words::tr("строка %1, столбец %2").arg(cell.Row + 1).arg(cell.Col);
}

QString DigitAtText(Cell digit, CellRef cell) {
  return QStringLiteral("%1, %2").arg(digit).arg(PlaceText(cell));
}

QString CellText(const BoardCell& cell, int boardRow) {
  if (cell.Edge) {
    // Only TopEdgeBoardRow gets the word for above; any other edge row is told as below.
    const QString way = boardRow == TopEdgeBoardRow ? Words::tr("выше") : Words::tr("ниже");
    // An edge cell without a digit names only its column, not a row.
    if (cell.Look != CellLook::Digit) {
      return Words::tr("%1 нет цифр, столбец %2").arg(way).arg(cell.Sheet.Col);
    }
    return QStringLiteral("%1 %2, %3").arg(cell.Digit).arg(way, PlaceText(cell.Sheet));
  }
  switch (cell.Look) {
    case CellLook::Digit:
      return DigitAtText(cell.Digit, cell.Sheet);
    case CellLook::Struck:
      return Words::tr("зачёркнута, %1").arg(PlaceText(cell.Sheet));
    // Past the end and no digit both fall through to the empty-cell phrase after the switch, as
    // does any value outside the enum.
    case CellLook::PastEnd:
    case CellLook::NoDigit:
      break;
  }
  return Words::tr("пусто, %1").arg(PlaceText(cell.Sheet));
}

QString CursorText(const Game& game, CellRef cursor, CellRef before) {
  const QString word = CellWord(game, cursor);
  // The same cell as before means the cursor came from elsewhere, so the full place is told.
  const bool arrives = cursor == before;
  // The full place is also told when both row and column changed; otherwise only the coordinate
  // that changed is told. Example: moving from Row 4, Col 2 to Row 5, Col 2 gives the word and
  // "строка 6".
  if (arrives || (cursor.Row != before.Row && cursor.Col != before.Col)) {
    return QStringLiteral("%1, %2").arg(word, PlaceText(cursor));
  }
  if (cursor.Row != before.Row) {
    return Words::tr("%1, строка %2").arg(word).arg(cursor.Row + 1);
  }
  // The row is the same and the column differs, so only the column is told.
  return Words::tr("%1, столбец %2").arg(word).arg(cursor.Col);
}

QString EdgeText(CursorMove move) {
  switch (move) {
    case CursorMove::Up:
    case CursorMove::PageUp:
    case CursorMove::SheetStart:
      return Words::tr("Первая строка");
    case CursorMove::Down:
    case CursorMove::PageDown:
    case CursorMove::SheetEnd:
      return Words::tr("Последняя строка");
    case CursorMove::Left:
    case CursorMove::RowStart:
      return Words::tr("Начало строки");
    case CursorMove::Right:
    case CursorMove::RowEnd:
      return Words::tr("Конец строки");
  }
  // Reached only for a value outside the enum; the empty text says nothing.
  return {};
}

QString NoJumpText(DigitJump jump) {
  switch (jump) {
    case DigitJump::Next:
      return Words::tr("Дальше цифр нет");
    case DigitJump::Previous:
      return Words::tr("Раньше цифр нет");
    case DigitJump::Below:
      return Words::tr("Ниже цифр нет");
    case DigitJump::Above:
      return Words::tr("Выше цифр нет");
  }
  // Reached only for a value outside the enum; the empty text says nothing.
  return {};
}

QString RowText(const Game& game, std::int32_t row) {
  QStringList cells;
  // Columns run from 1 to ColumnCount. Unwritten cells are skipped, and written cells with digit 0
  // are struck and spoken as "х". A row with nothing written gives the caption with an empty list.
  for (int col = 1; col <= ColumnCount; ++col) {
    const CellRef cell{.Row = row, .Col = col};
    if (!IsWritten(game, cell)) {
      continue;
    }
    const Cell digit = game.At(cell);
    cells << (digit != 0 ? QString::number(digit) : Words::tr("х"));
  }
  return Words::tr("Строка %1: %2").arg(row + 1).arg(cells.join(QStringLiteral(", ")));
}

QString PressedDigitText(const Game& game) {
  // An empty Panel5 caption means no digit is pressed.
  if (game.Controls.Panel5.empty()) {
    return Words::tr("Нажатая цифра: нет");
  }
  const QString digit = QString::fromStdString(game.Controls.Panel5);
  // The place is added only when the pending cell's row lies within the sheet, 0 to LastRow;
  // otherwise the digit is told alone.
  if (game.FirstChosen && game.FirstCell.Row >= 0 && game.FirstCell.Row <= game.LastRow()) {
    return Words::tr("Нажатая цифра: %1, %2").arg(digit, PlaceText(game.FirstCell));
  }
  return Words::tr("Нажатая цифра: %1").arg(digit);
}

QString RowsInViewText(const Game& game) {
  // LastRow is -1 for an empty sheet, which gives zero rows.
  const std::int32_t rows = game.LastRow() + 1;
  if (rows == 0) {
    return Words::tr("Лист пуст");
  }
  const std::int32_t first = game.TopRow + 1;
  // The last row in view is clipped to the row count, so a view that reaches past the sheet's end
  // stops at its last row; both ends are spoken from 1.
  const std::int32_t last = std::min(game.TopRow + ViewRowCount, rows);
  return Words::tr("Видны строки %1–%2 из %3").arg(first).arg(last).arg(rows);
}

QString PairsText(const Game& game) {
  // The counters come from the label captions, so they say exactly what the window shows.
  return Words::tr("Кол-во пар: %1").arg(QString::fromStdString(game.Controls.Label2));
}

QString RowsText(const Game& game) {
  return Words::tr("Кол-во строк: %1").arg(QString::fromStdString(game.Controls.Label4));
}

QString CountersText(const Game& game) {
  return Words::tr("Пар: %1, строк: %2")
      .arg(QString::fromStdString(game.Controls.Label2),
           QString::fromStdString(game.Controls.Label4));
}

QString StateText(const Game& game) {
  // Without a game in progress only that is told.
  if (!game.GameInProgress()) {
    return Words::tr("Игра не идёт");
  }
  QStringList parts;
  // Here the pending cell's row is checked against LastRow only.
  if (game.FirstChosen && game.FirstCell.Row <= game.LastRow()) {
    parts << Words::tr("Выбрана %1").arg(DigitAtText(game.At(game.FirstCell), game.FirstCell));
  } else {
    parts << Words::tr("Ничего не выбрано");
  }
  parts << CountersText(game);
  parts << Words::tr("Подсказок осталось: %1").arg(game.HintsLeft());
  parts << RowsInViewText(game);
  return parts.join(QStringLiteral(". "));
}

QString FailedPairText(Cell first, Cell second, PairFault fault) {
  // Any fault other than NotNeighbours gets the phrase for digits that are neither equal nor
  // summing to 10.
  if (fault == PairFault::NotNeighbours) {
    return Words::tr("%1 и %2 не соседи. Выбрана %2").arg(first).arg(second);
  }
  return Words::tr("%1 и %2 не равны и не дают 10. Выбрана %2").arg(first).arg(second);
}

QString RemovedRowsText(const MoveRecord& move) {
  const std::int32_t first = move.FirstRow + 1;
  const std::int32_t second = move.SecondRow + 1;
  // Two rows are told only when both were removed and they differ, in rising order: FirstRow 4 and
  // SecondRow 2 give "Убраны строки 3 и 5". When both flags name the same row, the next branch
  // tells it once.
  if (move.FirstRowRemoved && move.SecondRowRemoved && first != second) {
    const auto [upper, lower] = std::minmax(first, second);
    return Words::tr("Убраны строки %1 и %2").arg(upper).arg(lower);
  }
  if (move.FirstRowRemoved) {
    return Words::tr("Убрана строка %1").arg(first);
  }
  if (move.SecondRowRemoved) {
    return Words::tr("Убрана строка %1").arg(second);
  }
  return {};
}

}  // namespace tsifrel
