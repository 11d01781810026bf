#pragma once

#include <QString>

#include "engine/BoardCells.h"
#include "engine/BoardCursor.h"
#include "engine/Game.h"
#include "engine/PairRule.h"

namespace tsifrel {

// What a screen reader says, worked out from the game and its board model. Rows are counted
// from 1 and columns 1 to 9, as the hint message counts them, so that the player can find the
// cells the hint names. Each text is a whole phrase, short enough to be heard at the pace of play.

// ---- The cells ----

// "строка 12, столбец 3"
QString PlaceText(CellRef cell);

// A cell button of the board: its digit and its place ("7, строка 12, столбец 3"); a struck cell
// or a cell never written in words; an edge cell looks up or down ("7 выше, строка 3, столбец 3").
QString CellText(const BoardCell& cell, int boardRow);

// A sheet cell and its digit, wherever it is: "7, строка 12, столбец 3".
QString DigitAtText(Cell digit, CellRef cell);

// The keyboard cursor's cell as the cursor comes to it: its digit ("7", "7 выбрана" for the
// pending cell), "зачёркнута" or "пусто", with its row and column where they differ from
// `before`'s; with both when `before` is the cell itself (the cursor arrives from elsewhere).
QString CursorText(const Game& game, CellRef cursor, CellRef before);

// The word for a cursor move that the sheet's edge stopped: "первая строка", "конец строки".
QString EdgeText(CursorMove move);

// That no standing digit stands the way of the jump: "Дальше цифр нет", "Ниже цифр нет".
QString NoJumpText(DigitJump jump);

// The cursor's whole row in one phrase: "Строка 3: 1, 2, х, 4", struck cells as "х", and the
// cells never written left out.
QString RowText(const Game& game, std::int32_t row);

// ---- The state ----

// Panel5: the pressed digit and its cell, or that none is chosen.
QString PressedDigitText(const Game& game);

// The rows in view ("Видны строки 5–24 из 40"), or that the sheet is empty.
QString RowsInViewText(const Game& game);

// A counter with its caption: "Кол-во пар: 3", "Кол-во строк: 1".
QString PairsText(const Game& game);
QString RowsText(const Game& game);

// Both counters as the news tell them: "Пар: 3, строк: 1".
QString CountersText(const Game& game);

// The state in a few words, for the key that asks for it: the chosen digit, the counters, the
// hints left and the rows in view; or that no game is on.
QString StateText(const Game& game);

// ---- What a move did ----

// Why the two cells did not pair, and the second chosen instead: "3 и 5 не равны и не дают 10.
// Выбрана 5".
QString FailedPairText(Cell first, Cell second, PairFault fault);

// The rows a strike removed, in the sheet's numbering before the strike: "Убрана строка 3",
// "Убраны строки 3 и 4"; empty when it removed none.
QString RemovedRowsText(const MoveRecord& move);

}  // namespace tsifrel
