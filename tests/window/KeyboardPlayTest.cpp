// The keyboard play: the board one stop of the Tab order with a cursor over the sheet, keys
// that move the cursor and the view, Space and Enter that act as a click does, entries that
// never act, and the window without it exactly as before.

#include <QAction>
#include <QMenuBar>
#include <QTest>

#include "WindowTestKit.h"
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
    PressKey(static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));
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

  // Tab goes board, BitBtn1 (when enabled), Button221, board; no entry acts. Space on Button221
  // rewrites and hands the keys back to the board.
  void TabAroundTheWindowNeverActs() {
    StartKeyboardPlay({QStringLiteral("123456789"), QStringLiteral("100000009")}, 0);
    const Game& game = Form->GameState();
    PressKey(Qt::Key_Space);
    PressKey(Qt::Key_Down);
    PressKey(Qt::Key_Space);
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
