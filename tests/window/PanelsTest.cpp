// Help, the About panel's mail link, and the background settings with their dialogs.

#include <sys/stat.h>

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>

#include "DeviceInFolder.h"
#include "WindowTestKit.h"
#include "window/controls/CellGrid.h"
#include "window/dialogs/HelpViewer.h"

namespace tsifrel::test {

// Stands in for the system's mail client: notes every address the program asks it to open and
// the program-wide cursor at that moment.
class MailClient : public QObject {
  Q_OBJECT

 public:
  QList<QUrl> Opened;
  QList<Qt::CursorShape> CursorWhileOpening;

 public slots:
  void Open(const QUrl& url) {
    Opened << url;
    const QCursor* cursor = QGuiApplication::overrideCursor();
    CursorWhileOpening << (cursor ? cursor->shape() : Qt::ArrowCursor);
  }
};

class PanelsTest : public FormFixture {
  Q_OBJECT

 private slots:
  void HelpOpensAtContextOne() {
    auto* viewer = Form->findChild<HelpViewer*>();
    QVERIFY(!viewer->isVisible());
    PressKey(Qt::Key_F1);
    QVERIFY(viewer->isVisible());
    QCOMPARE(viewer->parentWidget(), Form.get());
    QVERIFY(viewer->ShownText().contains(QStringLiteral("Пары")));
    viewer->close();
    ChooseMenuItem(*Form, "N9", "N10");
    QVERIFY(viewer->isVisible());
  }

  // The help viewer closed by Escape gives the main window the keyboard back, also when a
  // context menu of its own came and went before: the menu, gone by then, had the keyboard last.
  void HelpGivesTheKeyboardBackAfterItsContextMenu() {
    QWidget* home = QApplication::focusWidget();
    QVERIFY(home != nullptr);
    PressKey(Qt::Key_F1);
    auto* viewer = Form->findChild<HelpViewer*>();
    QTRY_VERIFY(viewer->isActiveWindow());
    Click(viewer->findChild<QTextBrowser*>()->viewport(), Qt::RightButton);
    QPointer<QWidget> menu = QApplication::activePopupWidget();
    QVERIFY(qobject_cast<QMenu*>(menu) != nullptr);
    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(menu.isNull());
    QTRY_VERIFY(viewer->isActiveWindow());
    PressKey(Qt::Key_Escape);
    QVERIFY(!viewer->isVisible());
    QTRY_VERIFY(Form->isActiveWindow());
    QCOMPARE(QApplication::focusWidget(), home);
  }

  // The help has a section on the keyboard play that names every one of its keys.
  void HelpListsTheKeyboardPlaysKeys() {
    PressKey(Qt::Key_F1);
    auto* viewer = Form->findChild<HelpViewer*>();
    const QString help = viewer->ShownText();
    viewer->close();
    for (const char* key : {"Игра с клавиатуры", "Home, End", "Ctrl+Home, Ctrl+End",
                            "Page Up, Page Down", "N (Т)", "P (З)", "Ctrl+Down, Ctrl+Up", "R (К)",
                            "Пробел или Enter", "Ctrl+Z или Alt+U", "F2", "F3"}) {
      QVERIFY2(help.contains(QString::fromUtf8(key)), key);
    }
  }

  void MailLink() {
    MailClient client;
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &client, "Open");
    ChooseMenuItem(*Form, "N9", "N12");
    auto* link = ControlAs<QLabel>(*Form, QStringLiteral("Label21"));
    QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    Click(link);
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
    QCOMPARE(client.Opened, QList<QUrl>({QUrl(QStringLiteral("mailto:ts@example.org"))}));
    QCOMPARE(client.CursorWhileOpening, QList<Qt::CursorShape>({Qt::BusyCursor}));
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
  }

  // "Cетка" shows the grid before its dialog opens, so a cancelled dialog leaves the grid shown
  // in its colour; a click on the chosen option does nothing, a double click opens it again.
  void GridBackground() {
    ChooseMenuItem(*Form, "N1", "N14");
    auto* grid = ControlAs<CellGrid>(*Form, QStringLiteral("StringGrid1"));
    const QColor systemWindowColour = grid->CellColour();
    QColor firstOffered;
    {
      const DialogAnswerer answerer(*Form, {[&](QDialog& dialog) {
        firstOffered = dynamic_cast<QColorDialog&>(dialog).currentColor();
        dialog.reject();
      }});
      Click(Control(*Form, QStringLiteral("RadioButton1")));
      QCOMPARE(answerer.Seen(), QStringList({"QColorDialog"}));
    }
    QCOMPARE(firstOffered, QColor(Qt::black));
    QVERIFY(grid->isVisible());
    QVERIFY(!Control(*Form, QStringLiteral("Image1"))->isVisible());
    QCOMPARE(grid->CellColour(), systemWindowColour);

    const DialogAnswerer answerer(
        *Form, {[](QDialog& dialog) {
                  dynamic_cast<QColorDialog&>(dialog).setCurrentColor(Qt::red);
                  dialog.accept();
                },
                [&](QDialog& dialog) {
                  firstOffered = dynamic_cast<QColorDialog&>(dialog).currentColor();
                  dialog.reject();
                }});
    Click(Control(*Form, QStringLiteral("RadioButton1")));  // chosen already: nothing
    QTest::qWait(50);
    QCOMPARE(answerer.Seen().size(), 0);
    QTest::mouseDClick(Control(*Form, QStringLiteral("RadioButton1")), Qt::LeftButton);
    QTRY_COMPARE(answerer.Seen().size(), 1);
    QCOMPARE(grid->CellColour(), QColor(Qt::red));
    QTest::mouseDClick(Control(*Form, QStringLiteral("RadioButton1")), Qt::LeftButton);
    QTRY_COMPARE(answerer.Seen().size(), 2);
    QCOMPARE(firstOffered, QColor(Qt::red));  // the dialog opens with the last colour chosen
  }

  // "Картинка" shows the picture again; a picture the player picks replaces it, a file the
  // toolkit cannot read is reported and changes nothing.
  void PictureBackground() {
    QTemporaryDir folder;
    const QString picture = folder.filePath(QStringLiteral("stripes.png"));
    QImage stripes(40, 20, QImage::Format_RGB32);
    stripes.fill(Qt::magenta);
    QVERIFY(stripes.save(picture));
    const QString damaged = folder.filePath(QStringLiteral("damaged.png"));
    QFile file(damaged);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();

    ChooseMenuItem(*Form, "N1", "N14");
    auto* image = ControlAs<QLabel>(*Form, QStringLiteral("Image1"));
    const QImage original = image->pixmap().toImage();
    const DialogAnswerer answerer(
        *Form, {[](QDialog& dialog) { dialog.reject(); },  // the grid's colour
                [](QDialog& dialog) { dialog.reject(); },  // the picture, cancelled
                ChooseFile(damaged), [](QDialog& dialog) { dialog.accept(); },  // the error box
                ChooseFile(picture)});
    Click(Control(*Form, QStringLiteral("RadioButton1")));
    QTRY_COMPARE(answerer.Seen().size(), 1);
    Click(Control(*Form, QStringLiteral("RadioButton2")));
    QTRY_COMPARE(answerer.Seen().size(), 2);
    QCOMPARE(answerer.Seen().last(), QStringLiteral("tsifrel::PictureOpenDialog"));
    QVERIFY(image->isVisible());
    QVERIFY(!Control(*Form, QStringLiteral("StringGrid1"))->isVisible());
    QCOMPARE(image->pixmap().toImage(), original);

    QTest::mouseDClick(Control(*Form, QStringLiteral("RadioButton2")), Qt::LeftButton);
    QTRY_COMPARE(answerer.Seen().size(), 4);
    QCOMPARE(answerer.Seen().last(), QStringLiteral("QMessageBox"));
    QCOMPARE(image->pixmap().toImage(), original);

    QTest::mouseDClick(Control(*Form, QStringLiteral("RadioButton2")), Qt::LeftButton);
    QTRY_COMPARE(answerer.Seen().size(), 5);
    QCOMPARE(image->pixmap().size(), QSize(40, 20));
    QCOMPARE(image->size(), QSize(270, 300));
  }

  // The arrow keys make the radio button they reach the chosen one.
  // A pipe or a device chosen as the picture is refused at once: the window never waits on it.
  void PictureThatIsNoFileIsRefused_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("pipe") << "pipe";
    QTest::newRow("device") << "device";
  }

  void PictureThatIsNoFileIsRefused() {
    QFETCH(QString, kind);
    QTemporaryDir folder;
    QString chosen = folder.filePath(QStringLiteral("zero.png"));
    if (kind != "pipe" && !DeviceInFolder("/dev/zero", chosen.toStdString())) {
      QSKIP("no device can be made in the test's folder");
    }
    if (kind == "pipe") {
      chosen = folder.filePath(QStringLiteral("pipe.png"));
      QCOMPARE(::mkfifo(QFile::encodeName(chosen).constData(), 0600), 0);
    }
    ChooseMenuItem(*Form, "N1", "N14");
    auto* image = ControlAs<QLabel>(*Form, QStringLiteral("Image1"));
    const QImage original = image->pixmap().toImage();
    QString error;
    const DialogAnswerer answerer(*Form, {ChooseFile(chosen), [&error](QDialog& dialog) {
                                            error = dynamic_cast<QMessageBox&>(dialog).text();
                                            dialog.accept();
                                          }});
    QTest::mouseDClick(Control(*Form, QStringLiteral("RadioButton2")), Qt::LeftButton);
    QTRY_COMPARE(answerer.Seen().size(), 2);
    QVERIFY2(error.startsWith(QStringLiteral("Не удалось загрузить картинку")), qPrintable(error));
    QCOMPARE(image->pixmap().toImage(), original);
  }

  // An overlay panel closes when the focus leaves it for a control of the window, by Tab,
  // Shift+Tab or a click, in either play, whatever that control does on its entry.
  void PanelClosesWhenTheFocusLeavesIt_data() {
    QTest::addColumn<bool>("keyboardPlay");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("focus");
    const auto add = [](const char* name, bool keyboardPlay, const char* panel, const char* way,
                        const char* focus) {
      const bool about = QString::fromLatin1(panel) == QStringLiteral("Panel7");
      QTest::newRow(name) << keyboardPlay << QString::fromLatin1(about ? "N9" : "N1")
                          << QString::fromLatin1(about ? "N12" : "N14")
                          << QString::fromLatin1(panel) << QString::fromLatin1(way)
                          << QString::fromLatin1(focus);
    };
    add("about, Tab", false, "Panel7", "Tab", "Button11");
    add("background, click on a cell", false, "Panel8", "click", "Button11");
    add("keyboard play: about, Tab", true, "Panel7", "Tab", "Panel1");
    add("keyboard play: about, Shift+Tab", true, "Panel7", "Backtab", "Button221");
    add("keyboard play: background, Tab", true, "Panel8", "Tab", "Panel1");
    add("keyboard play: background, click on a cell", true, "Panel8", "click", "Button11");
  }

  void PanelClosesWhenTheFocusLeavesIt() {
    QFETCH(bool, keyboardPlay);
    QFETCH(QString, menu);
    QFETCH(QString, item);
    QFETCH(QString, panel);
    QFETCH(QString, way);
    QFETCH(QString, focus);
    Form->SetKeyboardPlay(keyboardPlay);
    ChooseMenuItem(*Form, "A1", "N2");
    ChooseMenuItem(*Form, menu, item);
    QVERIFY(Control(*Form, panel)->isVisible());
    QVERIFY(Control(*Form, panel)->isAncestorOf(QApplication::focusWidget()));
    if (way == QStringLiteral("click")) {
      Click(CellButtonAt(*Form, 1, 1));
      QVERIFY(Form->GameState().FirstChosen);
    } else {
      PressKey(way == QStringLiteral("Tab") ? Qt::Key_Tab : Qt::Key_Backtab,
               way == QStringLiteral("Tab") ? Qt::NoModifier : Qt::ShiftModifier);
    }
    QCOMPARE(FocusName(), focus);
    QVERIFY(!Control(*Form, panel)->isVisible());
  }

  // A key with Shift, Ctrl or Alt goes on to the control that holds the focus, in either play:
  // Shift+Space presses the About panel's OK as Space does.
  void KeysWithAModifierReachTheFocusedControl_data() {
    QTest::addColumn<bool>("keyboardPlay");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Shift+Space") << false << static_cast<int>(Qt::ShiftModifier);
    QTest::newRow("Ctrl+Space") << false << static_cast<int>(Qt::ControlModifier);
    QTest::newRow("keyboard play: Shift+Space") << true << static_cast<int>(Qt::ShiftModifier);
    QTest::newRow("keyboard play: Ctrl+Space") << true << static_cast<int>(Qt::ControlModifier);
  }

  void KeysWithAModifierReachTheFocusedControl() {
    QFETCH(bool, keyboardPlay);
    QFETCH(int, modifiers);
    Form->SetKeyboardPlay(keyboardPlay);
    ChooseMenuItem(*Form, "N9", "N12");
    QCOMPARE(FocusName(), QStringLiteral("BitBtn2"));
    PressKey(Qt::Key_Space, Qt::KeyboardModifiers(modifiers));
    QVERIFY(!Control(*Form, QStringLiteral("Panel7"))->isVisible());
  }

  void ArrowKeyChoosesTheGrid() {
    ChooseMenuItem(*Form, "N1", "N14");
    Control(*Form, QStringLiteral("RadioButton2"))->setFocus(Qt::OtherFocusReason);
    const DialogAnswerer answerer(*Form, {[](QDialog& dialog) { dialog.reject(); }});
    PressKey(Qt::Key_Down);
    QTRY_COMPARE(answerer.Seen(), QStringList({"QColorDialog"}));
    QVERIFY(qobject_cast<QAbstractButton*>(Control(*Form, QStringLiteral("RadioButton1")))
                ->isChecked());
    QVERIFY(Control(*Form, QStringLiteral("StringGrid1"))->isVisible());
  }
};

}  // namespace tsifrel::test

TSIFREL_WINDOW_TEST_MAIN(tsifrel::test::PanelsTest)
#include "PanelsTest.moc"
