#include "window/desktop/Translation.h"

#include <clocale>

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace tsifrel {

bool InstallQtRussian(QCoreApplication& application) {
  QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
  auto* translator = new QTranslator(&application);
  const bool loaded = translator->load(QStringLiteral("qtbase_ru"),
                                       QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  if (loaded) {
    QCoreApplication::installTranslator(translator);
  }
  return loaded;
}

RussianSystemLocale::RussianSystemLocale() {
  if (qEnvironmentVariableIsSet("LC_ALL")) {
    SavedLcAll_ = qgetenv("LC_ALL");
  }
  qputenv("LC_ALL", "ru_RU.UTF-8");
}

RussianSystemLocale::~RussianSystemLocale() {
  if (SavedLcAll_) {
    qputenv("LC_ALL", *SavedLcAll_);
  } else {
    qunsetenv("LC_ALL");
  }
  std::setlocale(LC_ALL, "");
}

}  // namespace tsifrel
