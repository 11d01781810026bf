#pragma once

#include <optional>

#include <QString>

#include "engine/Game.h"

namespace tsifrel {

// What a screen reader says for the board's controls, worked out from the game as it stands.
// Rows are counted from 1 and columns 1 to 9, as the hint message counts them, so that the
// player can find the cells the hint names.

// The sheet cell a cell button stands for: for a grid button (window row 1 to 20) the sheet row
// shown there, whether or not the sheet reaches it; for an edge button (row 0 above the view,
// row 21 below it) the nearest standing cell of its column outside the view, none when the
// column has none there.
std::optional<CellRef> CellOfButton(const Game& game, int windowRow, int col);

// A cell button: its digit and its place ("7, строка 12, столбец 3"), a struck cell or a row
// past the end of the sheet in words; an edge button looks up or down ("7 выше, строка 3,
// столбец 3"). `shown` is the digit the button shows, empty when it shows none, and `visible`
// whether the grid button is shown at all.
QString CellButtonName(const Game& game, int windowRow, int col, const QString& shown,
                       bool visible);

// Whether the button's cell is the pending first cell of a move.
bool IsPendingCell(const Game& game, int windowRow, int col);

// Panel5: the pressed digit and its cell, or that none is chosen.
QString PressedDigitName(const Game& game, const QString& caption);

// UpDown1: the rows in view ("Видны строки 5–24 из 40").
QString RowsInViewText(const Game& game);

}  // namespace tsifrel
