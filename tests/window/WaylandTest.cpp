// The window on a real Wayland compositor (a headless Weston that run-under-weston starts for
// this test alone): whatever size the compositor asks for when it maximizes a window or makes it
// full screen, the program takes it, draws and goes on with the game; restored, the window has
// its fixed size again. A compositor that saw a frame of another size would end the connection,
// and the program with it. Every wait is bounded: a check that fails inside a box still closes
// the box, and the compositor's answer to a frame is waited for, not guessed.

#include <optional>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QScopeGuard>
#include <QScreen>
#include <QTemporaryDir>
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

// The compositor's output as it shows now, read back through Weston's screenshooter (the
// compositor draws with its pixman renderer and offers its debug protocols, see run-under-weston).
// A null image when there is none.
QImage Screenshot() {
  const QTemporaryDir folder;
  QProcess shooter;
  shooter.setWorkingDirectory(folder.path());
  shooter.start(QStringLiteral("weston-screenshooter"), QStringList());
  if (!shooter.waitForFinished(10000)) {
    shooter.kill();
    shooter.waitForFinished(1000);
    return {};
  }
  const QStringList shots =
      QDir(folder.path()).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
  if (shots.size() != 1) {
    return {};
  }
  return QImage(folder.filePath(shots.front())).convertToFormat(QImage::Format_RGB32);
}

// Where `part` stands in `image`, pixel for pixel; none when it stands nowhere.
std::optional<QPoint> Find(const QImage& image, const QImage& part) {
  for (int y = 0; y + part.height() <= image.height(); ++y) {
    for (int x = 0; x + part.width() <= image.width(); ++x) {
      bool same = true;
      for (int row = 0; row < part.height() && same; ++row) {
        const auto* shown = reinterpret_cast<const QRgb*>(image.constScanLine(y + row)) + x;
        const auto* drawn = reinterpret_cast<const QRgb*>(part.constScanLine(row));
        same = std::equal(drawn, drawn + part.width(), shown);
      }
      if (same) {
        return QPoint(x, y);
      }
    }
  }
  return std::nullopt;
}

// The title bar that Qt draws above the window, as the compositor shows it: found above the
// window's own drawing in a screenshot, as wide as the window with Qt's frame. A null image when
// the window is not on the screen.
QImage TitleBarOnTheScreen(QWidget& window) {
  QImage shot;
  std::optional<QPoint> place;
  // The compositor may show the frame before last for a moment (the window just grew).
  const bool found = QTest::qWaitFor(
      [&] {
        shot = Screenshot();
        place = Find(shot, window.grab().toImage().convertToFormat(QImage::Format_RGB32));
        return place.has_value();
      },
      5000);
  if (!found) {
    shot.save(ArtifactsFolder() + QStringLiteral("/wayland-window-not-found.png"));
    return {};
  }
  const QMargins frame = window.windowHandle()->frameMargins();
  return shot.copy(place->x() - frame.left(), place->y() - frame.top(),
                   window.width() + frame.left() + frame.right(), frame.top());
}

// The title's own pixels in a title bar where it stands whole, centred over a bar much wider than
// it: the columns that differ from the bar's colour, from the middle out to where no letter
// follows within a bar's height (a gap far wider than between two words, far narrower than from
// the title to the icon or the buttons of a wide bar).
QImage TitleIn(const QImage& bar) {
  const QRgb background = bar.pixel(bar.width() / 2, 0);
  const auto inked = [&bar, background](int x) {
    for (int y = 0; y < bar.height(); ++y) {
      if (bar.pixel(x, y) != background) {
        return true;
      }
    }
    return false;
  };
  const int gap = bar.height();
  int first = bar.width() / 2;
  int last = first;
  for (int x = first; x >= 0 && first - x <= gap; --x) {
    if (inked(x)) {
      first = x;
    }
  }
  for (int x = last; x < bar.width() && x - last <= gap; ++x) {
    if (inked(x)) {
      last = x;
    }
  }
  return bar.copy(first, 0, last - first + 1, bar.height());
}

// The window made maximized or full screen and restored again, its fixed size back and its frame
// taken by the compositor.
bool TakeStateAndComeBack(QWidget& window, Qt::WindowState state) {
  const QSize fixedSize = window.size();
  window.setWindowState(state);
  if (!QTest::qWaitFor([&] { return window.width() > fixedSize.width(); }) ||
      !CompositorTookTheFrame(window)) {
    return false;
  }
  window.setWindowState(Qt::WindowNoState);
  return QTest::qWaitFor([&] {
           return window.minimumSize() == window.maximumSize() && window.size() == fixedSize;
         }) &&
         CompositorTookTheFrame(window);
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

  void WholeTitleInQtsOwnTitleBar_data() {
    QTest::addColumn<Qt::WindowState>("before");
    QTest::newRow("as first shown") << Qt::WindowNoState;
    QTest::newRow("after full screen") << Qt::WindowFullScreen;
    QTest::newRow("after maximized") << Qt::WindowMaximized;
  }

  // Weston draws no title bar; Qt draws its own, with the title centred over the whole window and
  // cut where its buttons begin. The window is wide enough for the whole title, as shown first
  // and after it was full screen or maximized, with the game at its left as laid out: the title
  // bar on the screen holds the title as Qt draws it across a maximized window's bar.
  void WholeTitleInQtsOwnTitleBar() {
    QFETCH(Qt::WindowState, before);
    QVERIFY2(Form->windowHandle()->frameMargins().top() > 0, "no title bar drawn by Qt");
    if (before != Qt::WindowNoState) {
      QVERIFY(TakeStateAndComeBack(*Form, before));
    }
    const QImage bar = TitleBarOnTheScreen(*Form);
    QVERIFY2(!bar.isNull(), "the window is not on the screen");
    QCOMPARE(Form->ClientArea()->geometry(),
             QRect(QPoint(0, Form->menuBar()->height()),
                   QSize(TForm1::ClientWidth, TForm1::ClientHeight)));

    // The title as Qt draws it across the bar of the window maximized.
    const QSize fixedSize = Form->size();
    Form->setWindowState(Qt::WindowMaximized);
    QTRY_VERIFY(Form->width() > 2 * fixedSize.width());
    QVERIFY(CompositorTookTheFrame(*Form));
    const QImage wideBar = TitleBarOnTheScreen(*Form);
    QVERIFY2(!wideBar.isNull(), "the maximized window is not on the screen");
    const QImage title = TitleIn(wideBar);
    QVERIFY(title.width() > wideBar.height());

    if (!Find(bar, title)) {
      const QString shots = ArtifactsFolder() + QStringLiteral("/wayland-title-");
      wideBar.save(shots + QStringLiteral("whole.png"));
      bar.save(shots + QStringLiteral("cut.png"));
      QFAIL(qPrintable(QStringLiteral("the title is cut in a window %1 wide; see %2*.png")
                           .arg(fixedSize.width())
                           .arg(shots)));
    }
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
