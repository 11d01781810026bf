/*
 * Guards on Qt's application override-cursor stack: Hourglass and StartingCursor each push one
 * cursor for their lifetime, while CursorPause pops the whole stack and pushes it back when
 * destroyed.
 */
#include "window/Cursors.h"

#include <ranges>

#include <QGuiApplication>

namespace tsifrel {

Hourglass::Hourglass() {
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

Hourglass::~Hourglass() {
  QGuiApplication::restoreOverrideCursor();
}

StartingCursor::StartingCursor() {
  QGuiApplication::setOverrideCursor(Qt::BusyCursor);
}

StartingCursor::~StartingCursor() {
  QGuiApplication::restoreOverrideCursor();
}

CursorPause::CursorPause() {
  while (const QCursor* cursor = QGuiApplication::overrideCursor()) {
    Saved_.push_back(*cursor);
    QGuiApplication::restoreOverrideCursor();
  }
}

CursorPause::~CursorPause() {
  // Saved_ holds the top of the stack first, so pushing it in reverse rebuilds the stack in its
  // original order.
  for (const QCursor& cursor : std::views::reverse(Saved_)) {
    QGuiApplication::setOverrideCursor(cursor);
  }
}

}  // namespace tsifrel
