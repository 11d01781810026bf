// The window as a screen reader sees it, through Qt's accessibility interfaces: what each cell
// button, Panel5, the counters and UpDown1 are called, their states and actions, and the
// events a screen reader is sent while the player makes a move, undoes it and scrolls.

#include <algorithm>
#include <functional>
#include <utility>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleValueInterface>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "WindowTestKit.h"
#include "savegame/SaveCodec.h"
#include "window/controls/CellButton.h"

namespace tsifrel::test {
namespace {

QAccessibleInterface* Described(QWidget* control) {
  QAccessibleInterface* described = QAccessible::queryAccessibleInterface(control);
  Q_ASSERT(described != nullptr);
  return described;
}

QString NameOf(QWidget* control) {
  return Described(control)->text(QAccessible::Name);
}

// Runs an accessibility action on the control, as a screen reader asks for it.
void Act(QWidget* control, const QString& action) {
  QAccessibleActionInterface* actions = Described(control)->actionInterface();
  QVERIFY(actions != nullptr);
  QVERIFY2(actions->actionNames().contains(action), qPrintable(action));
  actions->doAction(action);
  QCoreApplication::processEvents();
}

void Press(QWidget* control) {
  Act(control, QAccessibleActionInterface::pressAction());
}

// One event as the screen reader received it: what it was about and what that was called then.
struct Heard {
  QAccessible::Event Type;
  QString Object;
  QString Name;
  bool Hidden = false;
  bool CheckedChanged = false;
};

QList<Heard>& HeardEvents() {
  static QList<Heard> heard;
  return heard;
}

// What a test does as each event is heard, the way a screen reader in the program's own process
// would act on it: at once, while whatever sent the event is still running.
std::function<void(const QAccessibleEvent&)>& WhenHeard() {
  static std::function<void(const QAccessibleEvent&)> act;
  return act;
}

void Listen(QAccessibleEvent* event) {
  QAccessibleInterface* source = event->accessibleInterface();
  auto* widget = qobject_cast<QWidget*>(event->object());
  Heard heard{event->type(), event->object() ? event->object()->objectName() : QString(),
              source ? source->text(QAccessible::Name) : QString(),
              widget != nullptr && widget->isHidden()};
  if (event->type() == QAccessible::StateChanged) {
    heard.CheckedChanged =
        static_cast<QAccessibleStateChangeEvent*>(event)->changedStates().checked;
  }
  HeardEvents() << heard;
  if (WhenHeard()) {
    WhenHeard()(*event);
  }
}

QStringList Of(QAccessible::Event type) {
  QStringList found;
  for (const Heard& heard : HeardEvents()) {
    if (heard.Type == type) {
      found << heard.Object + QStringLiteral(": ") + heard.Name;
    }
  }
  return found;
}

// Reads each message box of the window as a screen reader gets it and presses its OK button
// with the press action; the main window becomes active again afterwards.
class BoxReader {
 public:
  BoxReader(TForm1& form, QStringList& transcript) : Form_(form), Transcript_(transcript) {
    QObject::connect(&Timer_, &QTimer::timeout, [this] { Poll(); });
    Timer_.start(10);
  }

 private:
  void Poll() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible() || box == Pressed_) {
      return;
    }
    // Qt's press of a push button is an animated click, which takes a moment to close the box.
    Pressed_ = box;
    QAccessibleInterface* described = Described(box);
    Transcript_ << QStringLiteral("box (%1): %2 / %3")
                       .arg(described->role() == QAccessible::AlertMessage
                                ? QStringLiteral("alert")
                                : QString::number(described->role()),
                            described->text(QAccessible::Name),
                            described->text(QAccessible::Value));
    if (QAccessibleInterface* ok = FindNamed(described, QStringLiteral("OK")); ok != nullptr) {
      Transcript_ << QStringLiteral("press OK");
      ok->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    } else {
      Transcript_ << QStringLiteral("(no OK button found)");
      box->buttons().constFirst()->click();
    }
    QTimer::singleShot(0, &Form_, [form = &Form_] { form->activateWindow(); });
  }

  TForm1& Form_;
  QStringList& Transcript_;
  QPointer<QMessageBox> Pressed_;
  QTimer Timer_;
};

enum class Position {
  Opening,
  PendingFirstCell,
  AfterStrike,
  AfterUndo,
  AfterRewrite,
  ScrolledLongSheet,
  PendingCellScrolledAbove,
  ViewFromTheSecondRow,
  ViewToTheRowBeforeTheLast,
  LastRowPartlyStruck,
  PendingInTheLastRow,
};

}  // namespace

class AccessibilityTest : public FormFixture {
  Q_OBJECT

 private:
  void ChooseCell(int windowRow, int col) { Press(CellButtonAt(*Form, windowRow, col)); }
  QWidget* Named(const QString& name) { return Control(*Form, name); }

  void SetUp(Position position) {
    switch (position) {
      case Position::Opening:
        ChooseMenuItem(*Form, "A1", "N2");
        break;
      case Position::PendingFirstCell:
        ChooseMenuItem(*Form, "A1", "N2");
        ChooseCell(1, 2);
        break;
      case Position::AfterStrike:
        ChooseMenuItem(*Form, "A1", "N2");
        ChooseCell(1, 1);
        ChooseCell(2, 1);
        break;
      case Position::AfterUndo:
        SetUp(Position::AfterStrike);
        Press(Named(QStringLiteral("BitBtn1")));
        break;
      case Position::AfterRewrite:
        ChooseMenuItem(*Form, "A1", "N2");
        Press(Named(QStringLiteral("Button221")));
        break;
      case Position::ScrolledLongSheet:
        ShowSheet(*Form, DistinctRows(40), 10);
        break;
      case Position::PendingCellScrolledAbove:
        ShowSheet(*Form, DistinctRows(40), 10);
        ChooseCell(1, 1);
        Act(Named(QStringLiteral("UpDown1")), QAccessibleActionInterface::decreaseAction());
        break;
      case Position::ViewFromTheSecondRow:
        ShowSheet(*Form, DistinctRows(40), 1);
        break;
      case Position::ViewToTheRowBeforeTheLast:
        ShowSheet(*Form, DistinctRows(40), 19);
        break;
      case Position::LastRowPartlyStruck:
        ShowSheet(*Form, {QStringLiteral("123456789"), QStringLiteral("100000009")}, 0);
        break;
      case Position::PendingInTheLastRow:
        SetUp(Position::LastRowPartlyStruck);
        ChooseCell(2, 9);
        break;
    }
  }

 private slots:
  void initTestCase() {
    QAccessible::installUpdateHandler(Listen);
    QAccessible::setActive(true);
    // The accessibility bridge switches itself on once it has found the accessibility bus.
    QTRY_VERIFY2_WITH_TIMEOUT(QAccessible::isActive(),
                              "no accessibility: run in a session with the accessibility bus, "
                              "on xcb with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1",
                              20000);
  }

  void cleanupTestCase() { QAccessible::installUpdateHandler(nullptr); }

  // These tests read the window as it is without the keyboard play, which a screen reader
  // switches on at start; the keyboard play has its own tests (KeyboardPlayTest).
  void init() {
    FormFixture::init();
    Form->SetKeyboardPlay(false);
    HeardEvents().clear();
  }

  // What each control is called, and whether it holds the pending first cell, in a table of
  // positions.
  void NamesAndStates_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("checked");
    const auto add = [](const char* row, Position position, const char* control, const char* name,
                        bool checked = false) {
      QTest::newRow(row) << static_cast<int>(position) << QString::fromLatin1(control)
                         << QString::fromUtf8(name) << checked;
    };
    using P = Position;
    add("opening: first cell", P::Opening, "Button11", "1, строка 1, столбец 1");
    add("opening: last digit", P::Opening, "Button39", "9, строка 3, столбец 9");
    add("opening: past the sheet", P::Opening, "Button41", "пусто, строка 4, столбец 1");
    add("opening: top edge", P::Opening, "Button1", "выше нет цифр, столбец 1");
    add("opening: bottom edge", P::Opening, "Button219", "ниже нет цифр, столбец 9");
    add("opening: Panel5", P::Opening, "Panel5", "Нажатая цифра: нет");
    add("opening: pairs", P::Opening, "Label2", "Кол-во пар: 0");
    add("opening: rows", P::Opening, "Label4", "Кол-во строк: 0");
    add("opening: rewrite", P::Opening, "Button221", "Прокрутка");
    add("opening: undo", P::Opening, "BitBtn1", "Отменить ход");
    add("opening: scroll", P::Opening, "UpDown1", "Листание строк");
    add("opening: about", P::Opening, "Panel7", "О программе");
    add("opening: about's OK", P::Opening, "BitBtn2", "OK");
    add("opening: background", P::Opening, "Panel8", "Параметры фона");
    add("pending: its cell", P::PendingFirstCell, "Button12", "2, строка 1, столбец 2", true);
    add("pending: another cell", P::PendingFirstCell, "Button11", "1, строка 1, столбец 1");
    add("pending: Panel5", P::PendingFirstCell, "Panel5", "Нажатая цифра: 2, строка 1, столбец 2");
    add("strike: first cell", P::AfterStrike, "Button11", "зачёркнута, строка 1, столбец 1");
    add("strike: second cell", P::AfterStrike, "Button21", "зачёркнута, строка 2, столбец 1");
    add("strike: Panel5", P::AfterStrike, "Panel5", "Нажатая цифра: нет");
    add("strike: pairs", P::AfterStrike, "Label2", "Кол-во пар: 1");
    add("undo: first cell", P::AfterUndo, "Button11", "1, строка 1, столбец 1");
    add("undo: pairs", P::AfterUndo, "Label2", "Кол-во пар: 0");
    add("undo: Panel5", P::AfterUndo, "Panel5", "Нажатая цифра: нет");
    add("rewrite: written row", P::AfterRewrite, "Button41", "1, строка 4, столбец 1");
    add("rewrite: last written", P::AfterRewrite, "Button69", "9, строка 6, столбец 9");
    add("scrolled: first row", P::ScrolledLongSheet, "Button11", "2, строка 11, столбец 1");
    add("scrolled: last row", P::ScrolledLongSheet, "Button209", "2, строка 30, столбец 9");
    add("scrolled: top edge", P::ScrolledLongSheet, "Button1", "1 выше, строка 10, столбец 1");
    add("scrolled: bottom edge", P::ScrolledLongSheet, "Button211", "4 ниже, строка 31, столбец 1");
    add("scrolled away: edge holds the pending cell", P::PendingCellScrolledAbove, "Button1",
        "2 выше, строка 11, столбец 1", true);
    add("scrolled away: the grid moved on", P::PendingCellScrolledAbove, "Button11",
        "3, строка 12, столбец 1");
    add("scrolled away: Panel5", P::PendingCellScrolledAbove, "Panel5",
        "Нажатая цифра: 2, строка 11, столбец 1");
    // The edge rows at the sheet's first and last rows, and the struck cells of the last row.
    add("from row 2: top edge shows row 1", P::ViewFromTheSecondRow, "Button1",
        "1 выше, строка 1, столбец 1");
    add("from row 2: bottom edge", P::ViewFromTheSecondRow, "Button219",
        "3 ниже, строка 22, столбец 9");
    add("to row 39: bottom edge shows the last row", P::ViewToTheRowBeforeTheLast, "Button211",
        "4 ниже, строка 40, столбец 1");
    add("to row 39: top edge", P::ViewToTheRowBeforeTheLast, "Button1",
        "1 выше, строка 19, столбец 1");
    add("last row: struck cell", P::LastRowPartlyStruck, "Button22",
        "зачёркнута, строка 2, столбец 2");
    add("last row: its last digit", P::LastRowPartlyStruck, "Button29", "9, строка 2, столбец 9");
    add("last row: past it", P::LastRowPartlyStruck, "Button31", "пусто, строка 3, столбец 1");
    add("last row: no edge above", P::LastRowPartlyStruck, "Button1", "выше нет цифр, столбец 1");
    add("last row: pending cell", P::PendingInTheLastRow, "Button29", "9, строка 2, столбец 9",
        true);
    add("last row: Panel5", P::PendingInTheLastRow, "Panel5",
        "Нажатая цифра: 9, строка 2, столбец 9");
  }

  void NamesAndStates() {
    QFETCH(int, position);
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(bool, checked);
    SetUp(static_cast<Position>(position));
    QWidget* widget = Named(control);
    QCOMPARE(NameOf(widget), name);
    QCOMPARE(bool(Described(widget)->state().checked), checked);
  }

  // No control of the window is ever called by a bare "0", and every cell button says where
  // it is.
  void NoControlIsANumberOrNameless_data() {
    QTest::addColumn<int>("position");
    QTest::newRow("opening") << static_cast<int>(Position::Opening);
    QTest::newRow("after a strike") << static_cast<int>(Position::AfterStrike);
    QTest::newRow("after the rewrite") << static_cast<int>(Position::AfterRewrite);
    QTest::newRow("scrolled") << static_cast<int>(Position::ScrolledLongSheet);
  }

  void NoControlIsANumberOrNameless() {
    QFETCH(int, position);
    SetUp(static_cast<Position>(position));
    for (QWidget* control : Form->ClientArea()->findChildren<QWidget*>()) {
      const QString name = NameOf(control);
      QVERIFY2(name != QStringLiteral("0"), qPrintable(control->objectName()));
      if (dynamic_cast<CellButton*>(control) != nullptr) {
        QVERIFY2(name.contains(QStringLiteral("столбец")), qPrintable(control->objectName()));
      }
    }
  }

  // A counter says its caption with its value once; the caption label is not read again.
  void CountersSayTheirCaptionsOnce() {
    for (const auto& [counter, caption] :
         {std::pair{"Label2", "Label1"}, std::pair{"Label4", "Label3"}}) {
      QVERIFY(
          Described(Named(QString::fromLatin1(counter)))->relations(QAccessible::Label).isEmpty());
      QVERIFY(Described(Named(QString::fromLatin1(caption)))->state().invisible);
    }
  }

  void UpDownIsAScrollControl() {
    SetUp(Position::ScrolledLongSheet);
    QAccessibleInterface* upDown = Described(Named(QStringLiteral("UpDown1")));
    QCOMPARE(upDown->role(), QAccessible::ScrollBar);
    QAccessibleValueInterface* value = upDown->valueInterface();
    QVERIFY(value != nullptr);
    QCOMPARE(value->minimumValue().toInt(), 0);
    QCOMPARE(value->maximumValue().toInt(), 20);
    QCOMPARE(value->currentValue().toInt(), 10);
    QCOMPARE(upDown->text(QAccessible::Description), QStringLiteral("Видны строки 11–30 из 40"));
    QVERIFY(!upDown->state().focusable);
  }

  // Increase is the up arrow: one row towards the start, and nothing past it; decrease the
  // down arrow, and nothing past the end.
  void IncreaseAndDecreaseScrollAsTheArrowsDo() {
    ShowSheet(*Form, DistinctRows(22), 1);
    QWidget* upDown = Named(QStringLiteral("UpDown1"));
    const Game& game = Form->GameState();
    Act(upDown, QAccessibleActionInterface::increaseAction());
    QCOMPARE(game.TopRow, 0);
    QCOMPARE(NameOf(CellButtonAt(*Form, 1, 1)), QStringLiteral("1, строка 1, столбец 1"));
    Act(upDown, QAccessibleActionInterface::increaseAction());
    QCOMPARE(game.TopRow, 0);
    Act(upDown, QAccessibleActionInterface::decreaseAction());
    Act(upDown, QAccessibleActionInterface::decreaseAction());
    Act(upDown, QAccessibleActionInterface::decreaseAction());
    QCOMPARE(game.TopRow, 2);
    QCOMPARE(Described(upDown)->valueInterface()->currentValue().toInt(), 2);
    QCOMPARE(FocusName(), QStringLiteral("Panel5"));
  }

  // Press is a click: it chooses the cell through its focus entry, and a press on the button
  // that already holds the focus chooses nothing, as a second click does.
  void PressChoosesACellOnce() {
    ChooseMenuItem(*Form, "A1", "N2");
    ChooseCell(1, 2);
    QCOMPARE(FocusName(), QStringLiteral("Button12"));
    ChooseCell(1, 2);
    const Game& game = Form->GameState();
    QVERIFY(game.FirstChosen);
    QCOMPARE(game.FirstCell, (CellRef{.Row = 0, .Col = 2}));
    ChooseCell(1, 8);  // 2 and 8 are not neighbours: 8 becomes the first cell
    QCOMPARE(NameOf(Named(QStringLiteral("Panel5"))),
             QStringLiteral("Нажатая цифра: 8, строка 1, столбец 8"));
    QVERIFY(!Described(CellButtonAt(*Form, 1, 2))->state().checked);
    QVERIFY(Described(CellButtonAt(*Form, 1, 8))->state().checked);
  }

  // An edge button's press chooses the cell it shows; a hidden or disabled button's press does
  // nothing, as no click can reach it.
  void PressOnEdgeAndUnreachableButtons() {
    ShowSheet(*Form, DistinctRows(40), 10);
    Press(CellButtonAt(*Form, 0, 3));
    const Game& game = Form->GameState();
    QCOMPARE(game.FirstCell, (CellRef{.Row = 9, .Col = 3}));
    QCOMPARE(FocusName(), QStringLiteral("Panel5"));
    Press(CellButtonAt(*Form, 1, 3));  // row 10 holds 4 under the 3 of row 9: no pair
    QCOMPARE(game.FirstCell, (CellRef{.Row = 10, .Col = 3}));

    ChooseMenuItem(*Form, "A1", "N2");
    ChooseCell(1, 1);
    ChooseCell(2, 1);
    Press(CellButtonAt(*Form, 1, 1));  // struck and hidden
    QVERIFY(!game.FirstChosen);
    Press(CellButtonAt(*Form, 0, 1));  // disabled: the sheet fits the view
    QCOMPARE(FocusName(), QStringLiteral("Panel5"));
  }

  void PressOnUndoAndRewrite() {
    SetUp(Position::AfterStrike);
    Press(Named(QStringLiteral("BitBtn1")));
    QCOMPARE(CaptionOf(*Form, "Label2"), QStringLiteral("0"));
    QCOMPARE(FocusName(), QStringLiteral("Panel5"));
    Press(Named(QStringLiteral("Button221")));
    QCOMPARE(Form->GameState().LastRow(), 5);
  }

  // The reader's SetFocus action moves the keyboard focus to the button as the program's own
  // focus moves do: in the keyboard play that entry never acts; without it a cell's entry
  // chooses the cell, as the arrow keys' entries do.
  void SetFocusActionMovesTheFocus_data() {
    QTest::addColumn<bool>("keyboardPlay");
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("chosen");
    QTest::newRow("keyboard play: the rewrite") << true << QStringLiteral("Button221") << false;
    QTest::newRow("keyboard play: a cell") << true << QStringLiteral("Button12") << false;
    QTest::newRow("a cell") << false << QStringLiteral("Button12") << true;
  }

  void SetFocusActionMovesTheFocus() {
    QFETCH(bool, keyboardPlay);
    QFETCH(QString, control);
    QFETCH(bool, chosen);
    ChooseMenuItem(*Form, "A1", "N2");
    Form->SetKeyboardPlay(keyboardPlay);
    const QStringList sheet = SheetText(Form->GameState());
    Act(Named(control), QAccessibleActionInterface::setFocusAction());
    QCOMPARE(FocusName(), control);
    QCOMPARE(Form->GameState().FirstChosen, chosen);
    QCOMPARE(SheetText(Form->GameState()), sheet);
  }

  // The OK button of the About panel closes it when pressed, as its click does.
  void PressOnAnOkButtonClicksIt() {
    ChooseMenuItem(*Form, "N9", "N12");
    QWidget* about = Named(QStringLiteral("Panel7"));
    QVERIFY(about->isVisible());
    Press(Named(QStringLiteral("BitBtn2")));
    QVERIFY(!about->isVisible());
  }

  // A whole short game played with the accessibility actions alone, with the transcript of
  // what the screen reader hears.
  void PlayAGameByAccessibilityAlone() {
    QStringList transcript;
    QStringList misheard;
    // What the reader hears of a control, checked against what the player must hear; every
    // difference is told at the end, with the whole transcript.
    const auto hear = [&transcript, &misheard](const QString& what, QWidget* control,
                                               const QString& expected) {
      const QString name = NameOf(control);
      transcript << what + QStringLiteral(": ") + name;
      if (name != expected) {
        misheard << QStringLiteral("%1: heard \"%2\", expected \"%3\"").arg(what, name, expected);
      }
    };
    const auto press = [&transcript](const QString& what, QWidget* control) {
      transcript << QStringLiteral("press ") + what;
      Press(control);
    };
    QWidget* panel5 = Named(QStringLiteral("Panel5"));
    QWidget* pairs = Named(QStringLiteral("Label2"));
    QWidget* rows = Named(QStringLiteral("Label4"));
    QWidget* upDown = Named(QStringLiteral("UpDown1"));
    QAccessibleInterface* menuBar = Described(Form->menuBar());
    const auto focus = [] { return QApplication::focusWidget(); };

    transcript << QStringLiteral("press menu item Новая игра");
    QAccessibleInterface* newGame = FindNamed(menuBar, QStringLiteral("Новая игра"));
    QVERIFY(newGame != nullptr);
    newGame->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
    hear(QStringLiteral("focus"), focus(), QStringLiteral("Нажатая цифра: нет"));
    hear(QStringLiteral("Button11"), CellButtonAt(*Form, 1, 1),
         QStringLiteral("1, строка 1, столбец 1"));
    hear(QStringLiteral("Button21"), CellButtonAt(*Form, 2, 1),
         QStringLiteral("1, строка 2, столбец 1"));
    press(QStringLiteral("Button11"), CellButtonAt(*Form, 1, 1));
    hear(QStringLiteral("focus"), focus(), QStringLiteral("1, строка 1, столбец 1"));
    hear(QStringLiteral("Panel5"), panel5, QStringLiteral("Нажатая цифра: 1, строка 1, столбец 1"));
    press(QStringLiteral("Button21"), CellButtonAt(*Form, 2, 1));
    hear(QStringLiteral("focus"), focus(), QStringLiteral("Нажатая цифра: нет"));
    hear(QStringLiteral("Label2"), pairs, QStringLiteral("Кол-во пар: 1"));
    hear(QStringLiteral("Label4"), rows, QStringLiteral("Кол-во строк: 0"));
    hear(QStringLiteral("Button11"), CellButtonAt(*Form, 1, 1),
         QStringLiteral("зачёркнута, строка 1, столбец 1"));
    press(QStringLiteral("BitBtn1"), Named(QStringLiteral("BitBtn1")));
    hear(QStringLiteral("focus"), focus(), QStringLiteral("Нажатая цифра: нет"));
    hear(QStringLiteral("Label2"), pairs, QStringLiteral("Кол-во пар: 0"));
    hear(QStringLiteral("Button11"), CellButtonAt(*Form, 1, 1),
         QStringLiteral("1, строка 1, столбец 1"));
    {
      BoxReader reader(*Form, transcript);
      transcript << QStringLiteral("press menu bar item Подсказка");
      QAccessibleInterface* hint = FindNamed(menuBar, QStringLiteral("Подсказка"));
      QVERIFY(hint != nullptr);
      hint->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
      QCoreApplication::processEvents();
    }
    ActivateWindowOf(Form.get());
    QVERIFY(transcript.contains(QStringLiteral("press OK")));
    for (int rewrite = 0; rewrite < 3; ++rewrite) {
      press(QStringLiteral("Button221"), Named(QStringLiteral("Button221")));
    }
    hear(QStringLiteral("UpDown1"), upDown, QStringLiteral("Листание строк"));
    QCOMPARE(Described(upDown)->text(QAccessible::Description),
             QStringLiteral("Видны строки 5–24 из 24"));
    hear(QStringLiteral("Button11"), CellButtonAt(*Form, 1, 1),
         QStringLiteral("1, строка 5, столбец 1"));
    transcript << QStringLiteral("increase UpDown1");
    Act(upDown, QAccessibleActionInterface::increaseAction());
    QCOMPARE(Described(upDown)->text(QAccessible::Description),
             QStringLiteral("Видны строки 4–23 из 24"));
    hear(QStringLiteral("Button11"), CellButtonAt(*Form, 1, 1),
         QStringLiteral("1, строка 4, столбец 1"));
    hear(QStringLiteral("Button1"), CellButtonAt(*Form, 0, 1),
         QStringLiteral("5 выше, строка 3, столбец 1"));
    hear(QStringLiteral("Button211"), CellButtonAt(*Form, 21, 1),
         QStringLiteral("5 ниже, строка 24, столбец 1"));

    // The end of a game: a sheet of one pair, struck with two presses.
    ShowSheet(*Form, {QStringLiteral("190000000")}, 0);
    transcript << QStringLiteral("(the game now holds one row: 1 9)");
    press(QStringLiteral("Button11"), CellButtonAt(*Form, 1, 1));
    press(QStringLiteral("Button12"), CellButtonAt(*Form, 1, 2));
    hear(QStringLiteral("focus"), focus(), QStringLiteral("Нажатая цифра: нет"));
    hear(QStringLiteral("Panel6"), Named(QStringLiteral("Panel6")), QStringLiteral("ПОБЕДА"));
    QVERIFY(Named(QStringLiteral("Panel6"))->isVisible());
    hear(QStringLiteral("Button11"), CellButtonAt(*Form, 1, 1),
         QStringLiteral("пусто, строка 1, столбец 1"));
    if (!misheard.isEmpty()) {
      qInfo().noquote() << transcript.join(QLatin1Char('\n'));
    }
    QVERIFY2(misheard.isEmpty(), qPrintable(misheard.join(QLatin1Char('\n'))));
  }

  // In the keyboard play every key is answered once, in a few words, as the news that takes the
  // reader's focus, in the order the player causes them: a game from its start to its end. Each
  // step is a key and what it must make the reader hear, all of it as one piece of news.
  void KeyboardPlayTellsEachResultOnce() {
    Form->SetKeyboardPlay(true);
    QStringList misheard;
    const auto heardNews = [] {
      QCoreApplication::processEvents();
      QStringList heard;
      for (const Heard& event : HeardEvents()) {
        if (event.Type == QAccessible::Focus && event.Object == QStringLiteral("NewsLine")) {
          heard << event.Name;
        }
      }
      HeardEvents().clear();
      return heard;
    };
    const auto step = [&](const QString& what, Qt::Key key, Qt::KeyboardModifiers modifiers,
                          const QStringList& news) {
      PressKey(key, modifiers);
      const QStringList heard = heardNews();
      if (heard != news) {
        misheard << QStringLiteral("%1: heard [%2], expected [%3]")
                        .arg(what, heard.join(QStringLiteral(" | ")),
                             news.join(QStringLiteral(" | ")));
      }
      return heard.join(QLatin1Char(' '));
    };
    const auto key = [&](const char* what, Qt::Key pressed, const char* news) {
      return step(QString::fromUtf8(what), pressed, Qt::NoModifier,
                  news[0] == 0 ? QStringList() : QStringList{QString::fromUtf8(news)});
    };
    const auto ctrl = [&](const char* what, Qt::Key pressed, const char* news) {
      return step(QString::fromUtf8(what), pressed, Qt::ControlModifier, {QString::fromUtf8(news)});
    };
    ChooseMenuItem(*Form, "A1", "N2");
    if (const QStringList heard = heardNews();
        heard != QStringList{QStringLiteral("Новая игра, уровень 1. 1, строка 1, столбец 1")}) {
      misheard << QStringLiteral("new game: heard [%1]").arg(heard.join(QStringLiteral(" | ")));
    }
    // A new game asks nothing of the game it replaces, and says that it replaced it.
    ChooseMenuItem(*Form, "A1", "N2");
    if (const QStringList heard = heardNews();
        heard != QStringList{QStringLiteral(
                     "Новая игра, уровень 1. Прежняя игра заменена. 1, строка 1, столбец 1")}) {
      misheard
          << QStringLiteral("a game replaced: heard [%1]").arg(heard.join(QStringLiteral(" | ")));
    }
    // The strike of the opening, Space, Down, Space, in at most twenty words.
    QStringList strike;
    strike << key("a first choice", Qt::Key_Space, "Выбрана 1");
    strike << key("down to the second 1", Qt::Key_Down, "1, строка 2");
    strike << key("a strike", Qt::Key_Space, "Вычеркнуты 1 и 1. Пар: 1");
    const QString strikeHeard = strike.join(QLatin1Char(' '));
    const qsizetype words = strikeHeard.split(QLatin1Char(' '), Qt::SkipEmptyParts).size();
    if (words > 20) {
      misheard << QStringLiteral("the strike took %1 words: %2").arg(words).arg(strikeHeard);
    }
    key("a struck cell", Qt::Key_Space, "Здесь нет цифры");
    key("up to the struck 1", Qt::Key_Up, "зачёркнута, строка 1");
    key("the top", Qt::Key_Up, "Первая строка");
    key("right", Qt::Key_Right, "2, столбец 2");
    key("chosen", Qt::Key_Space, "Выбрана 2");
    key("left to a struck cell", Qt::Key_Left, "зачёркнута, столбец 1");
    key("a struck cell, a cell chosen", Qt::Key_Space, "Здесь нет цифры");
    key("back to the chosen cell", Qt::Key_Right, "2 выбрана, столбец 2");
    key("the same cell again", Qt::Key_Space, "Уже выбрана");
    key("right", Qt::Key_Right, "3, столбец 3");
    key("left to the pending cell", Qt::Key_Left, "2 выбрана, столбец 2");
    key("right", Qt::Key_Right, "3, столбец 3");
    key("digits that do not pair", Qt::Key_Space, "2 и 3 не равны и не дают 10. Выбрана 3");
    key("down", Qt::Key_Down, "1, строка 2");
    key("right", Qt::Key_Right, "2, столбец 4");
    key("right", Qt::Key_Right, "1, столбец 5");
    key("right", Qt::Key_Right, "3, столбец 6");
    key("not neighbours", Qt::Key_Space, "3 и 3 не соседи. Выбрана 3");
    key("the row's start", Qt::Key_Home, "зачёркнута, столбец 1");
    key("the row's start again", Qt::Key_Home, "Начало строки");
    key("left at the start", Qt::Key_Left, "Начало строки");
    key("the row's end", Qt::Key_End, "1, столбец 9");
    key("right at the end", Qt::Key_Right, "Конец строки");
    key("the row read", Qt::Key_R, "Строка 2: х, 1, 1, 2, 1, 3, 1, 4, 1");
    key("the previous digit", Qt::Key_P, "4, столбец 8");
    ctrl("the sheet's end", Qt::Key_End, "1, строка 3");
    key("the next digit", Qt::Key_N, "9, столбец 9");
    key("the next digit past the last", Qt::Key_N, "Дальше цифр нет");
    ctrl("no digit below", Qt::Key_Down, "Ниже цифр нет");
    ctrl("the digit above", Qt::Key_Up, "1, строка 2");
    ctrl("undo", Qt::Key_Z, "Ход отменён: вернулись 1 и 1. Пар: 0");
    ctrl("nothing to undo", Qt::Key_Z, "Нечего отменять");
    key("the state", Qt::Key_F2,
        "Ничего не выбрано. Пар: 0, строк: 0. Подсказок осталось: 6. "
        "Видны строки 1–3 из 3");
    PressKey(Qt::Key_Tab);
    QCOMPARE(FocusName(), QStringLiteral("Button221"));
    heardNews();
    step(QStringLiteral("back to the board by Shift+Tab"), Qt::Key_Backtab, Qt::ShiftModifier,
         {QStringLiteral("Доска, 1, строка 2, столбец 9")});
    PressKey(Qt::Key_Tab);
    heardNews();
    key("a rewrite", Qt::Key_Space, "Переписано цифр: 27, строк: 6. 1, строка 2, столбец 9");
    ctrl("the sheet's start", Qt::Key_Home, "9, строка 1");
    ctrl("the sheet's end", Qt::Key_End, "9, строка 6");

    // A strike that leaves one row is no won game.
    ShowSheet(*Form, {QStringLiteral("190000000"), QStringLiteral("123456789")}, 0);
    Form->SetKeyboardPlay(true);
    PressKey(Qt::Key_Home, Qt::ControlModifier);
    PressKey(Qt::Key_Home);
    heardNews();
    key("chosen", Qt::Key_Space, "Выбрана 1");
    key("right", Qt::Key_Right, "9, столбец 2");
    key("a row removed", Qt::Key_Space,
        "Вычеркнуты 1 и 9. Убрана строка 1. Пар: 1, строк: 1. Пар больше нет");

    // The second cell's row removed, the first's kept.
    ShowSheet(*Form, {QStringLiteral("123456789"), QStringLiteral("000000001")}, 0);
    Form->SetKeyboardPlay(true);
    PressKey(Qt::Key_Home, Qt::ControlModifier);
    PressKey(Qt::Key_End);
    heardNews();
    key("chosen", Qt::Key_Space, "Выбрана 9");
    key("down", Qt::Key_Down, "1, строка 2");
    key("the second cell's row removed", Qt::Key_Space,
        "Вычеркнуты 9 и 1. Убрана строка 2. Пар: 2, строк: 2. Пар больше нет");

    // The end of a game: a sheet of one pair.
    ShowSheet(*Form, {QStringLiteral("190000000")}, 0);
    Form->SetKeyboardPlay(true);
    PressKey(Qt::Key_Home, Qt::ControlModifier);
    PressKey(Qt::Key_Home);
    heardNews();
    key("chosen", Qt::Key_Space, "Выбрана 1");
    key("right", Qt::Key_Right, "9, столбец 2");
    key("the won game", Qt::Key_Space, "Вычеркнуты 1 и 9. Убрана строка 1. Победа! Лист пуст");
    QVERIFY2(misheard.isEmpty(), qPrintable(misheard.join(QLatin1Char('\n'))));
  }

  // A screen reader's press that reaches the window while one of its handlers runs, here from the
  // news of a strike that the strike's handler tells, does nothing: no cell is chosen and no
  // move undone inside the strike.
  void ReaderActionsWaitForTheHandler() {
    ChooseMenuItem(*Form, "A1", "N2");
    ChooseCell(1, 1);
    bool pressed = false;
    WhenHeard() = [&](const QAccessibleEvent& event) {
      if (!pressed && event.type() == QAccessible::NameChanged &&
          event.object() == Named(QStringLiteral("Label2"))) {
        pressed = true;
        Press(CellButtonAt(*Form, 3, 1));
        Press(Named(QStringLiteral("BitBtn1")));
      }
    };
    ChooseCell(2, 1);
    WhenHeard() = nullptr;
    QVERIFY(pressed);
    const Game& game = Form->GameState();
    QCOMPARE(game.PairsStruck(), 1);
    QCOMPARE(game.History.size(), std::size_t{1});
    QVERIFY(!game.FirstChosen);
  }

  // The board, its news and its buttons name no role in the keyboard play, where the game says
  // what each of them does; without it the buttons are buttons.
  void NoRoleIsNamedInTheKeyboardPlay() {
    ChooseMenuItem(*Form, "A1", "N2");
    for (const bool keyboardPlay : {false, true}) {
      Form->SetKeyboardPlay(keyboardPlay);
      const QAccessible::Role buttons =
          keyboardPlay ? QAccessible::Whitespace : QAccessible::Button;
      for (const char* name : {"BitBtn1", "Button221", "BitBtn2", "Button11"}) {
        QCOMPARE(Described(Named(QString::fromLatin1(name)))->role(), buttons);
      }
      QCOMPARE(Described(Named(QStringLiteral("Panel1")))->role(),
               keyboardPlay ? QAccessible::Whitespace : QAccessible::Pane);
      for (QWidget* line : Form->findChildren<QWidget*>(QStringLiteral("NewsLine"))) {
        QCOMPARE(Described(line)->role(), QAccessible::Whitespace);
      }
    }
  }

  // F2 tells the state in either play.
  void TheStateIsToldInEitherPlay() {
    ChooseMenuItem(*Form, "A1", "N2");
    QCoreApplication::processEvents();
    HeardEvents().clear();
    QVERIFY(!Form->KeyboardPlay());
    PressKey(Qt::Key_F2);
    QTRY_COMPARE(Of(QAccessible::Focus).filter(QStringLiteral("NewsLine")),
                 QStringList{QStringLiteral("NewsLine: Ничего не выбрано. Пар: 0, строк: 0. "
                                            "Подсказок осталось: 6. Видны строки 1–3 из 3")});
  }

  // After a box the board tells the cursor's cell again: after the hint's box, the first cell of
  // the pair it names. Switching the keyboard play off and on is told.
  void AfterABoxTheCursorIsToldAgain() {
    Form->SetKeyboardPlay(true);
    ChooseMenuItem(*Form, "A1", "N2");
    QCoreApplication::processEvents();
    HeardEvents().clear();
    {
      const BoxAnswerer boxes(*Form);
      PressKey(Qt::Key_F3);
      QTRY_COMPARE(boxes.Seen().size(), std::size_t{1});
    }
    ActivateWindowOf(Form.get());
    QTRY_COMPARE(Of(QAccessible::Focus).filter(QStringLiteral("NewsLine")),
                 QStringList{QStringLiteral("NewsLine: 1, строка 1, столбец 1")});
    HeardEvents().clear();
    QAction* item = Form->findChild<QAction*>(QStringLiteral("N17"));
    item->trigger();
    QTRY_COMPARE(Of(QAccessible::Focus).filter(QStringLiteral("NewsLine")),
                 QStringList{QStringLiteral("NewsLine: Игра с клавиатуры выключена")});
    HeardEvents().clear();
    item->trigger();
    QTRY_COMPARE(Of(QAccessible::Focus).filter(QStringLiteral("NewsLine")),
                 QStringList{QStringLiteral("NewsLine: Игра с клавиатуры включена")});
  }

  // News of a command run while the window is not active (as when a dialog has just closed)
  // wait until it is active again and are told then, once.
  void NewsWaitForTheWindowToBeActive() {
    Form->SetKeyboardPlay(true);
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    HeardEvents().clear();
    Form->findChild<QAction*>(QStringLiteral("N2"))->trigger();
    QCoreApplication::processEvents();
    QVERIFY(Of(QAccessible::Focus).filter(QStringLiteral("NewsLine")).isEmpty());
    ActivateWindowOf(Form.get());
    QTRY_COMPARE(
        Of(QAccessible::Focus).filter(QStringLiteral("NewsLine")),
        QStringList{QStringLiteral("NewsLine: Новая игра, уровень 1. 1, строка 1, столбец 1")});
    QCoreApplication::processEvents();
    QCOMPARE(Of(QAccessible::Focus).filter(QStringLiteral("NewsLine")).size(), 1);
  }

  // Open is told only when it read a file into the game: not when its dialog was cancelled, nor
  // after a file that a box says could not be read.
  void OpenIsToldOnlyWhenAFileWasRead() {
    Form->SetKeyboardPlay(true);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString good = folder.filePath(QStringLiteral("19.sav"));
    const QString junk = folder.filePath(QStringLiteral("junk.sav"));
    {
      const GamePosition position{.PairsStruck = "0",
                                  .RowsRemoved = "0",
                                  .LastRow = 0,
                                  .LastRowFill = ColumnCount,
                                  .Level = 1,
                                  .Rows = {{1, 9, 0, 0, 0, 0, 0, 0, 0}}};
      QFile file(good);
      QVERIFY(file.open(QIODevice::WriteOnly));
      const std::string bytes = EncodeSaveFile(position);
      file.write(bytes.data(), static_cast<qint64>(bytes.size()));
      QFile other(junk);
      QVERIFY(other.open(QIODevice::WriteOnly));
      other.write("no saved game");
    }
    const auto told = [] {
      return Of(QAccessible::Focus).filter(QStringLiteral("NewsLine: Игра открыта"));
    };
    const auto open = [this](std::vector<DialogAnswerer::Action> answers) {
      HeardEvents().clear();
      const DialogAnswerer answerer(*Form, std::move(answers));
      ChooseMenuItem(*Form, "A1", "N3");
      ActivateWindowOf(Form.get());
      QCoreApplication::processEvents();
    };
    open({ChooseFile(good)});
    QTRY_COMPARE(told(), QStringList{QStringLiteral(
                             "NewsLine: Игра открыта: 19.sav. Уровень 1. Пар: 0, строк: 0. "
                             "1, строка 1, столбец 1")});
    // With the game in progress, each Open asks first whether to save it: no.
    const auto no = [](QDialog& box) {
      dynamic_cast<QMessageBox&>(box).button(QMessageBox::No)->click();
    };
    open({no, [](QDialog& dialog) { dialog.reject(); }});
    QVERIFY(told().isEmpty());
    open({no, ChooseFile(junk), [](QDialog& box) { box.accept(); }});
    QVERIFY(told().isEmpty());
  }

  // A strike: the screen reader hears Panel5 take the focus with its new name and the counter
  // change, and of the struck buttons only that they are hidden.
  void AStrikeIsToldByPanel5AndTheCounter() {
    ChooseMenuItem(*Form, "A1", "N2");
    ChooseCell(1, 1);
    HeardEvents().clear();
    ChooseCell(2, 1);
    const QStringList focus = Of(QAccessible::Focus);
    QVERIFY(!focus.isEmpty());
    QCOMPARE(focus.last(), QStringLiteral("Panel5: Нажатая цифра: нет"));
    // A hidden button is named only by its own hiding, and by the toolkit's news of the focus
    // entry that struck it, which the focus the window moved on then follows.
    for (const Heard& heard : HeardEvents()) {
      QVERIFY2(!heard.Hidden || heard.Type == QAccessible::ObjectHide ||
                   heard.Type == QAccessible::Focus,
               qPrintable(heard.Object));
      QVERIFY2(heard.Name != QStringLiteral("0"), qPrintable(heard.Object));
    }
    QVERIFY(Of(QAccessible::NameChanged).contains(QStringLiteral("Panel5: Нажатая цифра: нет")));
    QVERIFY(Of(QAccessible::NameChanged).contains(QStringLiteral("Label2: Кол-во пар: 1")));
    // Only the controls whose change matters are renamed; the cell buttons are read as the
    // player comes to them.
    for (const QString& renamed : Of(QAccessible::NameChanged)) {
      QVERIFY2(!renamed.startsWith(QStringLiteral("Button")), qPrintable(renamed));
    }
  }

  // The first choice: the focus stays on the button, which now carries the pending cell.
  void AFirstChoiceIsToldByItsButtonAndPanel5() {
    ChooseMenuItem(*Form, "A1", "N2");
    HeardEvents().clear();
    ChooseCell(3, 5);
    QCOMPARE(Of(QAccessible::Focus).last(), QStringLiteral("Button35: 7, строка 3, столбец 5"));
    QVERIFY(Of(QAccessible::NameChanged)
                .contains(QStringLiteral("Panel5: Нажатая цифра: 7, строка 3, столбец 5")));
    QVERIFY(std::ranges::any_of(HeardEvents(), [](const Heard& heard) {
      return heard.CheckedChanged && heard.Object == QStringLiteral("Button35");
    }));
  }

  // Undo and the rewrite park the focus on Panel5: the last focus news is Panel5, not the
  // button that started them.
  void UndoAndRewriteLeaveTheFocusNewsOnPanel5() {
    SetUp(Position::AfterStrike);
    HeardEvents().clear();
    Press(Named(QStringLiteral("BitBtn1")));
    QCOMPARE(Of(QAccessible::Focus).last(), QStringLiteral("Panel5: Нажатая цифра: нет"));
    QVERIFY(Of(QAccessible::NameChanged).contains(QStringLiteral("Label2: Кол-во пар: 0")));
    HeardEvents().clear();
    Press(Named(QStringLiteral("Button221")));
    QCOMPARE(Of(QAccessible::Focus).last(), QStringLiteral("Panel5: Нажатая цифра: нет"));
  }

  // A scroll tells the new position and the rows in view once. Of the other controls only the
  // cell buttons whose digit changed are renamed, by the toolkit as their captions change, each
  // told with the cell it now shows; a screen reader reads them as the player comes to them
  // (Orca keeps pace with the scrolling keyboard cursor whether or not they are told).
  void AScrollIsToldOnce() {
    ShowSheet(*Form, DistinctRows(40), 10);
    HeardEvents().clear();
    Act(Named(QStringLiteral("UpDown1")), QAccessibleActionInterface::increaseAction());
    int valueChanges = 0;
    for (const Heard& heard : HeardEvents()) {
      valueChanges += heard.Type == QAccessible::ValueChanged ? 1 : 0;
      if (heard.Type != QAccessible::NameChanged) {
        continue;
      }
      QVERIFY2(heard.Object.startsWith(QStringLiteral("Button")) && !heard.Hidden,
               qPrintable(heard.Object));
      QCOMPARE(heard.Name, NameOf(Named(heard.Object)));
    }
    QCOMPARE(valueChanges, 1);
    QCOMPARE(Of(QAccessible::DescriptionChanged),
             QStringList{QStringLiteral("UpDown1: Листание строк")});
  }
};

}  // namespace tsifrel::test

TSIFREL_WINDOW_TEST_MAIN(tsifrel::test::AccessibilityTest)
#include "AccessibilityTest.moc"
