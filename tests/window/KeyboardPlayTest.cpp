// The keyboard play: the board one stop of the Tab order with a cursor over the sheet, keys
// that move the cursor and the view, Space and Enter that act as a click does, entries that
// never act, and the window without it exactly as before.

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QTest>

#include "WindowTestKit.h"
#include "window/controls/BoardCursorFrame.h"
#include "window/controls/CellButton.h"

namespace tsifrel::test {

class KeyboardPlayTest : public FormFixture {
  Q_OBJECT

 private:
  void StartKeyboardPlay(const QStringList& rows, int topRow) {
    ShowSheet(*Form, rows, topRow);
    Form->SetKeyboardPlay(true);
    Control(*Form, QStringLiteral("Panel1"))->setFocus(Qt::OtherFocusReason);
  }

  // The keyboard play on a sheet whose first column starts with the pair 1 and 1, struck by
  // keys from the cursor's first place: Space, Down, Space.
  void StrikeTheFirstColumnsPair() {
    StartKeyboardPlay({QStringLiteral("123456789"), QStringLiteral("100000009")}, 0);
    PressKey(Qt::Key_Space);
    PressKey(Qt::Key_Down);
    PressKey(Qt::Key_Space);
  }

 private slots:
  void TheItemIsCheckableAndOffWithoutAScreenReader() {
    auto* item = Form->findChild<QAction*>(QStringLiteral("N17"));
    QVERIFY(item != nullptr);
    QCOMPARE(item->text(), QStringLiteral("Игра с клавиатуры"));
    QVERIFY(item->isCheckable());
    QVERIFY(!item->isChecked());
    QVERIFY(!Form->KeyboardPlay());
    item->trigger();
    QVERIFY(Form->KeyboardPlay());
  }

  // Each key in each place: the cursor's cell after it and the view's first row.
  void KeysMoveTheCursorAndTheView_data() {
    QTest::addColumn<int>("topRow");
    QTest::addColumn<int>("fromRow");
    QTest::addColumn<int>("fromCol");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("toRow");
    QTest::addColumn<int>("toCol");
    QTest::addColumn<int>("topRowAfter");
    const auto add = [](const char* name, int top, CellRef from, Qt::Key key,
                        Qt::KeyboardModifiers modifiers, CellRef to, int topAfter) {
      QTest::newRow(name) << top << from.Row << from.Col << int(key) << int(modifiers) << to.Row
                          << to.Col << topAfter;
    };
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    add("right", 10, {12, 3}, Qt::Key_Right, none, {12, 4}, 10);
    add("right at column 9", 10, {12, 9}, Qt::Key_Right, none, {12, 9}, 10);
    add("left at column 1", 10, {12, 1}, Qt::Key_Left, none, {12, 1}, 10);
    add("up inside the view", 10, {12, 3}, Qt::Key_Up, none, {11, 3}, 10);
    add("up past the view's first row", 10, {10, 3}, Qt::Key_Up, none, {9, 3}, 9);
    add("down past the view's last row", 10, {29, 3}, Qt::Key_Down, none, {30, 3}, 11);
    add("up at the sheet's start", 0, {0, 3}, Qt::Key_Up, none, {0, 3}, 0);
    add("down at the sheet's end", 20, {39, 3}, Qt::Key_Down, none, {39, 3}, 20);
    add("home", 10, {12, 5}, Qt::Key_Home, none, {12, 1}, 10);
    add("end", 10, {12, 5}, Qt::Key_End, none, {12, 9}, 10);
    add("ctrl+home", 10, {12, 5}, Qt::Key_Home, Qt::ControlModifier, {0, 5}, 0);
    add("ctrl+end", 10, {12, 5}, Qt::Key_End, Qt::ControlModifier, {39, 5}, 20);
    add("page up", 10, {25, 5}, Qt::Key_PageUp, none, {5, 5}, 5);
    add("page down", 10, {12, 5}, Qt::Key_PageDown, none, {32, 5}, 13);
    add("right onto a struck cell", 10, {11, 1}, Qt::Key_Right, none, {11, 2}, 10);
    // The letter keys jump to the next and previous standing digit, under a Latin and a Russian
    // layout alike (Т and З are the keys of N and P).
    add("N: the next digit past struck cells", 10, {11, 1}, Qt::Key_N, none, {12, 1}, 10);
    add("Т: the next digit", 10, {11, 1}, Qt::Key(0x0422), none, {12, 1}, 10);
    add("P: the previous digit past struck cells", 10, {12, 1}, Qt::Key_P, none, {11, 1}, 10);
    add("З: the previous digit", 10, {12, 1}, Qt::Key(0x0417), none, {11, 1}, 10);
    add("N: the next digit past the view", 10, {29, 9}, Qt::Key_N, none, {30, 1}, 11);
    add("N: none after the last", 20, {39, 9}, Qt::Key_N, none, {39, 9}, 20);
    add("R: the row read, the cursor stays", 10, {12, 5}, Qt::Key_R, none, {12, 5}, 10);
    // Ctrl+Down and Ctrl+Up jump to the nearest standing digit below and above in the column.
    add("ctrl+down past a struck cell", 10, {10, 2}, Qt::Key_Down, Qt::ControlModifier, {12, 2},
        10);
    add("ctrl+up past a struck cell", 10, {12, 2}, Qt::Key_Up, Qt::ControlModifier, {10, 2}, 10);
  }

  void KeysMoveTheCursorAndTheView() {
    QFETCH(int, topRow);
    QFETCH(int, fromRow);
    QFETCH(int, fromCol);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, toRow);
    QFETCH(int, toCol);
    QFETCH(int, topRowAfter);
    QStringList rows = DistinctRows(40);
    rows[11] = QStringLiteral("100000000");  // row 11 holds struck cells
    StartKeyboardPlay(rows, topRow);
    // The cursor comes to its cell from inside the view.
    PressKey(Qt::Key_Home, Qt::ControlModifier);
    for (int row = 0; row < fromRow; ++row) {
      PressKey(Qt::Key_Down);
    }
    PressKey(Qt::Key_Home);
    for (int col = 1; col < fromCol; ++col) {
      PressKey(Qt::Key_Right);
    }
    const Game& game = Form->GameState();
    if (game.TopRow != topRow) {
      // Bring the view back where the case starts, the cursor staying on its cell.
      Form->GameState().TopRow = topRow;
      ShowSheet(*Form, SheetText(game), topRow);
      Control(*Form, QStringLiteral("Panel1"))->setFocus(Qt::OtherFocusReason);
    }
    QCOMPARE(Form->Cursor(), (CellRef{fromRow, fromCol}));
    const QStringList sheet = SheetText(game);
    if (key > 0xff) {
      // A Russian letter, its text the small letter, as a Russian layout sends it.
      QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), static_cast<Qt::Key>(key),
                          QString(QChar(key)).toLower(), Qt::KeyboardModifiers(modifiers));
    } else {
      PressKey(static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));
    }
    QCOMPARE(Form->Cursor(), (CellRef{toRow, toCol}));
    QCOMPARE(game.TopRow, topRowAfter);
    QCOMPARE(SheetText(game), sheet);
    QCOMPARE(FocusName(), QStringLiteral("Panel1"));
    QVERIFY(!game.FirstChosen);
  }

  // Space and Enter choose the cell under the cursor as a click does: a first choice, a strike,
  // nothing on a struck cell.
  void SpaceAndEnterChooseAsAClickDoes() {
    StartKeyboardPlay({QStringLiteral("123456789"), QStringLiteral("100000009")}, 0);
    const Game& game = Form->GameState();
    PressKey(Qt::Key_Space);
    QVERIFY(game.FirstChosen);
    QCOMPARE(game.FirstCell, (CellRef{0, 1}));
    PressKey(Qt::Key_Down);
    PressKey(Qt::Key_Return);
    QCOMPARE(game.PairsStruck(), 1);
    QCOMPARE(FocusName(), QStringLiteral("Panel1"));
    PressKey(Qt::Key_Space);  // the struck cell under the cursor
    QVERIFY(!game.FirstChosen);
    QCOMPARE(game.PairsStruck(), 1);
    PressKey(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(game.PairsStruck(), 0);
  }

  // Space and Enter on Отменить ход undo a move, as Ctrl+Z and Alt+U do on the board; the keys
  // go back to the board.
  void UndoByEveryKey_data() {
    QTest::addColumn<QString>("way");
    QTest::newRow("Space on Отменить ход") << QStringLiteral("space");
    QTest::newRow("Enter on Отменить ход") << QStringLiteral("enter");
    QTest::newRow("Ctrl+Z") << QStringLiteral("ctrl+z");
    QTest::newRow("Alt+U") << QStringLiteral("alt+u");
  }

  void UndoByEveryKey() {
    QFETCH(QString, way);
    StrikeTheFirstColumnsPair();
    const Game& game = Form->GameState();
    QCOMPARE(game.PairsStruck(), 1);
    if (way == QLatin1String("space") || way == QLatin1String("enter")) {
      PressKey(Qt::Key_Tab);
      QCOMPARE(FocusName(), QStringLiteral("BitBtn1"));
      PressKey(way == QLatin1String("space") ? Qt::Key_Space : Qt::Key_Return);
    } else if (way == QLatin1String("ctrl+z")) {
      PressKey(Qt::Key_Z, Qt::ControlModifier);
    } else {
      // Through the window, as the window system delivers keys, so that Alt reaches the access
      // key's shortcut.
      QTest::sendKeyEvent(QTest::Click, Form->windowHandle(), Qt::Key_U, QStringLiteral("u"),
                          Qt::AltModifier);
    }
    QCOMPARE(game.PairsStruck(), 0);
    QCOMPARE(FocusName(), QStringLiteral("Panel1"));
  }

  // F3 gives the hint; its box says what it says without the keyboard play, and when it closes
  // the cursor stands on the first cell the hint names, the board holding the keys.
  void F3GivesTheHintAndTheCursorGoesToItsFirstCell() {
    // Rows without a pair but for the two 5s of row 34.
    QStringList rows;
    for (int row = 0; row < 40; ++row) {
      rows << (row % 2 == 0 ? QStringLiteral("121212121") : QStringLiteral("343434343"));
    }
    rows[33] = QStringLiteral("553636363");
    StartKeyboardPlay(rows, 0);
    const BoxAnswerer boxes(*Form);
    PressKey(Qt::Key_F3);
    QTRY_COMPARE(boxes.Seen().size(), std::size_t{1});
    QCOMPARE(boxes.Seen().front().Caption, QStringLiteral("Подсказка"));
    QVERIFY(boxes.Seen().front().Text.contains(QStringLiteral("1 кнопка 34-1, 2 кнопка 34-2")));
    QTRY_COMPARE(FocusName(), QStringLiteral("Panel1"));
    QCOMPARE(Form->Cursor(), (CellRef{33, 1}));
    QVERIFY(Form->GameState().TopRow <= 33 && Form->GameState().TopRow + ViewRowCount > 33);
    PressKey(Qt::Key_Right);
    QCOMPARE(Form->Cursor(), (CellRef{33, 2}));
  }

  // A click in the keyboard play takes the keyboard cursor to the clicked cell, whether the click
  // chose it, struck a pair with it or found no partner, on a sheet of one row too: the next key
  // goes on from there.
  void AClickTakesTheCursorAlong_data() {
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("firstRow");
    QTest::addColumn<int>("firstCol");
    QTest::addColumn<int>("secondRow");
    QTest::addColumn<int>("secondCol");
    const QStringList twoRows{QStringLiteral("123456789"), QStringLiteral("100000009")};
    QTest::newRow("a first choice") << twoRows << 0 << 0 << 1 << 3;
    QTest::newRow("a strike") << twoRows << 1 << 1 << 2 << 1;
    QTest::newRow("no pair") << twoRows << 1 << 2 << 2 << 9;
    QTest::newRow("one row") << QStringList{QStringLiteral("123456789")} << 0 << 0 << 1 << 6;
  }

  void AClickTakesTheCursorAlong() {
    QFETCH(QStringList, rows);
    QFETCH(int, firstRow);
    QFETCH(int, firstCol);
    QFETCH(int, secondRow);
    QFETCH(int, secondCol);
    StartKeyboardPlay(rows, 0);
    if (firstRow > 0) {
      Click(CellButtonAt(*Form, firstRow, firstCol));
    }
    Click(CellButtonAt(*Form, secondRow, secondCol));
    QCOMPARE(Form->Cursor(), (CellRef{secondRow - 1, secondCol}));
    PressKey(Qt::Key_Home);
    QCOMPARE(Form->Cursor(), (CellRef{secondRow - 1, 1}));
  }

  // The settings panel's controls are stops of the keyboard play's Tab order while it is shown,
  // its OK button among them; the cursor's frame shows only while the board holds the keys.
  void TheTabOrderTakesInTheSettingsPanelAndTheFrameFollowsTheBoard() {
    StartKeyboardPlay({QStringLiteral("123456789")}, 0);
    QWidget* frame = nullptr;
    for (QWidget* child : Form->findChildren<QWidget*>()) {
      frame = dynamic_cast<BoardCursorFrame*>(child) != nullptr ? child : frame;
    }
    QVERIFY(frame != nullptr);
    QVERIFY(frame->isVisible());
    ChooseMenuItem(*Form, "N1", "N14");
    QCOMPARE(FocusName(), QStringLiteral("BitBtn3"));
    QVERIFY(!frame->isVisible());
    QStringList stops;
    for (const bool forward : {false, true, true}) {
      PressKey(forward ? Qt::Key_Tab : Qt::Key_Backtab,
               forward ? Qt::NoModifier : Qt::ShiftModifier);
      stops << FocusName();
      QCOMPARE(frame->isVisible(), FocusName() == QStringLiteral("Panel1"));
    }
    // Leaving the panel for the board closes it.
    QCOMPARE(stops, (QStringList{"RadioButton2", "BitBtn3", "Panel1"}));
    QVERIFY(Control(*Form, QStringLiteral("Panel8"))->isHidden());
  }

  // Tab goes board, BitBtn1 (when enabled), Button221, board; no entry acts. Space on Button221
  // rewrites and hands the keys back to the board.
  void TabAroundTheWindowNeverActs() {
    StrikeTheFirstColumnsPair();
    const Game& game = Form->GameState();
    QCOMPARE(game.PairsStruck(), 1);
    const QStringList sheet = SheetText(game);
    QStringList stops;
    for (int step = 0; step < 6; ++step) {
      PressKey(Qt::Key_Tab);
      stops << FocusName();
    }
    QCOMPARE(stops,
             (QStringList{"BitBtn1", "Button221", "Panel1", "BitBtn1", "Button221", "Panel1"}));
    for (int step = 0; step < 6; ++step) {
      PressKey(Qt::Key_Backtab, Qt::ShiftModifier);
    }
    QCOMPARE(FocusName(), QStringLiteral("Panel1"));
    PressKey(Qt::Key_Tab);
    PressKey(Qt::Key_Left);
    PressKey(Qt::Key_Up);
    QCOMPARE(SheetText(game), sheet);
    QCOMPARE(game.PairsStruck(), 1);
    PressKey(Qt::Key_Tab);
    QCOMPARE(FocusName(), QStringLiteral("Button221"));
    // The rewrite by its key: the board takes the focus, and the cursor keys act at once.
    PressKey(Qt::Key_Space);
    QVERIFY(SheetText(game) != sheet);
    QCOMPARE(FocusName(), QStringLiteral("Panel1"));
    const CellRef cursor = Form->Cursor();
    PressKey(Qt::Key_Down);
    QCOMPARE(Form->Cursor().Row, cursor.Row + 1);
  }

  // A click acts as it does without the keyboard play.
  void AClickStillChooses() {
    StartKeyboardPlay({QStringLiteral("123456789"), QStringLiteral("100000009")}, 0);
    Click(CellButtonAt(*Form, 1, 1));
    Click(CellButtonAt(*Form, 2, 1));
    QCOMPARE(Form->GameState().PairsStruck(), 1);
  }

  // The menu bar answers the Alt key while the board holds the focus.
  void AltOpensTheMenuFromTheBoard() {
    StartKeyboardPlay({QStringLiteral("123456789")}, 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Alt, Qt::AltModifier);
    QTRY_VERIFY(Form->menuBar()->activeAction() != nullptr);
  }
};

}  // namespace tsifrel::test

TSIFREL_WINDOW_TEST_MAIN(tsifrel::test::KeyboardPlayTest)
#include "KeyboardPlayTest.moc"
