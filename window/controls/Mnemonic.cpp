/*
 * Copies the caption, dropping each '&' but keeping the character after it, so "&&" yields one
 * '&'.
 */
#include "window/controls/Mnemonic.h"

namespace tsifrel {

QString WithoutMnemonic(const QString& caption) {
  QString shown;
  shown.reserve(caption.size());
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == QLatin1Char('&')) {
      ++i;
      if (i == caption.size()) {
        break;
      }
    }
    shown += caption[i];
  }
  return shown;
}

}  // namespace tsifrel
