// While a box or a dialog of the window is open, the window takes no input: not from the mouse
// and the keyboard, which the window system keeps away, and not from a screen reader's actions,
// which reach the controls past it. The box's own controls still work.

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "GameSnapshot.h"
#include "WindowTestKit.h"

namespace tsifrel::test {
namespace {

void Act(QAccessibleInterface* target, const QString& action) {
  QVERIFY(target != nullptr);
  QAccessibleActionInterface* actions = target->actionInterface();
  QVERIFY(actions != nullptr);
  actions->doAction(action);
  QCoreApplication::processEvents();
}

void Press(QAccessibleInterface* target) {
  Act(target, QAccessibleActionInterface::pressAction());
}

QAccessibleInterface* Described(QWidget* control) {
  return QAccessible::queryAccessibleInterface(control);
}

// Runs every action a screen reader offers on the window's controls and menus while `box` is
// open, and checks that the game and the focus stayed as they were. A box or dialog that an
// action opens inside this one is counted and closed, so that the test fails rather than waits.
int TryEveryReaderAction(TForm1& form, QDialog& box) {
  int nested = 0;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&nested, &box] {
    auto* other = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (other != nullptr && other != &box) {
      ++nested;
      other->reject();
    }
  });
  watch.start(10);
  const GameSnapshot atOpen(form.GameState());
  QWidget* focusAtOpen = form.focusWidget();
  Press(Described(CellButtonAt(form, 1, 3)));
  Act(Described(CellButtonAt(form, 2, 2)), QAccessibleActionInterface::setFocusAction());
  Press(Described(Control(form, QStringLiteral("BitBtn1"))));
  Press(Described(Control(form, QStringLiteral("Button221"))));
  Act(Described(Control(form, QStringLiteral("UpDown1"))),
      QAccessibleActionInterface::decreaseAction());
  Press(Described(Control(form, QStringLiteral("RadioButton1"))));
  QAccessibleInterface* menuBar = Described(form.menuBar());
  for (const char* item : {"Новая игра", "Уровень 3", "Игра с клавиатуры", "Параметры",
                           "О программе", "Открыть", "Сохранить", "Подсказка"}) {
    Press(FindNamed(menuBar, QString::fromUtf8(item)));
  }
  [&] {
    QVERIFY(box.isVisible());
    QCOMPARE(GameSnapshot(form.GameState()), atOpen);
    QCOMPARE(form.focusWidget(), focusAtOpen);
  }();
  return nested;
}

// The box's own buttons still work: OK, or Нет for the save prompt; a dialog is cancelled.
void AnswerBox(QDialog& box) {
  auto* message = qobject_cast<QMessageBox*>(&box);
  if (message == nullptr) {
    box.reject();
    return;
  }
  QAbstractButton* answer = message->button(QMessageBox::Ok);
  if (answer == nullptr) {
    answer = message->button(QMessageBox::No);
  }
  QVERIFY(answer != nullptr);
  answer->click();
}

}  // namespace

class InputDuringBoxesTest : public FormFixture {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(Folder.isValid());
    QVERIFY(QDir::setCurrent(Folder.path()));
  }

  void ReaderActionsWaitForTheBox_data() {
    QTest::addColumn<QString>("box");
    QTest::newRow("the hint's box") << QStringLiteral("hint");
    QTest::newRow("the save prompt of Open") << QStringLiteral("open");
    QTest::newRow("the save prompt of closing") << QStringLiteral("close");
    // A dialog that no game handler shows: the grid's colour, from the background panel.
    QTest::newRow("the grid's colour dialog") << QStringLiteral("colour");
  }

  // Every action a screen reader offers on the window's controls and menus, tried while the
  // box is open: a cell (its press and its focus), Undo, the rewrite, the scroll arrows, the
  // background's radio buttons, the panels' commands and the menu items, level and keyboard
  // play among them. The game and the focus stay as they were while the box is open, no other
  // box or dialog opens, the box still answers, and afterwards the menus' check marks and the
  // panels are as before.
  void ReaderActionsWaitForTheBox() {
    QFETCH(QString, box);
    ChooseMenuItem(*Form, "A1", "N2");
    Click(CellButtonAt(*Form, 1, 1));
    Click(CellButtonAt(*Form, 2, 1));
    Click(CellButtonAt(*Form, 1, 2));  // chosen, waiting for its partner
    int nestedBoxes = 0;
    bool answered = false;
    const DialogAnswerer answers(*Form, {[&](QDialog& dialog) {
      nestedBoxes = TryEveryReaderAction(*Form, dialog);
      AnswerBox(dialog);
      answered = true;
    }});
    if (box == QLatin1String("hint")) {
      ChooseMenuItem(*Form, "N7");
    } else if (box == QLatin1String("open")) {
      ChooseMenuItem(*Form, "A1", "N3");
    } else if (box == QLatin1String("colour")) {
      ChooseMenuItem(*Form, "N1", "N14");
      Click(Control(*Form, QStringLiteral("RadioButton1")));
    } else {
      Form->close();
    }
    QTRY_VERIFY(answered);
    QCOMPARE(nestedBoxes, 0);
    const QStringList expectedDialogs =
        box == QLatin1String("open")     ? QStringList({"QMessageBox", "QFileDialog"})
        : box == QLatin1String("colour") ? QStringList({"QColorDialog"})
                                         : QStringList({"QMessageBox"});
    QTRY_COMPARE(answers.Seen(), expectedDialogs);
    if (box == QLatin1String("close")) {
      QVERIFY(!Form->isVisible());  // Нет closes the window, and nothing else happened
    }
    QVERIFY(Form->findChild<QAction*>(QStringLiteral("N16"))->isChecked());
    QVERIFY(!Form->KeyboardPlay());
    QVERIFY(Control(*Form, QStringLiteral("Panel7"))->isHidden());
    // The grid chosen before its dialog opened stays chosen, its panel open; elsewhere neither.
    const bool colour = box == QLatin1String("colour");
    QCOMPARE(Control(*Form, QStringLiteral("Panel8"))->isHidden(), !colour);
    QCOMPARE(Control(*Form, QStringLiteral("StringGrid1"))->isHidden(), !colour);
  }

 private:
  QTemporaryDir Folder;
};

}  // namespace tsifrel::test

TSIFREL_WINDOW_TEST_MAIN(tsifrel::test::InputDuringBoxesTest)

#include "InputDuringBoxesTest.moc"
