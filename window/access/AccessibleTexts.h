#pragma once

#include <QString>

#include "engine/BoardCells.h"
#include "engine/Game.h"

namespace tsifrel {

// What a screen reader says, worked out from the game and its board model. Rows are counted
// from 1 and columns 1 to 9, as the hint message counts them, so that the player can find the
// cells the hint names.

// "строка 12, столбец 3"
QString PlaceText(CellRef cell);

// A cell of the board: its digit and its place ("7, строка 12, столбец 3"); a struck cell or a
// cell past the end of the sheet in words; an edge cell looks up or down ("7 выше, строка 3,
// столбец 3").
QString CellText(const BoardCell& cell, int boardRow);

// A sheet cell and its digit, wherever it is: "7, строка 12, столбец 3".
QString DigitAtText(Cell digit, CellRef cell);

// Panel5: the pressed digit and its cell, or that none is chosen.
QString PressedDigitText(const Game& game);

// The rows in view ("Видны строки 5–24 из 40"), or that the sheet is empty.
QString RowsInViewText(const Game& game);

// A counter with its caption: "Кол-во пар: 3", "Кол-во строк: 1".
QString PairsText(const Game& game);
QString RowsText(const Game& game);

}  // namespace tsifrel
