#pragma once

#include <QWidget>

#include "engine/Game.h"

namespace tsifrel {

// The window as assistive technology (a screen reader, over the desktop's accessibility bus)
// sees it. A cell button says its digit and its place in the sheet, read from the board model
// (BoardCells.h); Panel5 the pressed digit and its cell; a counter its caption with its value,
// and its caption label is not read a second time; UpDown1 is a scroll control whose value is
// how far down the sheet the view is; a panel without a name of its own is a filler, out of the
// reader's way. The "press" action of a button does what a mouse click on it does, on an active
// or inactive window alike, and UpDown1's increase and decrease actions what a click on its
// arrows does. While the window takes no input (a box of it is open, or a handler is running),
// every action on its controls is refused, as a click would be.

// What the window tells the accessibility layer about itself: the game it shows, whether the
// keyboard play is on and where its cursor stands, the button of each board cell, and whether
// it takes input now (no box of it is open and none of its handlers is running). The window
// implements it.
class BoardReading {
 public:
  virtual ~BoardReading() = default;
  virtual const Game& ShownGame() const = 0;
  virtual bool KeyboardPlay() const = 0;
  virtual CellRef KeyboardCursor() const = 0;
  // The button of board row 0 to 21 (BoardCells.h), column 1 to 9.
  virtual QWidget* ButtonOfCell(int boardRow, int col) const = 0;
  virtual bool TakesInput() const = 0;
};

struct AccessibleControls {
  const BoardReading* Reading = nullptr;
  QWidget* Board = nullptr;  // the panel that holds the cell buttons
  QWidget* PressedDigit = nullptr;
  QWidget* PairsCounter = nullptr;
  QWidget* PairsCaption = nullptr;
  QWidget* RowsCounter = nullptr;
  QWidget* RowsCaption = nullptr;
  QWidget* Scroll = nullptr;
};

// Installs the accessibility interfaces; every later call does nothing. The window calls it
// before it creates a control, so that no control is described the toolkit's way.
void InstallAccessibility();

// Makes the window's controls known to the accessibility layer, until ForgetControls.
void DescribeControls(const AccessibleControls& controls);
void ForgetControls(const BoardReading* reading);

// The line of news inside the board that holds the screen reader's attention while the board
// holds the keyboard focus (AccessibleNews.h); none when the board itself does, and none once the
// keyboard focus has left the board: then the object that holds the keyboard focus is the one
// that reports it.
void SetReaderFocus(const BoardReading* reading, QWidget* object);
QWidget* ReaderFocus(const BoardReading* reading);

}  // namespace tsifrel
