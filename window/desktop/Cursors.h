#pragma once

#include <vector>

#include <QCursor>

namespace tsifrel {

// A program-wide cursor from construction to destruction: the hourglass for an operation that
// may take a while, the application-start cursor while the shell opens something.
class OverrideCursor {
 public:
  explicit OverrideCursor(Qt::CursorShape shape);
  ~OverrideCursor();
  OverrideCursor(const OverrideCursor&) = delete;
  OverrideCursor& operator=(const OverrideCursor&) = delete;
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
