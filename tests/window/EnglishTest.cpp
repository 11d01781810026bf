// The window on an English desktop (LANG=en_US.UTF-8, LANGUAGE=en): every text of the window,
// its menus, boxes and dialogs in English, Qt's own texts too, each caption whole in its room at
// the scale the test runs at (QT_SCALE_FACTOR), the access keys in English, and the help page.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "DeviceInFolder.h"
#include "WindowTestKit.h"
#include "window/controls/Panel.h"
#include "window/desktop/Translation.h"
#include "window/dialogs/HelpViewer.h"

namespace tsifrel::test {
namespace {

bool HasCyrillic(const QString& text) {
  return std::any_of(text.begin(), text.end(),
                     [](QChar c) { return c.script() == QChar::Script_Cyrillic; });
}

// Every text the window shows or names its controls by, its own or its menus', each with where
// it stands; the names that a screen reader works out from the game are not among them.
QStringList TextsOfTheWindow(const TForm1& form) {
  QStringList texts{QStringLiteral("title: ") + form.windowTitle()};
  for (const QWidget* control : form.findChildren<QWidget*>()) {
    const QString where = control->objectName() + QStringLiteral(": ");
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
      texts << where + label->text();
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
      texts << where + button->text();
    } else if (const auto* panel = qobject_cast<const Panel*>(control)) {
      texts << where + panel->Caption();
    }
    if (control->isWindow()) {
      texts << where + control->windowTitle();
    }
    texts << where + control->toolTip() << where + control->accessibleName()
          << where + control->accessibleDescription();
  }
  for (const QAction* item : form.findChildren<QAction*>()) {
    texts << item->objectName() + QStringLiteral(": ") + item->text()
          << item->objectName() + QStringLiteral(": ") + item->toolTip();
  }
  return texts;
}

QStringList RussianTextsOfTheWindow(const TForm1& form) {
  QStringList russian;
  for (const QString& text : TextsOfTheWindow(form)) {
    if (HasCyrillic(text)) {
      russian << text;
    }
  }
  return russian;
}

QStringList MenuItems(const TForm1& form, const char* menuName) {
  QStringList texts;
  for (const QAction* item : form.findChild<QMenu*>(QString::fromLatin1(menuName))->actions()) {
    if (!item->isSeparator()) {
      texts << item->text();
    }
  }
  return texts;
}

}  // namespace

class EnglishTest : public SaveFolderFixture {
  Q_OBJECT

 private slots:
  void SpeaksEnglish() {
    QCOMPARE(ProgramLanguage(), QStringLiteral("en"));
    QCOMPARE(QLocale().language(), QLocale::English);
  }

  // Nothing of the window is left in Russian: not at start-up, not with a game in progress and
  // the panels shown.
  void NoRussianLeft() {
    QCOMPARE(RussianTextsOfTheWindow(*Form), QStringList());
    ChooseMenuItem(*Form, "A1", "N2");
    Click(CellButtonAt(*Form, 1, 1));
    ChooseMenuItem(*Form, "N9", "N12");
    ChooseMenuItem(*Form, "N1", "N14");
    QCOMPARE(RussianTextsOfTheWindow(*Form), QStringList());
  }

  void Menu() {
    QStringList bar;
    for (const QAction* item : Form->menuBar()->actions()) {
      bar << item->text();
    }
    QCOMPARE(bar, QStringList({"Game", "Options", "Help", "Hint"}));
    QCOMPARE(MenuItems(*Form, "A1"), QStringList({"New Game", "Open", "Save", "Exit"}));
    QCOMPARE(MenuItems(*Form, "N1"), QStringList({"Background", "Level 1", "Level 2", "Level 3",
                                                  "Level 4", "Level 5", "Keyboard Play"}));
    QCOMPARE(MenuItems(*Form, "N9"), QStringList({"Contents", "About"}));
  }

  // Each caption shows whole in the room the layout gives it, at the scale the test runs at: no
  // label squeezed below the narrowest the label draws or grown over its neighbour, no caption
  // over its button's edge, no menu bar command pushed out of the bar. The banner and the
  // panels' texts count too.
  void CaptionsFitTheirRoom() {
    const QStringList outOfRoom = CaptionsOutOfTheirRoom(*Form);
    QVERIFY2(outOfRoom.isEmpty(), qPrintable(outOfRoom.join(QStringLiteral("; "))));
    QCOMPARE(Form->size(), Form->minimumSize());
    QCOMPARE(Form->ClientArea()->size(), QSize(TForm1::ClientWidth, TForm1::ClientHeight));
  }

  // Texts the window puts together from the engine's: the numbers of a hint in their places.
  void HintInEnglish() {
    ChooseMenuItem(*Form, "A1", "N2");
    const BoxAnswerer answerer(*Form);
    ChooseMenuItem(*Form, "N7");
    QCOMPARE(answerer.Seen().size(), 1U);
    QCOMPARE(answerer.Seen().front().Caption, QStringLiteral("Hint"));
    QCOMPARE(answerer.Seen().front().Text,
             QStringLiteral("There are at least 8 different matches! The first match has these "
                            "coordinates: first button 1-1, second button 2-1"));
    QCOMPARE(answerer.Seen().front().Buttons, QStringList({"OK"}));
  }

  // The save prompt in English, with Qt's own buttons in English and their access keys (Y and N)
  // taken with or without Alt; Yes goes on to the save dialog, in English too.
  void SavePromptInEnglish_data() {
    QTest::addColumn<bool>("withAlt");
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("seen");
    QTest::newRow("Alt+Y") << true << int(Qt::Key_Y) << QStringList({"QMessageBox", "QFileDialog"});
    QTest::newRow("Y") << false << int(Qt::Key_Y) << QStringList({"QMessageBox", "QFileDialog"});
    QTest::newRow("Alt+N") << true << int(Qt::Key_N) << QStringList({"QMessageBox"});
  }

  void SavePromptInEnglish() {
    QFETCH(bool, withAlt);
    QFETCH(int, key);
    QFETCH(QStringList, seen);
    ChooseMenuItem(*Form, "A1", "N2");
    QString caption;
    QString text;
    QStringList buttons;
    QString dialogTitle;
    QStringList filters;
    const DialogAnswerer answers(*Form, {[&](QDialog& box) {
                                           auto& question = dynamic_cast<QMessageBox&>(box);
                                           caption = question.windowTitle();
                                           text = question.text();
                                           buttons = ShownButtons(question);
                                           PressAccessKey(box, static_cast<Qt::Key>(key), withAlt);
                                         },
                                         [&](QDialog& dialog) {
                                           dialogTitle = dialog.windowTitle();
                                           filters =
                                               dynamic_cast<QFileDialog&>(dialog).nameFilters();
                                           dialog.reject();
                                         }});
    // Yes with the save dialog cancelled keeps the window and its game; No closes it.
    QCOMPARE(Form->close(), seen.size() == 1);
    QCOMPARE(answers.Seen(), seen);
    QCOMPARE(caption, QStringLiteral("Attention"));
    QCOMPARE(text, QStringLiteral("Save this game?"));
    QCOMPARE(buttons, QStringList({"&Yes", "&No"}));
    if (seen.size() > 1) {
      QCOMPARE(dialogTitle, QStringLiteral("Save As"));
      QCOMPARE(filters, QStringList({"Saved games (*.sav)"}));
    }
  }

  // Qt's own texts in the open dialog are English, and so are the boxes that follow it.
  void OpenInEnglish() {
    QFile file(SaveFolder + QStringLiteral("/some.sav"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(33, 'x'));
    file.close();
    QStringList headers;
    QString title;
    SeenBox box;
    const DialogAnswerer opening(
        *Form, {[&](QDialog& dialog) {
                  auto* model = dialog.findChild<QFileSystemModel*>();
                  QVERIFY(model != nullptr);
                  for (int column = 0; column < 4; ++column) {
                    headers << model->headerData(column, Qt::Horizontal).toString();
                  }
                  title = dialog.windowTitle();
                  ChooseFile(QStringLiteral("some.sav"))(dialog);
                },
                [&box](QDialog& dialog) {
                  box.Caption = dialog.windowTitle();
                  box.Text = dynamic_cast<QMessageBox&>(dialog).text();
                  dialog.accept();
                }});
    ChooseMenuItem(*Form, "A1", "N3");
    QCOMPARE(opening.Seen(), QStringList({"QFileDialog", "QMessageBox"}));
    QCOMPARE(headers, QStringList({"Name", "Size", "Type", "Date Modified"}));
    QCOMPARE(title, QStringLiteral("Open"));
    QCOMPARE(box.Caption, QStringLiteral("Attention!"));
    QCOMPARE(box.Text, QStringLiteral("This file is damaged or does not exist!"));
  }

  // A save that cannot be written: the error of the saved-game layer, in English.
  void SaveFailureInEnglish() {
    if (!DeviceInFolder("/dev/full", SaveFolder.toStdString() + "/full.sav")) {
      QSKIP("no device can be made in the test's folder");
    }
    ChooseMenuItem(*Form, "A1", "N2");
    SeenBox error;
    const DialogAnswerer answers(
        *Form, {ChooseFile(QStringLiteral("full.sav")), [&error](QDialog& dialog) {
                  error.Caption = dialog.windowTitle();
                  error.Text = dynamic_cast<QMessageBox&>(dialog).text();
                  dialog.accept();
                }});
    ChooseMenuItem(*Form, "A1", "N4");
    QCOMPARE(answers.Seen(), QStringList({"QFileDialog", "QMessageBox"}));
    QCOMPARE(error.Caption, QStringLiteral("Tsifrel"));
    QCOMPARE(error.Text, QStringLiteral("Could not write the file \"%1/full.sav\": No space left "
                                        "on device")
                             .arg(SaveFolder));
  }

  // The Undo button keeps its access key: Alt+U takes the move back.
  void UndoByAccessKey() {
    ChooseMenuItem(*Form, "A1", "N2");
    Click(CellButtonAt(*Form, 1, 1));
    Click(CellButtonAt(*Form, 2, 1));
    QCOMPARE(CaptionOf(*Form, "Label2"), QStringLiteral("1"));
    PressKey(Qt::Key_U, Qt::AltModifier);
    QCOMPARE(CaptionOf(*Form, "Label2"), QStringLiteral("0"));
    QCOMPARE(GridRowText(*Form, 1), QStringLiteral("123456789"));
  }

  // F1 opens the English help page at the window's help context.
  void HelpInEnglish() {
    PressKey(Qt::Key_F1);
    auto* help = Form->findChild<HelpViewer*>();
    QTRY_VERIFY(help->isVisible());
    QCOMPARE(help->windowTitle(), QStringLiteral("Tsifrel: Help"));
    QVERIFY2(help->ShownText().startsWith(QStringLiteral("Tsifrel\nTsifrel is a puzzle of digits")),
             qPrintable(help->ShownText().left(80)));
    QVERIFY(!HasCyrillic(help->ShownText()));
    help->close();
  }
};

}  // namespace tsifrel::test

TSIFREL_WINDOW_TEST_MAIN(tsifrel::test::EnglishTest)
#include "EnglishTest.moc"
