/*
 * Installs Qt's own qtbase_ru translation from Qt's translations folder.
 */
#include "window/Translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace tsifrel {

bool InstallQtRussian(QCoreApplication& application) {
  // Parented to the application, the translator is freed with it, even when loading fails and it
  // is never installed.
  auto* translator = new QTranslator(&application);
  const bool loaded = translator->load(QStringLiteral("qtbase_ru"),
                                       QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  if (loaded) {
    QCoreApplication::installTranslator(translator);
  }
  return loaded;
}

}  // namespace tsifrel
