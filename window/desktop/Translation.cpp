#include "window/desktop/Translation.h"

#include <clocale>
#include <memory>
#include <utility>

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace tsifrel {
namespace {

// Where the build puts the program's translations, "tsifrel_<name>.qm" each, and their names
// (the build's TSIFREL_TRANSLATIONS, separated by commas). They are known without a look into the
// resources: that would read the system locale, which must wait for the application object.
constexpr char TranslationsFolder[] = ":/i18n";
constexpr char TranslationNames[] = TSIFREL_TRANSLATIONS;
constexpr char TranslationPrefix[] = "tsifrel_";
// The names of the installed translators among the application's children.
constexpr char ProgramTranslator[] = "tsifrel-translation";
constexpr char QtTranslator[] = "tsifrel-qt-translation";

// A locale name without its character set and modifier, "_" between its parts: "en_US" for
// "en_US.UTF-8@euro" or "en-US".
QString WithoutCodeset(const QString& name) {
  return name.section(QLatin1Char('.'), 0, 0)
      .section(QLatin1Char('@'), 0, 0)
      .replace(QLatin1Char('-'), QLatin1Char('_'));
}

// The language of a locale name alone: "pt" for "pt_BR".
QString LanguageOf(const QString& name) {
  return name.section(QLatin1Char('_'), 0, 0);
}

bool IsRussian(const QString& locale) {
  return LanguageOf(WithoutCodeset(locale)) == QLatin1String("ru");
}

bool IsCLocale(const QString& name) {
  const QString bare = WithoutCodeset(name);
  return bare.isEmpty() || bare == QLatin1String("C") || bare == QLatin1String("POSIX");
}

// The translation of `language` among `translations`, most specific first: "pt_BR", then "pt".
std::optional<QString> TranslationFor(const QString& language, const QStringList& translations) {
  const QString name = WithoutCodeset(language);
  for (const QString& candidate : {name, LanguageOf(name)}) {
    if (translations.contains(candidate)) {
      return candidate;
    }
  }
  return std::nullopt;
}

// Installs the translation `file` from `folder` as the application's child named `name`, in place
// of the one installed under that name before; with no file, or one that does not load, only the
// earlier one goes. A translator uninstalls itself when it is destroyed.
void ReplaceTranslator(QCoreApplication& application, const char* name, const QString& file,
                       const QString& folder) {
  const std::unique_ptr<QTranslator> earlier(
      application.findChild<QTranslator*>(QLatin1String(name), Qt::FindDirectChildrenOnly));
  auto translator = std::make_unique<QTranslator>();
  translator->setObjectName(QLatin1String(name));
  if (file.isEmpty() || !translator->load(file, folder)) {
    return;
  }
  translator->setParent(&application);
  QCoreApplication::installTranslator(translator.release());
}

}  // namespace

LocaleEnvironment LocaleEnvironment::FromProcess() {
  return {qEnvironmentVariable("LANGUAGE"), qEnvironmentVariable("LC_ALL"),
          qEnvironmentVariable("LC_MESSAGES"), qEnvironmentVariable("LANG")};
}

QStringList BuiltInTranslations() {
  return QString::fromLatin1(TranslationNames).split(QLatin1Char(','), Qt::SkipEmptyParts);
}

QString ChooseLanguage(const LocaleEnvironment& environment, const QStringList& translations) {
  const QString messages = !environment.LcAll.isEmpty()        ? environment.LcAll
                           : !environment.LcMessages.isEmpty() ? environment.LcMessages
                                                               : environment.Lang;
  if (IsCLocale(messages)) {
    return {};
  }
  const QStringList preferred =
      environment.Language.isEmpty()
          ? QStringList{messages}
          : environment.Language.split(QLatin1Char(':'), Qt::SkipEmptyParts);
  for (const QString& language : preferred) {
    if (IsRussian(language)) {
      return {};
    }
    if (const auto translation = TranslationFor(language, translations)) {
      return *translation;
    }
  }
  return {};
}

void UseLanguage(QCoreApplication& application, const QString& language) {
  const QString qtTranslations = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (language.isEmpty()) {
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    ReplaceTranslator(application, ProgramTranslator, {}, {});
    ReplaceTranslator(application, QtTranslator, QStringLiteral("qtbase_ru"), qtTranslations);
    return;
  }
  QLocale::setDefault(QLocale::system());
  ReplaceTranslator(application, ProgramTranslator, QLatin1String(TranslationPrefix) + language,
                    QLatin1String(TranslationsFolder));
  ReplaceTranslator(application, QtTranslator, QStringLiteral("qtbase_") + language,
                    qtTranslations);
}

QString ProgramLanguage() {
  const QCoreApplication* application = QCoreApplication::instance();
  const auto* translator = application == nullptr
                               ? nullptr
                               : application->findChild<QTranslator*>(
                                     QLatin1String(ProgramTranslator), Qt::FindDirectChildrenOnly);
  return translator == nullptr ? QStringLiteral("ru") : translator->language();
}

QString ResourceInProgramLanguage(const QString& path) {
  const QFileInfo resource(path);
  const QString language = WithoutCodeset(ProgramLanguage());
  for (const QString& candidate : {language, LanguageOf(language)}) {
    const QString translated = resource.path() + QLatin1Char('/') + resource.completeBaseName() +
                               QLatin1Char('_') + candidate + QLatin1Char('.') + resource.suffix();
    if (QFileInfo::exists(translated)) {
      return translated;
    }
  }
  return path;
}

RussianSystemLocale::RussianSystemLocale() {
  if (qEnvironmentVariableIsSet("LC_ALL")) {
    SavedLcAll_ = qgetenv("LC_ALL");
  }
  if (qEnvironmentVariableIsSet("LANGUAGE")) {
    SavedLanguage_ = qgetenv("LANGUAGE");
  }
  qputenv("LC_ALL", "ru_RU.UTF-8");
  // Qt's system locale takes the first language of LANGUAGE over LC_ALL's.
  qunsetenv("LANGUAGE");
}

RussianSystemLocale::~RussianSystemLocale() {
  for (const auto& [name, saved] :
       {std::pair{"LC_ALL", &SavedLcAll_}, std::pair{"LANGUAGE", &SavedLanguage_}}) {
    if (*saved) {
      qputenv(name, **saved);
    } else {
      qunsetenv(name);
    }
  }
  std::setlocale(LC_ALL, "");
}

}  // namespace tsifrel
