/*
 * Drives Qt's application-wide override-cursor stack: OverrideCursor pushes one entry for its
 * lifetime, and CursorPause empties the stack and refills it.
 */
#include "window/desktop/Cursors.h"

#include <ranges>

#include <QGuiApplication>

namespace tsifrel {

OverrideCursor::OverrideCursor(Qt::CursorShape shape) {
  QGuiApplication::setOverrideCursor(shape);
}

OverrideCursor::~OverrideCursor() {
  QGuiApplication::restoreOverrideCursor();
}

CursorPause::CursorPause() {
  while (const QCursor* cursor = QGuiApplication::overrideCursor()) {
    Saved_.push_back(*cursor);
    QGuiApplication::restoreOverrideCursor();
  }
}

CursorPause::~CursorPause() {
  // Saved_ holds the top of the stack first, so going in reverse pushes the outermost back first
  // and rebuilds the same order.
  for (const QCursor& cursor : std::views::reverse(Saved_)) {
    QGuiApplication::setOverrideCursor(cursor);
  }
}

}  // namespace tsifrel
