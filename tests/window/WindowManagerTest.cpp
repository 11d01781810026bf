// The window under a real window manager (openbox on an Xvfb of its own, see run-under-openbox):
// after every box and dialog the main window is the active one again, for Qt and for the X
// server, with the keyboard focus where it was, and the returning focus acts on nothing; and the
// window's frame stands inside the screen. The player's input goes through the X server
// (xdotool), so that the window manager sees the clicks and the keys reach whichever window has
// the keyboard, as they do on a desktop.

#include <chrono>
#include <functional>
#include <vector>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "WindowTestKit.h"
#include "window/dialogs/HelpViewer.h"

namespace tsifrel::test {
namespace {

// Every wait of a step, and of the window coming back, is bounded by this.
constexpr int StepTimeoutMs = 15000;

// Runs xdotool; false (with a warning) when it fails or does not end in time.
bool Xdotool(const QStringList& arguments, QString* output = nullptr) {
  QProcess process;
  process.start(QStringLiteral("xdotool"), arguments);
  if (!process.waitForFinished(5000)) {
    process.kill();
    process.waitForFinished(1000);
    qWarning("xdotool %s did not end", qPrintable(arguments.join(QLatin1Char(' '))));
    return false;
  }
  if (output != nullptr) {
    *output = QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
  }
  return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// The window the X server's window manager calls active (_NET_ACTIVE_WINDOW), 0 for none.
WId XActiveWindow() {
  QString output;
  return Xdotool({QStringLiteral("getactivewindow")}, &output) ? output.toULongLong() : 0;
}

// A window that has the keyboard for Qt and for the X server alike.
bool HasKeyboard(const QWidget* window) {
  return window != nullptr && window->isVisible() && window->isActiveWindow() &&
         XActiveWindow() == window->winId();
}

void ClickThroughX(const QWidget& widget, QPoint point, int repeat = 1) {
  const QPoint global = widget.mapToGlobal(point);
  // Without --sync, which waits in vain when the pointer stands there already; the server
  // takes the move before the click all the same.
  Xdotool({QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y()),
           QStringLiteral("click"), QStringLiteral("--repeat"), QString::number(repeat),
           QStringLiteral("1")});
}

void ClickThroughX(const QWidget& widget) {
  ClickThroughX(widget, widget.rect().center());
}

void KeysThroughX(const QStringList& keys) {
  Xdotool(QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("60")} +
          keys);
}

void TypeThroughX(const QString& text) {
  Xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), text});
}

// One step of the player: once `Ready` holds, `Act` is done.
struct Step {
  QString What;
  std::function<bool()> Ready;
  std::function<void()> Act;
};

// Plays steps from a timer, so that they go on inside the event loops of the boxes and dialogs
// the steps open. A step that is not ready within its bound ends the script: every box and
// dialog still open is then cancelled, so that the test fails instead of waiting.
class Script {
 public:
  explicit Script(std::vector<Step> steps) : Steps_(std::move(steps)) {
    QObject::connect(&Timer_, &QTimer::timeout, [this] { Poll(); });
    Timer_.start(30);
    Waited_.start();
  }

  bool Done() const { return Next_ == Steps_.size() || !Failure_.isEmpty(); }
  const QString& Failure() const { return Failure_; }

 private:
  void Poll() {
    if (Done() || Busy_) {
      return;
    }
    Busy_ = true;
    const Step& step = Steps_[Next_];
    if (step.Ready()) {
      step.Act();
      ++Next_;
      Waited_.restart();
    } else if (Waited_.elapsed() > StepTimeoutMs) {
      Failure_ = QStringLiteral("waited in vain for: ") + step.What;
      CloseEverything();
    }
    Busy_ = false;
  }

  static void CloseEverything() {
    for (int round = 0; round < 10; ++round) {
      if (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
      } else if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        modal->reject();
      } else {
        break;
      }
    }
  }

  std::vector<Step> Steps_;
  std::size_t Next_ = 0;
  QString Failure_;
  QTimer Timer_;
  QElapsedTimer Waited_;
  bool Busy_ = false;
};

// The box or dialog that has the keyboard, when it is of type T and `accept` takes it.
template <typename T>
T* ModalWithKeyboard(const std::function<bool(const T&)>& accept = {}) {
  auto* modal = qobject_cast<T*>(QApplication::activeModalWidget());
  if (modal == nullptr || (accept && !accept(*modal)) || !HasKeyboard(modal)) {
    return nullptr;
  }
  return modal;
}

Step BoxStep(const QString& text, std::function<void(QMessageBox&)> answer) {
  return {QStringLiteral("the box \"%1\"").arg(text),
          [text] {
            return ModalWithKeyboard<QMessageBox>([&text](const QMessageBox& box) {
                     return box.text().contains(text);
                   }) != nullptr;
          },
          [answer = std::move(answer)] {
            answer(*qobject_cast<QMessageBox*>(QApplication::activeModalWidget()));
          }};
}

Step DialogStep(const QString& name, std::function<void(QDialog&)> answer) {
  return {QStringLiteral("the dialog %1").arg(name),
          [name] {
            return ModalWithKeyboard<QDialog>([&name](const QDialog& dialog) {
                     return dialog.objectName() == name ||
                            QString::fromLatin1(dialog.metaObject()->className()) == name;
                   }) != nullptr;
          },
          [answer = std::move(answer)] {
            answer(*qobject_cast<QDialog*>(QApplication::activeModalWidget()));
          }};
}

std::function<void(QMessageBox&)> ClickButton(QMessageBox::StandardButton which) {
  return [which](QMessageBox& box) { ClickThroughX(*box.button(which)); };
}

void PressEscape(QWidget&) {
  KeysThroughX({QStringLiteral("Escape")});
}

void PressReturn(QWidget&) {
  KeysThroughX({QStringLiteral("Return")});
}

std::function<void(QDialog&)> TypeName(const QString& name) {
  return [name](QDialog&) {
    TypeThroughX(name);
    KeysThroughX({QStringLiteral("Return")});
  };
}

// A menu item chosen with the mouse: its menu opened with a click on the menu bar, then the item.
std::vector<Step> MenuItemSteps(TForm1& form, const QString& menuName, const QString& itemName) {
  auto* menuAction = form.findChild<QAction*>(menuName);
  auto* item = form.findChild<QAction*>(itemName);
  return {{QStringLiteral("the main window"), [&form] { return HasKeyboard(&form); },
           [&form, menuAction] {
             ClickThroughX(*form.menuBar(), form.menuBar()->actionGeometry(menuAction).center());
           }},
          {QStringLiteral("the menu %1").arg(menuName),
           [menuAction] {
             return menuAction->menu()->isVisible() &&
                    QApplication::activePopupWidget() == menuAction->menu();
           },
           [menuAction, item] {
             QMenu* menu = menuAction->menu();
             ClickThroughX(*menu, menu->actionGeometry(item).center());
           }}};
}

std::vector<Step> Joined(std::vector<Step> first, const std::vector<Step>& then) {
  first.insert(first.end(), then.begin(), then.end());
  return first;
}

// What a returning focus must not change: the sheet, the moves, the choice of a cell.
struct Play {
  SheetRows Sheet;
  std::size_t Moves;
  bool FirstChosen;
  CellRef FirstCell;
  std::int32_t TopRow;

  explicit Play(const Game& game)
      : Sheet(game.Sheet),
        Moves(game.History.size()),
        FirstChosen(game.FirstChosen),
        FirstCell(game.FirstCell),
        TopRow(game.TopRow) {}
  friend bool operator==(const Play&, const Play&) = default;
};

enum Flow {
  OpenNotSaved,
  OpenAfterSaving,
  OpenUnreadable,
  HintFromMenuBarKeys,
  Help,
  ColourDialog,
  PictureDialog,
  CloseBoxDismissed,
};

}  // namespace

class WindowManagerTest : public FormFixture {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty(),
             "xdotool is needed (scripts/install-deps)");
    QVERIFY(Folder_.isValid());
    QVERIFY(QDir::setCurrent(Folder_.path()));
  }

  void cleanupTestCase() { QDir::setCurrent(QDir::tempPath()); }

  void afterBoxesAndDialogs_data() {
    QTest::addColumn<int>("flow");
    QTest::addColumn<QString>("focus");
    QTest::newRow("Open, the save prompt answered Нет, the file dialog cancelled")
        << int{OpenNotSaved} << "Button11";
    QTest::newRow("Open, the game saved under a new name first, the file dialog cancelled")
        << int{OpenAfterSaving} << "Button11";
    QTest::newRow("Open of a file that is not a saved game, the error box")
        << int{OpenUnreadable} << "Button11";
    QTest::newRow("Подсказка from the menu bar by the keyboard, its box")
        << int{HintFromMenuBarKeys} << "Button11";
    QTest::newRow("help opened with F1, closed with Escape") << int{Help} << "Button11";
    QTest::newRow("the colour dialog of Cетка") << int{ColourDialog} << "RadioButton1";
    QTest::newRow("the picture dialog of Картинка") << int{PictureDialog} << "RadioButton2";
    QTest::newRow("the close box, its save prompt left with Escape")
        << int{CloseBoxDismissed} << "Button11";
  }

  // A game in progress with cell 1-1 chosen by a click, so that its button holds the focus: a
  // returning focus that counted as entering it would choose it a second time.
  void afterBoxesAndDialogs() {
    QFETCH(int, flow);
    QFETCH(QString, focus);
    TForm1& form = *Form;
    form.findChild<QAction*>(QStringLiteral("N2"))->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(HasKeyboard(&form), StepTimeoutMs);
    ClickThroughX(*CellButtonAt(form, 1, 1));
    QTRY_VERIFY_WITH_TIMEOUT(form.GameState().FirstChosen, StepTimeoutMs);
    QCOMPARE(FocusName(), QStringLiteral("Button11"));

    std::vector<Step> steps;
    const auto item = [&form](const char* menu, const char* name) {
      return MenuItemSteps(form, QString::fromLatin1(menu), QString::fromLatin1(name));
    };
    switch (flow) {
      case OpenNotSaved:
        steps =
            Joined(item("A1", "N3"),
                   {BoxStep(QStringLiteral("Сохранить данную игру?"), ClickButton(QMessageBox::No)),
                    DialogStep(QStringLiteral("OpenDialog1"), PressEscape)});
        break;
      case OpenAfterSaving:
        steps = Joined(
            item("A1", "N3"),
            {BoxStep(QStringLiteral("Сохранить данную игру?"), ClickButton(QMessageBox::Yes)),
             DialogStep(QStringLiteral("SaveDialog1"), TypeName(QStringLiteral("wm-test"))),
             BoxStep(QStringLiteral("не существует"), ClickButton(QMessageBox::Yes)),
             DialogStep(QStringLiteral("OpenDialog1"), PressEscape)});
        break;
      case OpenUnreadable: {
        QFile junk(QStringLiteral("SAVEGAME/junk.sav"));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("not a saved game\n");
        junk.close();
        steps =
            Joined(item("A1", "N3"),
                   {BoxStep(QStringLiteral("Сохранить данную игру?"), ClickButton(QMessageBox::No)),
                    DialogStep(QStringLiteral("OpenDialog1"), TypeName(QStringLiteral("junk.sav"))),
                    BoxStep(QString(), PressReturn)});
        break;
      }
      case HintFromMenuBarKeys:
        // Alt gives the menu bar the keyboard; Left goes round to "Подсказка", Return runs it.
        steps = {{QStringLiteral("the main window"), [&form] { return HasKeyboard(&form); },
                  [] { KeysThroughX({QStringLiteral("alt")}); }},
                 {QStringLiteral("the menu bar with the keyboard"),
                  [&form] { return form.menuBar()->hasFocus(); },
                  [] {
                    KeysThroughX({QStringLiteral("Left"), QStringLiteral("Return")});
                  }},
                 BoxStep(QString(), PressReturn)};
        break;
      case Help:
        steps = {{QStringLiteral("the main window"), [&form] { return HasKeyboard(&form); },
                  [] { KeysThroughX({QStringLiteral("F1")}); }},
                 {QStringLiteral("the help viewer"),
                  [&form] { return HasKeyboard(form.findChild<HelpViewer*>()); },
                  [] { KeysThroughX({QStringLiteral("Escape")}); }}};
        break;
      case ColourDialog:
        steps =
            Joined(item("N1", "N14"),
                   {{QStringLiteral("the settings panel"),
                     [&form] { return Control(form, QStringLiteral("Panel8"))->isVisible(); },
                     [&form] { ClickThroughX(*Control(form, QStringLiteral("RadioButton1"))); }},
                    DialogStep(QStringLiteral("QColorDialog"), PressEscape)});
        break;
      case PictureDialog:
        steps = Joined(item("N1", "N14"),
                       {{QStringLiteral("the settings panel"),
                         [&form] { return Control(form, QStringLiteral("Panel8"))->isVisible(); },
                         [&form] {
                           ClickThroughX(*Control(form, QStringLiteral("RadioButton2")), {8, 8}, 2);
                         }},
                        DialogStep(QStringLiteral("OpenPictureDialog1"), PressEscape)});
        break;
      case CloseBoxDismissed:
        // openbox closes the active window on Alt+F4, as its close box does.
        steps = {{QStringLiteral("the main window"), [&form] { return HasKeyboard(&form); },
                  [] { KeysThroughX({QStringLiteral("alt+F4")}); }},
                 BoxStep(QStringLiteral("Сохранить данную игру?"), PressEscape)};
        break;
    }

    const bool settingsPanel = flow == ColourDialog || flow == PictureDialog;
    const Play before(form.GameState());
    const Script script(std::move(steps));
    QTRY_VERIFY_WITH_TIMEOUT(script.Done(), 10 * StepTimeoutMs);
    QVERIFY2(script.Failure().isEmpty(), qPrintable(script.Failure()));

    // Back in the main window, for Qt and for the X server, with the focus where it was.
    QTRY_VERIFY_WITH_TIMEOUT(HasKeyboard(&form), StepTimeoutMs);
    QCOMPARE(FocusName(), focus);
    if (settingsPanel) {
      QVERIFY(Control(form, QStringLiteral("Panel8"))->isVisible());
    }
    // The focus came back without entering its control: nothing was chosen again.
    QTest::qWait(200);
    Play after(form.GameState());
    if (flow == HintFromMenuBarKeys) {
      // The hint itself lets go of the chosen cell.
      QVERIFY(!after.FirstChosen);
      after.FirstChosen = before.FirstChosen;
      after.FirstCell = before.FirstCell;
    }
    QVERIFY(after == before);

    // The keys reach the window: Tab moves the focus on.
    const QString focusBefore = FocusName();
    KeysThroughX({QStringLiteral("Tab")});
    QTRY_VERIFY_WITH_TIMEOUT(FocusName() != focusBefore, StepTimeoutMs);
  }

  // The window opens at its designed place when its frame fits there; a frame that overhangs the
  // screen (a small screen, or a frame taller than the window measured before the window manager
  // framed it) is moved just inside once the window is shown.
  void frameInsideTheScreen() {
    TForm1& form = *Form;
    const QRect available = form.screen()->availableGeometry();
    const auto inside = [&form, &available] {
      return form.frameGeometry().width() > form.width() &&
             available.contains(form.frameGeometry());
    };
    QTRY_VERIFY2_WITH_TIMEOUT(inside(),
                              qPrintable(QStringLiteral("frame %1,%2 %3x%4 on %5x%6")
                                             .arg(form.frameGeometry().x())
                                             .arg(form.frameGeometry().y())
                                             .arg(form.frameGeometry().width())
                                             .arg(form.frameGeometry().height())
                                             .arg(available.width())
                                             .arg(available.height())),
                              StepTimeoutMs);
    const QRect designed(TForm1::DesignedPosition, form.frameGeometry().size());
    if (available.contains(designed)) {
      QCOMPARE(form.frameGeometry().topLeft(), TForm1::DesignedPosition);
    } else {
      // Moved no further than it takes: against the right or the bottom edge of the screen.
      QVERIFY(form.frameGeometry().right() == available.right() ||
              form.frameGeometry().bottom() == available.bottom());
    }
  }

 private:
  QTemporaryDir Folder_;
};

}  // namespace tsifrel::test

TSIFREL_WINDOW_TEST_MAIN(tsifrel::test::WindowManagerTest)
#include "WindowManagerTest.moc"
