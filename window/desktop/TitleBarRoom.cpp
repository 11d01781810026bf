/*
 * Estimates a title bar's width from the bold title's advance plus six line heights of that font.
 */
#include "window/desktop/TitleBarRoom.h"

#include <QFontMetrics>

namespace tsifrel {

int TitleBarRoom(const QString& title, QFont titleFont) {
  constexpr int IconButtonsAndGapsInLetterHeights = 6;
  // titleFont is a copy, so making it bold leaves the caller's font as it was.
  titleFont.setBold(true);
  const QFontMetrics letters(titleFont);
  return letters.horizontalAdvance(title) + IconButtonsAndGapsInLetterHeights * letters.height();
}

}  // namespace tsifrel
