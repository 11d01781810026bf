/*
 * Looks the source up in Qt's installed translators under its context, then fills in its
 * arguments.
 */
#include "window/desktop/EngineTexts.h"

#include <QCoreApplication>

namespace tsifrel {

QString Translated(const UiText& text) {
  const QString translated = QCoreApplication::translate(text.Context, text.Source);
  return QString::fromStdString(WithArguments(translated.toStdString(), text.Arguments));
}

}  // namespace tsifrel
