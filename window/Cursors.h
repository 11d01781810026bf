#pragma once

#include <vector>

#include <QCursor>

namespace tsifrel {

// The program-wide hourglass for an operation that may take a while, from construction to
// destruction.
class Hourglass {
 public:
  Hourglass();
  ~Hourglass();
  Hourglass(const Hourglass&) = delete;
  Hourglass& operator=(const Hourglass&) = delete;
};

// The program-wide application-start cursor (an arrow with a small hourglass) while the shell
// opens something for the program.
class StartingCursor {
 public:
  StartingCursor();
  ~StartingCursor();
  StartingCursor(const StartingCursor&) = delete;
  StartingCursor& operator=(const StartingCursor&) = delete;
};

// Takes every program-wide cursor off while a message box or a dialog waits for the player,
// who should see the ordinary pointer there, and puts them back afterwards.
class CursorPause {
 public:
  CursorPause();
  ~CursorPause();
  CursorPause(const CursorPause&) = delete;
  CursorPause& operator=(const CursorPause&) = delete;

 private:
  std::vector<QCursor> Saved_;  // innermost first
};

}  // namespace tsifrel
