#pragma once

#include <optional>

#include <QByteArray>
#include <QString>
#include <QStringList>

class QCoreApplication;

namespace tsifrel {

// The desktop's locale settings that choose a program's language.
struct LocaleEnvironment {
  QString Language;    // LANGUAGE: languages in order of preference, separated by ':'
  QString LcAll;       // LC_ALL
  QString LcMessages;  // LC_MESSAGES
  QString Lang;        // LANG

  // As this process's environment has them.
  static LocaleEnvironment FromProcess();
};

// The names of the translations built into the program ("en" for tsifrel_en.qm).
QStringList BuiltInTranslations();

// The language the program speaks, chosen as the desktop's own programs choose theirs: the first
// of the languages in LANGUAGE (or else the locale of LC_ALL, LC_MESSAGES or LANG, the first one
// set) that is Russian, the language of the program's own texts, or has one of `translations`
// ("pt_BR" before "pt"). A C or POSIX locale (C.UTF-8 among them) asks for the program's own
// texts whatever LANGUAGE says, as the C library's translations do. The translation's name, or
// an empty one for Russian, also where nothing matches. Reads no QLocale, so that it may run
// before the application object exists (Qt reads the system locale once, at its first use).
QString ChooseLanguage(const LocaleEnvironment& environment, const QStringList& translations);

// Makes `language` (a name from BuiltInTranslations, or empty for Russian) the program's: its
// translation, and Qt's own texts in the same language (Qt's Russian translation for Russian; Qt's
// texts are English without one). Replaces what an earlier call installed. Under Russian the
// application's default locale is Russian too, so that the whole program speaks one language.
void UseLanguage(QCoreApplication& application, const QString& language);

// The language the program speaks now: the name of its installed translation, "ru" without one.
QString ProgramLanguage();

// A resource in the program's language: "name_<language>.ext" beside `path` where there is one
// for the language ProgramLanguage gives (or its language alone, "pt" for "pt_BR"), else `path`.
QString ResourceInProgramLanguage(const QString& path);

// Qt formats sizes and dates in its own dialogs with the system locale, which it reads from the
// environment once, while the application object is built. Alive around that moment, this
// makes that locale Russian whatever the environment says: it sets LC_ALL and LANGUAGE meanwhile
// and, when it goes, gives back the environment and the C library's locale, so that nothing
// else, and no program started from the game, sees the change.
class RussianSystemLocale {
 public:
  RussianSystemLocale();
  ~RussianSystemLocale();
  RussianSystemLocale(const RussianSystemLocale&) = delete;
  RussianSystemLocale& operator=(const RussianSystemLocale&) = delete;

 private:
  std::optional<QByteArray> SavedLcAll_;
  std::optional<QByteArray> SavedLanguage_;
};

}  // namespace tsifrel
