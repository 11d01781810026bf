// The program's language: the one the desktop's settings choose, the program's and Qt's texts
// and the help page in it, and saved games that are the same file in every language.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "WindowTestKit.h"
#include "savegame/SaveCodec.h"
#include "window/desktop/Translation.h"

namespace tsifrel::test {
namespace {

// Returns an empty array when the file can't be opened, so at the caller a missing file reads the
// same as an empty one.
QByteArray ContentsOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The language a test asks for, and the program's own Russian again when the test ends.
class SpokenLanguage {
 public:
  // An empty language is what the destructor passes to bring back the program's own Russian, and
  // the save test passes it too for its Russian half.
  explicit SpokenLanguage(const QString& language) {
    UseLanguage(*QCoreApplication::instance(), language);
  }
  // Restores Russian even when a QCOMPARE leaves the test early, so that later tests start from
  // the Russian that RussianByDefault expects.
  ~SpokenLanguage() { UseLanguage(*QCoreApplication::instance(), {}); }
  // Not copyable, so each object sets the language once and restores it once.
  SpokenLanguage(const SpokenLanguage&) = delete;
  SpokenLanguage& operator=(const SpokenLanguage&) = delete;
};

}  // namespace

class LanguageTest : public QObject {
  Q_OBJECT

 private slots:
  // The first four columns stand for LANGUAGE, LC_ALL, LC_MESSAGES and LANG, in the order
  // ChooseLanguage takes them. translations lists the languages built in, and an empty chosen
  // means the program's own Russian.
  void ChosenAsTheDesktopChooses_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("lcAll");
    QTest::addColumn<QString>("lcMessages");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QStringList>("translations");
    QTest::addColumn<QString>("chosen");
    const QStringList english{"en"};
    const auto row = [](const char* tag, const char* language, const char* lcAll,
                        const char* lcMessages, const char* lang, const QStringList& translations,
                        const char* chosen) {
      QTest::newRow(tag) << language << lcAll << lcMessages << lang << translations << chosen;
    };
    row("English", "", "", "", "en_US.UTF-8", english, "en");
    row("English, also in LANGUAGE", "en", "", "", "en_US.UTF-8", english, "en");
    row("British English", "", "", "", "en_GB.UTF-8", english, "en");
    row("Russian", "", "", "", "ru_RU.UTF-8", english, "");
    row("Russian of Ukraine", "", "", "", "ru_UA.UTF-8", english, "");
    row("C", "", "", "", "C", english, "");
    row("C.UTF-8", "", "", "", "C.UTF-8", english, "");
    row("POSIX", "", "", "", "POSIX", english, "");
    row("nothing set", "", "", "", "", english, "");
    // A C or POSIX locale in force makes LANGUAGE count for nothing, so "en" here still yields the
    // empty choice.
    row("a C locale passes LANGUAGE over", "en", "", "", "C.UTF-8", english, "");
    row("LC_ALL's C over LANG", "", "C", "", "en_US.UTF-8", english, "");
    row("LC_ALL over LANG", "", "en_US.UTF-8", "", "ru_RU.UTF-8", english, "en");
    row("LC_MESSAGES over LANG", "", "", "en_US.UTF-8", "ru_RU.UTF-8", english, "en");
    row("LC_ALL over LC_MESSAGES", "", "ru_RU.UTF-8", "en_US.UTF-8", "", english, "");
    row("LANGUAGE over LC_ALL", "en", "ru_RU.UTF-8", "", "", english, "en");
    // LANGUAGE is a colon-separated list read from the left: "ru" comes first and is the program's
    // own language, so "en" is never reached although it is built in.
    row("LANGUAGE's first language", "ru:en", "", "", "en_US.UTF-8", english, "");
    // "de" has no translation, so the walk goes on to "en".
    row("LANGUAGE's next with a translation", "de:en", "", "", "de_DE.UTF-8", english, "en");
    row("no translation for the locale", "", "", "", "de_DE.UTF-8", english, "");
    row("no translation in LANGUAGE", "de:fr", "", "", "en_US.UTF-8", english, "");
    // With both pt and pt_BR built in, an exact language_REGION match wins. In the next row pt_PT
    // has no translation of its own and falls back to plain pt.
    row("a language's own region first", "pt_BR", "", "", "pt_BR.UTF-8", {"pt", "pt_BR"}, "pt_BR");
    row("else the language", "", "", "", "pt_PT.UTF-8", {"pt", "pt_BR"}, "pt");
    // The @euro modifier and the .UTF-8 codeset are set aside before en_US is matched against en.
    row("a modifier", "", "", "", "en_US.UTF-8@euro", english, "en");
    row("no translations built in", "en", "", "", "en_US.UTF-8", QStringList(), "");
  }

  void ChosenAsTheDesktopChooses() {
    QFETCH(QString, language);
    QFETCH(QString, lcAll);
    QFETCH(QString, lcMessages);
    QFETCH(QString, lang);
    QFETCH(QStringList, translations);
    QFETCH(QString, chosen);
    // The four variables go in as one braced value, so the test does not set the process
    // environment.
    QCOMPARE(ChooseLanguage({language, lcAll, lcMessages, lang}, translations), chosen);
  }

  // Every row above that expects "en" relies on English being among the translations built in.
  void EnglishIsBuiltIn() { QVERIFY(BuiltInTranslations().contains(QStringLiteral("en"))); }

  // The suite runs on a Russian desktop: the program's own texts, Qt's Russian ones, a Russian
  // default locale, the Russian help page.
  void RussianByDefault() {
    QCOMPARE(ProgramLanguage(), QStringLiteral("ru"));
    // The program's texts are written in Russian, so in Russian translate hands back the source
    // text unchanged.
    QCOMPARE(QCoreApplication::translate("tsifrel::TForm1", "Игра"), QStringLiteral("Игра"));
    // Qt's own texts must come out in Russian too, not only the program's.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Да"));
    QCOMPARE(QLocale().language(), QLocale::Russian);
    // In Russian the help page keeps its plain resource path; in English it gets a suffixed one,
    // as the next test shows.
    QCOMPARE(ResourceInProgramLanguage(QStringLiteral(":/tsifrel/Readme.html")),
             QStringLiteral(":/tsifrel/Readme.html"));
  }

  // Another language replaces the one before it, the program's and Qt's texts alike, and the
  // program's own Russian comes back whole.
  void LanguagesReplaceEachOther() {
    {
      const SpokenLanguage english(QStringLiteral("en"));
      // Chosen twice: the second replaces the first rather than stacking on it.
      UseLanguage(*QCoreApplication::instance(), QStringLiteral("en"));
      QCOMPARE(ProgramLanguage(), QStringLiteral("en"));
      QCOMPARE(QCoreApplication::translate("tsifrel::TForm1", "Игра"), QStringLiteral("Game"));
      QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Yes"));
      QCOMPARE(ResourceInProgramLanguage(QStringLiteral(":/tsifrel/Readme.html")),
               QStringLiteral(":/tsifrel/Readme_en.html"));
      // The picture's path comes back unchanged in English, unlike the help page's.
      QCOMPARE(ResourceInProgramLanguage(QStringLiteral(":/tsifrel/about.png")),
               QStringLiteral(":/tsifrel/about.png"));
    }
    // The guard is destroyed by now, so this reruns every Russian check to show that the restore
    // is complete.
    RussianByDefault();
  }

  // A game saved in one language opens in the other, and saved again there it is the same file
  // byte for byte, which is the file its position makes.
  void SavedGamesDoNotDependOnTheLanguage_data() {
    // An empty language means Russian, and the two rows run the round trip in both directions.
    QTest::addColumn<QString>("savedIn");
    QTest::addColumn<QString>("openedIn");
    QTest::newRow("English, then Russian") << "en"
                                           << "";
    QTest::newRow("Russian, then English") << ""
                                           << "en";
  }

  void SavedGamesDoNotDependOnTheLanguage() {
    QFETCH(QString, savedIn);
    QFETCH(QString, openedIn);
    QTemporaryDir folder;
    // SAVEGAME is expected under the current directory, so the test makes that the new, empty
    // temporary folder.
    QVERIFY(QDir::setCurrent(folder.path()));
    const QString saveFolder = QDir(folder.path()).absoluteFilePath(QStringLiteral("SAVEGAME"));
    GamePosition saved;
    {
      const SpokenLanguage language(savedIn);
      const auto form = ShowForm();
      // N1/N16 is Level 1 (see the layout test's menu check), and the two cell clicks then play on
      // the board before the save.
      ChooseMenuItem(*form, "N1", "N16");
      Click(CellButtonAt(*form, 1, 1));
      Click(CellButtonAt(*form, 2, 1));
      // Answers are used in order: the file dialog gets "first", which lands on disk as first.sav,
      // and the message box that follows gets Yes.
      const DialogAnswerer answers(
          *form, {ChooseFile(QStringLiteral("first")), AnswerWith(QMessageBox::Yes)});
      ChooseMenuItem(*form, "A1", "N4");
      // Seen lists the dialogs by class in the order they appeared, so this pins down one file
      // dialog followed by one message box.
      QCOMPARE(answers.Seen(), QStringList({"QFileDialog", "QMessageBox"}));
      // The position is copied out before the form and the language guard go away at the closing
      // brace.
      saved = form->GameState().CurrentPosition();
    }
    {
      const SpokenLanguage language(openedIn);
      const auto form = ShowForm();
      // Three answers: open first.sav, then save under "again", then Yes to the message box.
      const DialogAnswerer answers(
          *form, {ChooseFile(QStringLiteral("first.sav")), ChooseFile(QStringLiteral("again")),
                  AnswerWith(QMessageBox::Yes)});
      ChooseMenuItem(*form, "A1", "N3");
      QVERIFY(form->GameState().GameInProgress());
      QVERIFY(form->GameState().CurrentPosition() == saved);
      ChooseMenuItem(*form, "A1", "N4");
      QCOMPARE(answers.Seen(), QStringList({"QFileDialog", "QFileDialog", "QMessageBox"}));
    }
    // Both files are read only after both forms are gone.
    const QByteArray first = ContentsOf(saveFolder + QStringLiteral("/first.sav"));
    // Without this check, two missing files would both read as empty and the comparison below
    // would pass.
    QVERIFY(!first.isEmpty());
    QCOMPARE(ContentsOf(saveFolder + QStringLiteral("/again.sav")), first);
    // The bytes must also be exactly what the codec makes from the position, so neither language
    // leaves a trace in the file.
    QCOMPARE(first.toStdString(), EncodeSaveFile(saved));
    // Moves out of the temporary folder before QTemporaryDir removes it at the end of the scope.
    QDir::setCurrent(QDir::tempPath());
  }
};

}  // namespace tsifrel::test

TSIFREL_WINDOW_TEST_MAIN(tsifrel::test::LanguageTest)
#include "LanguageTest.moc"
