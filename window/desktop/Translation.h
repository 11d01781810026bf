#pragma once

#include <optional>

#include <QByteArray>

class QCoreApplication;

namespace tsifrel {

// Loads Qt's own Russian translation of its standard buttons and dialogs (Да, Нет, Отмена,
// the file dialogs) into the application and makes Russian the default locale, so that the
// whole program speaks one language. The translator lives as long as the application.
// Returns whether the translation was found.
bool InstallQtRussian(QCoreApplication& application);

// Qt formats sizes and dates in its own dialogs with the system locale, which it reads from the
// environment once, while the application object is built. Alive around that moment, this
// makes that locale Russian whatever the environment says: it sets LC_ALL meanwhile and, when
// it goes, gives back the environment and the C library's locale, so that nothing else, and no
// program started from the game, sees the change.
class RussianSystemLocale {
 public:
  RussianSystemLocale();
  ~RussianSystemLocale();
  RussianSystemLocale(const RussianSystemLocale&) = delete;
  RussianSystemLocale& operator=(const RussianSystemLocale&) = delete;

 private:
  std::optional<QByteArray> SavedLcAll_;
};

}  // namespace tsifrel
