// The window on a real Wayland compositor (a headless Weston that run-under-weston starts for
// this test alone): whatever size the compositor asks for when it maximizes a window or makes it
// full screen, the program takes it, draws and goes on with the game; restored, the window has
// its fixed size again. A compositor that saw a frame of another size would end the connection,
// and the program with it. Every wait is bounded: a check that fails inside a box still closes
// the box, and the compositor's answer to a frame is waited for, not guessed.

#include <QApplication>
#include <QFileInfo>
#include <QMenuBar>
#include <QMessageBox>
#include <QScopeGuard>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include "GameSnapshot.h"
#include "WindowTestKit.h"

namespace tsifrel::test {
namespace {

// Notes when the window is asked to draw its next frame.
class UpdateRequestWatcher final : public QObject {
 public:
  explicit UpdateRequestWatcher(QWindow* window) { window->installEventFilter(this); }
  bool Seen() const { return Seen_; }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    Seen_ = Seen_ || event->type() == QEvent::UpdateRequest;
    return false;
  }

 private:
  bool Seen_ = false;
};

// Draws the window at its present size and waits until the compositor asks for the next frame,
// which it does only once it has taken this one: a frame it refused would have ended the
// connection, and the program with it, instead.
bool CompositorTookTheFrame(QWidget& window) {
  window.repaint();
  const UpdateRequestWatcher watcher(window.windowHandle());
  window.windowHandle()->requestUpdate();
  return QTest::qWaitFor([&] { return watcher.Seen(); }, 5000);
}

void PressEscape(QDialog& dialog) {
  QTest::keyClick(&dialog, Qt::Key_Escape);
}

// What Qt does when the compositor asks to close the box (xdg_toplevel.close).
void CloseFromTheCompositor(QDialog& dialog) {
  dialog.windowHandle()->close();
}

bool InWestonsKiosk() {
  return qEnvironmentVariable("TSIFREL_WESTON_SHELL") == QStringLiteral("kiosk");
}

}  // namespace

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

  // Weston draws no title bar; Qt 6.4 draws its own, with the title in 14-pixel letters centred
  // over the whole window and cut 5 pixels before its three 18-pixel buttons, which stand
  // 5 pixels apart and 8 pixels from the right edge. The window is wide enough for the whole
  // title, with the game at its left as laid out.
  void WholeTitleInQtsOwnTitleBar() {
    const QMargins frame = Form->windowHandle()->frameMargins();
    QVERIFY2(frame.top() > 0, "no title bar drawn by Qt");
    QFont font = QGuiApplication::font();
    font.setPixelSize(14);
    const int title = QFontMetrics(font).horizontalAdvance(Form->windowTitle());
    const auto titleEnd = [&] {
      return (Form->width() + frame.left() + frame.right() + title) / 2;
    };
    const auto cut = [&] {
      return Form->width() + frame.left() + frame.right() - 8 - 3 * 18 - 2 * 5 - 5;
    };
    QTRY_VERIFY2(titleEnd() <= cut(),
                 qPrintable(QStringLiteral("title to %1, cut at %2").arg(titleEnd()).arg(cut())));
    QCOMPARE(Form->minimumSize(), Form->maximumSize());
    QCOMPARE(Form->ClientArea()->geometry(),
             QRect(QPoint(0, Form->menuBar()->height()),
                   QSize(TForm1::ClientWidth, TForm1::ClientHeight)));
    QVERIFY(CompositorTookTheFrame(*Form));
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
    if (state == Qt::WindowFullScreen) {
      QTRY_COMPARE(Form->size(), Form->screen()->geometry().size());
    }
    // The game keeps its layout at the top left of the larger surface.
    QCOMPARE(Form->ClientArea()->size(), QSize(TForm1::ClientWidth, TForm1::ClientHeight));
    QVERIFY(CompositorTookTheFrame(*Form));

    Form->setWindowState(Qt::WindowNoState);
    QTRY_COMPARE(Form->size(), fixedSize);
    QCOMPARE(Form->minimumSize(), Form->maximumSize());
    Form->move(Form->pos() + QPoint(10, 10));
    QVERIFY(CompositorTookTheFrame(*Form));
    QVERIFY(Form->isVisible());
    QCOMPARE(GameSnapshot(Form->GameState()), game);
  }

  // A window that is already maximized or full screen when it is first shown takes the
  // compositor's size from its first frame on.
  void WindowShownLargeTakesTheSurface_data() { MainWindowTakesEveryStateAndComesBack_data(); }

  void WindowShownLargeTakesTheSurface() {
    QFETCH(Qt::WindowState, state);
    Form.reset();
    Form = std::make_unique<TForm1>();
    Form->setWindowState(state);
    Form->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
    QTRY_VERIFY(Form->width() > TForm1::ClientWidth && Form->height() > TForm1::ClientHeight + 100);
    QVERIFY(CompositorTookTheFrame(*Form));
    Form->setWindowState(Qt::WindowNoState);
    QTRY_COMPARE(Form->minimumSize(), Form->maximumSize());
    QTRY_COMPARE(Form->size(), Form->minimumSize());
    QVERIFY(CompositorTookTheFrame(*Form));
  }

  // A message box maximized or made full screen while it waits, drawn, restored and answered.
  void MessageBoxTakesEveryStateAndComesBack_data() {
    MainWindowTakesEveryStateAndComesBack_data();
  }

  void MessageBoxTakesEveryStateAndComesBack() {
    QFETCH(Qt::WindowState, state);
    ChooseMenuItem(*Form, "A1", "N2");
    QSize fixedSize;
    QSize largeSize;
    QSize sizeBack;
    bool tookTheFrame = false;
    const auto growAndComeBack = [&](QDialog& box) {
      // The box is answered however the checks went.
      const auto answer = qScopeGuard([&box] { box.accept(); });
      fixedSize = box.size();
      box.setWindowState(state);
      if (!QTest::qWaitFor([&] { return box.width() > fixedSize.width(); })) {
        return;
      }
      largeSize = box.size();
      tookTheFrame = CompositorTookTheFrame(box);
      box.setWindowState(Qt::WindowNoState);
      if (QTest::qWaitFor([&] { return box.size() == fixedSize; })) {
        sizeBack = box.size();
      }
    };
    const DialogAnswerer answers(*Form, {growAndComeBack});
    ChooseMenuItem(*Form, "N7");
    QCOMPARE(answers.Seen(), QStringList({"QMessageBox"}));
    QVERIFY2(largeSize.width() > fixedSize.width(), "the box did not grow");
    QVERIFY(tookTheFrame);
    QCOMPARE(sizeBack, fixedSize);
    QVERIFY(Form->isVisible());
  }

  void SavePromptClosedWithoutAnAnswerKeepsTheGame_data() {
    QTest::addColumn<DialogAnswerer::Action>("close");
    QTest::newRow("Escape") << DialogAnswerer::Action(PressEscape);
    QTest::newRow("the compositor's close request")
        << DialogAnswerer::Action(CloseFromTheCompositor);
  }

  // The save prompt closed without an answer calls off the closing of the window, which keeps
  // its game.
  void SavePromptClosedWithoutAnAnswerKeepsTheGame() {
    QFETCH(DialogAnswerer::Action, close);
    ChooseMenuItem(*Form, "A1", "N2");
    const GameSnapshot game(Form->GameState());
    const DialogAnswerer answers(*Form, {close});
    QVERIFY(!Form->close());
    QCOMPARE(answers.Seen(), QStringList({"QMessageBox"}));
    QVERIFY(Form->isVisible());
    QCOMPARE(GameSnapshot(Form->GameState()), game);
    QVERIFY(CompositorTookTheFrame(*Form));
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

  // Weston's kiosk shell makes every window full screen itself, as a desktop does from its
  // window menu or a keyboard shortcut: the window takes the whole screen, with the game at its
  // top left, and plays on; a box comes and goes. (A full-screen window may be smaller than the
  // screen, so no frame of it would end the connection; the kiosk shell on a headless output
  // answers no frame.)
  void TakesTheFullScreenTheCompositorGives() {
    if (!InWestonsKiosk()) {
      QSKIP("only under Weston's kiosk shell (window.Wayland.Kiosk)");
    }
    QTRY_VERIFY(Form->windowState().testFlag(Qt::WindowFullScreen));
    QTRY_COMPARE(Form->size(), Form->screen()->geometry().size());
    QCOMPARE(Form->ClientArea()->size(), QSize(TForm1::ClientWidth, TForm1::ClientHeight));
    ChooseMenuItem(*Form, "A1", "N2");
    QVERIFY(Form->GameState().GameInProgress());
    const QStringList sheet = SheetText(Form->GameState());
    const BoxAnswerer answerer(*Form);
    ChooseMenuItem(*Form, "N7");
    QCOMPARE(answerer.Seen().size(), 1U);
    QVERIFY(Form->GameState().GameInProgress());
    QCOMPARE(SheetText(Form->GameState()), sheet);
    QCOMPARE(Form->size(), Form->screen()->geometry().size());
  }
};

}  // namespace tsifrel::test

TSIFREL_WINDOW_TEST_MAIN(tsifrel::test::WaylandTest)
#include "WaylandTest.moc"
