// The window on a real Wayland compositor (a headless Weston that run-under-weston starts for
// this test alone): whatever size the compositor asks for when it maximizes a window or makes it
// full screen, the program takes it, draws and goes on with the game; restored, the window has
// its fixed size again. A compositor that saw a frame of another size would end the connection,
// and the program with it.

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "GameSnapshot.h"
#include "WindowTestKit.h"

namespace tsifrel::test {

class WaylandTest : public FormFixture {
  Q_OBJECT

 private slots:
  void initTestCase() { QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland")); }

  // A headless Weston has no keyboard and never activates a window; the start-up steps run all
  // the same, once.
  void StartUpStepsRunWithoutActivation() {
    QVERIFY(!Form->isActiveWindow());
    QVERIFY(QFileInfo(QStringLiteral("SAVEGAME")).isDir());
    QCOMPARE(Form->focusWidget(), CellButtonAt(*Form, 1, 1));
    QVERIFY(!Control(*Form, QStringLiteral("BitBtn1"))->isEnabled());
  }

  void MainWindowTakesEveryStateAndComesBack_data() {
    QTest::addColumn<Qt::WindowState>("state");
    QTest::newRow("maximized") << Qt::WindowMaximized;
    QTest::newRow("full screen") << Qt::WindowFullScreen;
  }

  void MainWindowTakesEveryStateAndComesBack() {
    QFETCH(Qt::WindowState, state);
    ChooseMenuItem(*Form, "A1", "N2");
    const GameSnapshot game(Form->GameState());
    const QSize fixedSize = Form->size();

    Form->setWindowState(state);
    QTRY_VERIFY(Form->width() > fixedSize.width() && Form->height() > fixedSize.height());
    // The game keeps its layout at the top left of the larger surface.
    QCOMPARE(Form->ClientArea()->size(), QSize(TForm1::ClientWidth, TForm1::ClientHeight));
    Form->repaint();
    QTest::qWait(200);

    Form->setWindowState(Qt::WindowNoState);
    QTRY_COMPARE(Form->size(), fixedSize);
    QCOMPARE(Form->minimumSize(), Form->maximumSize());
    Form->move(Form->pos() + QPoint(10, 10));
    Form->repaint();
    QTest::qWait(200);
    QVERIFY(Form->isVisible());
    QCOMPARE(GameSnapshot(Form->GameState()), game);
  }

  // A message box maximized while it waits, drawn, restored and answered.
  void MessageBoxTakesTheMaximizedSurface() {
    ChooseMenuItem(*Form, "A1", "N2");
    QSize boxFixedSize;
    bool boxGrew = false;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box != nullptr);
      QTRY_VERIFY(box->isVisible());
      boxFixedSize = box->size();
      box->setWindowState(Qt::WindowMaximized);
      QTRY_VERIFY(box->width() > boxFixedSize.width());
      boxGrew = true;
      box->repaint();
      QTest::qWait(200);
      box->setWindowState(Qt::WindowNoState);
      QTRY_COMPARE(box->size(), boxFixedSize);
      box->accept();
    });
    ChooseMenuItem(*Form, "N7");
    QVERIFY(boxGrew);
    QVERIFY(Form->isVisible());
  }

  // The window closes cleanly after it was maximized: the save prompt is answered No.
  void ClosesCleanlyAfterItWasMaximized() {
    ChooseMenuItem(*Form, "A1", "N2");
    Form->showMaximized();
    QTRY_VERIFY(Form->width() > TForm1::ClientWidth + 100);
    const BoxAnswerer answerer(*Form, {QMessageBox::No});
    QVERIFY(Form->close());
    QCOMPARE(answerer.Seen().size(), 1U);
  }
};

}  // namespace tsifrel::test

TSIFREL_WINDOW_TEST_MAIN(tsifrel::test::WaylandTest)
#include "WaylandTest.moc"
