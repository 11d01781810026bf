// The window under a real window manager (openbox on an Xvfb of its own, see run-under-openbox):
// after every box and dialog the main window is the active one again, for Qt and for the X
// server, with the keyboard focus where it was, and the returning focus acts on nothing; and the
// window's frame stands inside the screen. The player's input goes through the X server
// (xdotool), so that the window manager sees the clicks and the keys reach whichever window has
// the keyboard, as they do on a desktop.

#include <chrono>
#include <functional>
#include <optional>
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
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "WindowTestKit.h"
#include "window/desktop/GameFace.h"
#include "window/desktop/MainWindowSize.h"
#include "window/dialogs/HelpViewer.h"

namespace tsifrel::test {
namespace {

// Every wait of a step, and of the window coming back, is bounded by this.
constexpr int StepTimeoutMs = 15000;

// Runs one of the X server's tools; false (with a warning when it does not end in time) when it
// fails.
bool RunTool(const QString& tool, const QStringList& arguments, QString* output = nullptr) {
  QProcess process;
  process.start(tool, arguments);
  if (!process.waitForFinished(5000)) {
    process.kill();
    process.waitForFinished(1000);
    qWarning("%s %s did not end", qPrintable(tool), qPrintable(arguments.join(QLatin1Char(' '))));
    return false;
  }
  if (output != nullptr) {
    *output = QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
  }
  return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// xdotool, which sends input through the X server and reads its windows.
bool Xdotool(const QStringList& arguments, QString* output = nullptr) {
  return RunTool(QStringLiteral("xdotool"), arguments, output);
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

// What went wrong in a step's action or an answer given from inside a box's loop, where a check
// cannot end the test: the script ends on it, and the test fails with it.
QStringList& ActionFaults() {
  static QStringList faults;
  return faults;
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
      if (!ActionFaults().isEmpty()) {
        Failure_ = step.What + QStringLiteral(": ") + ActionFaults().join(QStringLiteral("; "));
        CloseEverything();
      }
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
  return [which](QMessageBox& box) {
    if (QAbstractButton* button = box.button(which)) {
      ClickThroughX(*button);
    } else {
      ActionFaults() << QStringLiteral("the box \"%1\" has no button %2")
                            .arg(box.text())
                            .arg(static_cast<int>(which));
    }
  };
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

// Answers, while it lives, each box the moment it shows with its No (or its first) button, and
// cancels each dialog.
class AnswerAtOnce final : public QObject {
 public:
  AnswerAtOnce() { qApp->installEventFilter(this); }
  ~AnswerAtOnce() override { qApp->removeEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Show) {
      return false;
    }
    if (auto* box = qobject_cast<QMessageBox*>(watched)) {
      QAbstractButton* answer = box->button(QMessageBox::No);
      if (answer == nullptr && !box->buttons().isEmpty()) {
        answer = box->buttons().constFirst();
      }
      if (answer != nullptr) {
        QMetaObject::invokeMethod(answer, &QAbstractButton::click, Qt::QueuedConnection);
      } else {
        ActionFaults() << QStringLiteral("the box \"%1\" has no button").arg(box->text());
        QMetaObject::invokeMethod(box, &QDialog::reject, Qt::QueuedConnection);
      }
    } else if (auto* dialog = qobject_cast<QDialog*>(watched)) {
      QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
    }
    return false;
  }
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
  HintByAction,
  OpenByAction,
  OpenAnsweredAtOnce,
  BoxBesideHelp,
};

// A command run the way a screen reader runs it, by the menu item's action over the
// accessibility bus, with no click or key of the X server: from the event loop, so that the box
// it opens runs its own loop there.
Step ActionStep(TForm1& form, const char* name) {
  QAction* action = form.findChild<QAction*>(QString::fromLatin1(name));
  return {QStringLiteral("the main window"), [&form] { return HasKeyboard(&form); },
          [action] { QTimer::singleShot(0, action, &QAction::trigger); }};
}

// wmctrl, which asks the window manager as a taskbar or a pager does.
bool Wmctrl(const QStringList& arguments) {
  return RunTool(QStringLiteral("wmctrl"), arguments);
}

QString WindowId(WId window) {
  return QString::number(window);
}

// The top-level window that holds the X server's keyboard focus, 0 for none.
WId XFocus() {
  QString output;
  return Xdotool({QStringLiteral("getwindowfocus")}, &output) ? output.toULongLong() : 0;
}

// A property of an X window as xprop prints it.
QString XProperty(WId window, const char* name) {
  QString output;
  RunTool(QStringLiteral("xprop"),
          {QStringLiteral("-id"), WindowId(window), QString::fromLatin1(name)}, &output);
  return output;
}

// Another program with a window of its own on the same X server (xev), ended by its process id
// when this ends.
class OtherProgram {
 public:
  OtherProgram() = default;
  ~OtherProgram() {
    Process_.kill();
    Process_.waitForFinished(5000);
  }
  OtherProgram(const OtherProgram&) = delete;
  OtherProgram& operator=(const OtherProgram&) = delete;

  void Start() {
    Process_.setProgram(QStringLiteral("xev"));
    Process_.setArguments({QStringLiteral("-name"), Name(), QStringLiteral("-geometry"),
                           QStringLiteral("200x200+700+500")});
    Process_.setStandardOutputFile(QProcess::nullDevice());
    Process_.start();
  }

  // Its window once it is mapped, 0 before.
  WId Window() {
    if (Window_ == 0) {
      QString output;
      if (Xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                   QStringLiteral("--name"), Name()},
                  &output)) {
        Window_ = output.section(QLatin1Char('\n'), 0, 0).toULongLong();
      }
    }
    return Window_;
  }

 private:
  static QString Name() { return QStringLiteral("tsifrel-other-program"); }

  QProcess Process_;
  WId Window_ = 0;
};

// Waits until the window manager has handled every request that reached it before now (an
// activation the program asked for among them): a state set on another window, which it handles
// in turn, shows on that window.
bool WindowManagerCaughtUp(WId other) {
  return Wmctrl({QStringLiteral("-i"), QStringLiteral("-r"), WindowId(other), QStringLiteral("-b"),
                 QStringLiteral("add,above")}) &&
         QTest::qWaitFor(
             [other] {
               return XProperty(other, "_NET_WM_STATE").contains(QStringLiteral("ABOVE"));
             },
             StepTimeoutMs);
}

// The sizes a window gives the window manager in WM_NORMAL_HINTS: "minimum" or "maximum".
QSize SizeHint(WId window, const QString& which) {
  const QRegularExpression line(
      QStringLiteral("program specified %1 size: (\\d+) by (\\d+)").arg(which));
  const QRegularExpressionMatch match = line.match(XProperty(window, "WM_NORMAL_HINTS"));
  return match.hasMatch() ? QSize(match.captured(1).toInt(), match.captured(2).toInt()) : QSize();
}

// A marker posted behind every event posted before it.
class Marker final : public QObject {
 public:
  bool Delivered() const { return Delivered_; }

 protected:
  bool event(QEvent* event) override {
    if (event->type() == QEvent::User) {
      Delivered_ = true;
      return true;
    }
    return QObject::event(event);
  }

 private:
  bool Delivered_ = false;
};

// Waits until every event and queued call posted so far has been handled, and what those posted in
// turn: a marker posted at the lowest priority comes after them, twice over.
bool Settled() {
  for (int round = 0; round < 2; ++round) {
    Marker marker;
    QCoreApplication::postEvent(&marker, new QEvent(QEvent::User), Qt::LowEventPriority);
    if (!QTest::qWaitFor([&marker] { return marker.Delivered(); }, StepTimeoutMs)) {
      return false;
    }
  }
  return true;
}

}  // namespace

class WindowManagerTest : public FormFixture {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    for (const char* tool : {"xdotool", "wmctrl", "xev", "xprop"}) {
      QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty(),
               qPrintable(QStringLiteral("%1 is needed (scripts/install-deps)").arg(tool)));
    }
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
    QTest::newRow("Подсказка by a screen reader's action, its box left with Escape")
        << int{HintByAction} << "Button11";
    QTest::newRow("Open by a screen reader's action, the save prompt answered Нет, cancelled")
        << int{OpenByAction} << "Button11";
    QTest::newRow("Open, the prompt and the dialog answered the moment they show")
        << int{OpenAnsweredAtOnce} << "Button11";
    QTest::newRow("Подсказка's box while the help viewer stays open behind the window")
        << int{BoxBesideHelp} << "Button11";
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
    std::optional<AnswerAtOnce> answerAtOnce;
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
      case HintByAction:
        steps = {ActionStep(form, "N7"), BoxStep(QString(), PressEscape)};
        break;
      case OpenAnsweredAtOnce:
        // Every box and dialog is answered the moment it shows, before the window manager has
        // given it the keyboard: as a screen reader's press of a button does, or keys typed
        // ahead that reach it as soon as its loop runs.
        answerAtOnce.emplace();
        steps = item("A1", "N3");
        break;
      case BoxBesideHelp:
        // The help viewer, opened and left open, is the window the keyboard had before the main
        // window; the box closing must not hand the keyboard to it.
        steps = Joined(
            {{QStringLiteral("the main window"), [&form] { return HasKeyboard(&form); },
              [] { KeysThroughX({QStringLiteral("F1")}); }},
             {QStringLiteral("the help viewer"),
              [&form] { return HasKeyboard(form.findChild<HelpViewer*>()); },
              [&form] {
                // Moved off the main window, as the player moves it to read beside the game.
                Xdotool({QStringLiteral("windowmove"),
                         QString::number(form.findChild<HelpViewer*>()->winId()),
                         QStringLiteral("750"), QStringLiteral("0")});
              }},
             {QStringLiteral("the help viewer beside the main window"),
              [&form] {
                return !form.frameGeometry().intersects(
                    form.findChild<HelpViewer*>()->frameGeometry());
              },
              [&form] {
                ClickThroughX(*form.menuBar(), {2, 2});
              }},
             {QStringLiteral("the main window again"), [&form] { return HasKeyboard(&form); },
              [&form] {
                QAction* n7 = form.findChild<QAction*>(QStringLiteral("N7"));
                ClickThroughX(*form.menuBar(), form.menuBar()->actionGeometry(n7).center());
              }}},
            {BoxStep(QString(), PressEscape)});
        break;
      case OpenByAction:
        steps = {ActionStep(form, "N3"),
                 BoxStep(QStringLiteral("Сохранить данную игру?"), ClickButton(QMessageBox::No)),
                 DialogStep(QStringLiteral("OpenDialog1"), PressEscape)};
        break;
    }

    const bool settingsPanel = flow == ColourDialog || flow == PictureDialog;
    const Play before(form.GameState());
    ActionFaults().clear();
    const Script script(std::move(steps));
    QTRY_VERIFY_WITH_TIMEOUT(script.Done(), 10 * StepTimeoutMs);
    QVERIFY2(script.Failure().isEmpty(), qPrintable(script.Failure()));
    QVERIFY(Settled());
    QVERIFY2(ActionFaults().isEmpty(), qPrintable(ActionFaults().join(QStringLiteral("; "))));

    // Back in the main window, for Qt and for the X server, with the focus where it was.
    QTRY_VERIFY_WITH_TIMEOUT(HasKeyboard(&form), StepTimeoutMs);
    QCOMPARE(FocusName(), focus);
    if (settingsPanel) {
      QVERIFY(Control(form, QStringLiteral("Panel8"))->isVisible());
    }
    // The focus came back without entering its control: nothing was chosen again, also once all
    // that its return set going has run.
    QVERIFY(Settled());
    Play after(form.GameState());
    if (flow == HintFromMenuBarKeys || flow == HintByAction || flow == BoxBesideHelp) {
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

  void keyboardLeftToAnotherProgram_data() {
    QTest::addColumn<bool>("help");
    QTest::newRow("Подсказка's box") << false;
    QTest::newRow("the help viewer") << true;
  }

  // A box or the help viewer closed from outside (as a taskbar closes a window) while the player
  // has gone on to another program leaves the keyboard with that program: the game takes nothing
  // back, and only its focus is where it was for when the player returns.
  void keyboardLeftToAnotherProgram() {
    QFETCH(bool, help);
    TForm1& form = *Form;
    form.findChild<QAction*>(QStringLiteral("N2"))->trigger();
    const QWidget* focus = form.focusWidget();
    OtherProgram other;
    QPointer<QWidget> box;
    const auto boxOpen = [&box, help, &form] {
      box = help ? static_cast<QWidget*>(form.findChild<HelpViewer*>())
                 : QApplication::activeModalWidget();
      return HasKeyboard(box);
    };
    std::vector<Step> steps;
    if (help) {
      steps = {{QStringLiteral("the main window"), [&form] { return HasKeyboard(&form); },
                [] { KeysThroughX({QStringLiteral("F1")}); }}};
    } else {
      steps = {ActionStep(form, "N7")};
    }
    steps.push_back(
        {QStringLiteral("the box with the keyboard"), boxOpen, [&other] { other.Start(); }});
    steps.push_back({QStringLiteral("the other program's window"),
                     [&other] { return other.Window() != 0; },
                     [&other] {
                       Xdotool({QStringLiteral("windowactivate"), WindowId(other.Window())});
                     }});
    steps.push_back({QStringLiteral("the other program with the keyboard"),
                     [&other] {
                       return XFocus() == other.Window() &&
                              QGuiApplication::focusWindow() == nullptr;
                     },
                     [&box] {
                       Wmctrl({QStringLiteral("-i"), QStringLiteral("-c"), WindowId(box->winId())});
                     }});
    ActionFaults().clear();
    const Script script(std::move(steps));
    QTRY_VERIFY_WITH_TIMEOUT(script.Done(), 10 * StepTimeoutMs);
    QVERIFY2(script.Failure().isEmpty(), qPrintable(script.Failure()));
    QTRY_VERIFY_WITH_TIMEOUT(box.isNull() || !box->isVisible(), StepTimeoutMs);

    QVERIFY(Settled());
    QVERIFY(WindowManagerCaughtUp(other.Window()));
    QCOMPARE(XFocus(), other.Window());
    QVERIFY(!form.isActiveWindow());
    QCOMPARE(FocusName(), QStringLiteral("(none)"));
    QCOMPARE(form.focusWidget(), focus);
  }

  // Full screen from the window manager (as its window menu or a key of the desktop makes it):
  // the window takes the whole screen with the game at its top left on its face, and when full
  // screen ends it has its fixed size again, with the same least and greatest size for the window
  // manager, which then offers no resizing.
  void fullScreenFromTheWindowManager() {
    TForm1& form = *Form;
    QTRY_VERIFY_WITH_TIMEOUT(HasKeyboard(&form), StepTimeoutMs);
    const QSize fixedSize = form.size();
    const QString window = WindowId(form.winId());
    QCOMPARE(SizeHint(form.winId(), QStringLiteral("minimum")), fixedSize);
    QCOMPARE(SizeHint(form.winId(), QStringLiteral("maximum")), fixedSize);

    QVERIFY(Wmctrl({QStringLiteral("-i"), QStringLiteral("-r"), window, QStringLiteral("-b"),
                    QStringLiteral("add,fullscreen")}));
    const QRect screen = form.screen()->geometry();
    QTRY_VERIFY_WITH_TIMEOUT(form.isFullScreen() && form.geometry() == screen, StepTimeoutMs);
    QVERIFY(Settled());
    QVERIFY(form.isFullScreen());
    QCOMPARE(form.geometry(), screen);
    QCOMPARE(form.ClientArea()->geometry(),
             QRect(QPoint(0, form.menuBar()->height()), ClientAreaSize));
    const QImage shown = form.grab().toImage();
    const QColor face = GameFacePalette().color(QPalette::Window);
    for (const QPoint corner : {QPoint(shown.width() - 1, 0), QPoint(0, shown.height() - 1),
                                QPoint(shown.width() - 1, shown.height() - 1)}) {
      QCOMPARE(shown.pixelColor(corner), face);
    }

    QVERIFY(Wmctrl({QStringLiteral("-i"), QStringLiteral("-r"), window, QStringLiteral("-b"),
                    QStringLiteral("remove,fullscreen")}));
    QTRY_VERIFY_WITH_TIMEOUT(!form.isFullScreen() && form.size() == fixedSize, StepTimeoutMs);
    QTRY_COMPARE_WITH_TIMEOUT(SizeHint(form.winId(), QStringLiteral("maximum")), fixedSize,
                              StepTimeoutMs);
    QCOMPARE(SizeHint(form.winId(), QStringLiteral("minimum")), fixedSize);
    QVERIFY(Settled());
    QCOMPARE(form.size(), fixedSize);
    QVERIFY(!XProperty(form.winId(), "_NET_WM_ALLOWED_ACTIONS")
                 .contains(QStringLiteral("_NET_WM_ACTION_RESIZE")));
    QVERIFY(!form.isFullScreen());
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
