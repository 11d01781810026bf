// Playing through the real window as a player does: mouse clicks on the cell buttons, Tab and
// arrow keys, the menu, the spin control, with the message boxes answered by the test.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QWindow>

#include "GameSnapshot.h"
#include "WindowTestKit.h"
#include "window/controls/Panel.h"
#include "window/controls/PushButton.h"
#include "window/controls/UpDown.h"

namespace tsifrel::test {
namespace {

bool Enabled(const TForm1& form, const char* name) {
  return Control(form, QString::fromLatin1(name))->isEnabled();
}

bool Shown(const TForm1& form, const char* name) {
  return Control(form, QString::fromLatin1(name))->isVisible();
}

QString EdgeRowText(const TForm1& form, bool top) {
  QString text;
  for (int col = 1; col <= 9; ++col) {
    const auto* button = qobject_cast<QAbstractButton*>(CellButtonAt(form, top ? 0 : 21, col));
    text += button->isEnabled() ? button->text() : QStringLiteral(".");
  }
  return text;
}

// Clicks an arrow of UpDown1: the upper half for the up arrow, the lower half for the down one.
void ClickArrow(TForm1& form, Arrow arrow) {
  QWidget* upDown = Control(form, QStringLiteral("UpDown1"));
  const QPoint point(upDown->width() / 2,
                     arrow == Arrow::Up ? upDown->height() / 4 : upDown->height() * 3 / 4);
  QTest::mouseClick(upDown, Qt::LeftButton, Qt::NoModifier, point);
}

// Notes the program-wide cursor each time a repaint of the board parks the focus on Panel5,
// that is in the middle of the operation that repaints.
class CursorAtRepaint final : public QObject {
 public:
  explicit CursorAtRepaint(QWidget* panel5) { panel5->installEventFilter(this); }
  QList<Qt::CursorShape> Seen;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::FocusIn) {
      const QCursor* cursor = QGuiApplication::overrideCursor();
      Seen << (cursor ? cursor->shape() : Qt::ArrowCursor);
    }
    return false;
  }
};

}  // namespace

class PlayTest : public FormFixture {
  Q_OBJECT

 private slots:
  void NewGameShowsTheLevelOneOpening() {
    ChooseMenuItem(*Form, "A1", "N2");
    QCOMPARE(GridRowText(*Form, 1), QStringLiteral("123456789"));
    QCOMPARE(GridRowText(*Form, 2), QStringLiteral("111213141"));
    QCOMPARE(GridRowText(*Form, 3), QStringLiteral("516171819"));
    QCOMPARE(GridRowText(*Form, 4), QStringLiteral("........."));
    QVERIFY(Enabled(*Form, "Button221"));
    QVERIFY(!Enabled(*Form, "BitBtn1"));
    QVERIFY(!Enabled(*Form, "UpDown1"));
    QCOMPARE(EdgeRowText(*Form, true), QStringLiteral("........."));
    QCOMPARE(FocusName(), QStringLiteral("Panel5"));
  }

  void TwoClicksStrikeAPair() {
    ChooseMenuItem(*Form, "A1", "N2");
    Click(CellButtonAt(*Form, 1, 1));
    QCOMPARE(CaptionOf(*Form, "Panel5"), QStringLiteral("1"));
    QCOMPARE(FocusName(), QStringLiteral("Button11"));
    Click(CellButtonAt(*Form, 2, 1));
    QCOMPARE(GridRowText(*Form, 1), QStringLiteral(".23456789"));
    QCOMPARE(GridRowText(*Form, 2), QStringLiteral(".11213141"));
    QCOMPARE(CaptionOf(*Form, "Label2"), QStringLiteral("1"));
    QCOMPARE(CaptionOf(*Form, "Panel5"), QString());
    QVERIFY(Enabled(*Form, "BitBtn1"));
    QCOMPARE(FocusName(), QStringLiteral("Panel5"));
    QCOMPARE(Form->GameState().History.size(), 1U);
  }

  // The second click finds the focus on the button already and chooses nothing: the cell stays
  // the pending first cell, and the next button completes the move with it.
  void SameButtonClickedTwice() {
    ChooseMenuItem(*Form, "A1", "N2");
    Click(CellButtonAt(*Form, 1, 2));
    Click(CellButtonAt(*Form, 1, 2));
    const Game& game = Form->GameState();
    QVERIFY(game.FirstChosen);
    QCOMPARE(game.FirstCell, (CellRef{.Row = 0, .Col = 2}));
    QCOMPARE(CaptionOf(*Form, "Panel5"), QStringLiteral("2"));
    Click(CellButtonAt(*Form, 1, 8));  // 2 and 8 are not neighbours: 8 becomes the first cell
    QCOMPARE(CaptionOf(*Form, "Panel5"), QStringLiteral("8"));
    Click(CellButtonAt(*Form, 1, 9));  // 8 and 9 do not pair either
    Click(CellButtonAt(*Form, 2, 1));  // 9 and 1 follow each other in reading order
    QCOMPARE(GridRowText(*Form, 1), QStringLiteral("12345678."));
    QCOMPARE(GridRowText(*Form, 2), QStringLiteral(".11213141"));
  }

  void FailedPairKeepsTheSecondCell() {
    ChooseMenuItem(*Form, "A1", "N2");
    Click(CellButtonAt(*Form, 1, 1));
    Click(CellButtonAt(*Form, 1, 3));
    QCOMPARE(CaptionOf(*Form, "Panel5"), QStringLiteral("3"));
    QCOMPARE(CaptionOf(*Form, "Label2"), QStringLiteral("0"));
    QCOMPARE(FocusName(), QStringLiteral("Button13"));
    QCOMPARE(Form->GameState().FirstCell, (CellRef{.Row = 0, .Col = 3}));
  }

  // A first cell in the grid, the second through the bottom edge button of its column, which
  // shows the nearest digit below the view.
  void FirstInGridSecondThroughBottomEdge() {
    QStringList rows = DistinctRows(22);
    rows[19] = QStringLiteral("500000000");
    rows[20] = QStringLiteral("000000000");
    rows[21] = QStringLiteral("500000001");
    ShowSheet(*Form, rows, 0);
    QCOMPARE(EdgeRowText(*Form, false), QStringLiteral("5.......1"));
    Click(CellButtonAt(*Form, 20, 1));
    QCOMPARE(CaptionOf(*Form, "Panel5"), QStringLiteral("5"));
    Click(CellButtonAt(*Form, 21, 1));
    QCOMPARE(FocusName(), QStringLiteral("Panel5"));
    const Game& game = Form->GameState();
    QCOMPARE(game.History.size(), 1U);
    QCOMPARE(game.History.back().FirstRow, 19);
    QCOMPARE(game.History.back().SecondRow, 21);
    QCOMPARE(GridRowText(*Form, 20), QStringLiteral("........."));
    QCOMPARE(CaptionOf(*Form, "Label4"), QStringLiteral("1"));  // row 19 emptied and removed
  }

  void FirstInGridSecondThroughTopEdge() {
    QStringList rows = DistinctRows(23);
    rows[0] = QStringLiteral("000000300");
    rows[1] = QStringLiteral("000000000");
    rows[2] = QStringLiteral("123456789");
    ShowSheet(*Form, rows, 2);
    QCOMPARE(EdgeRowText(*Form, true), QStringLiteral("......3.."));
    Click(CellButtonAt(*Form, 1, 7));
    Click(CellButtonAt(*Form, 0, 7));
    const Game& game = Form->GameState();
    QCOMPARE(game.History.size(), 1U);
    QCOMPARE(game.History.back().SecondRow, 0);
    QCOMPARE(CaptionOf(*Form, "Label2"), QStringLiteral("1"));
  }

  // An edge button can be clicked twice in a row: each click parks the focus on Panel5.
  void EdgeButtonClickedTwice() {
    QStringList rows = DistinctRows(21);
    ShowSheet(*Form, rows, 0);
    Click(CellButtonAt(*Form, 21, 4));
    QCOMPARE(FocusName(), QStringLiteral("Panel5"));
    const Game& game = Form->GameState();
    QCOMPARE(game.FirstCell, (CellRef{.Row = 20, .Col = 4}));
    Click(CellButtonAt(*Form, 21, 4));
    QVERIFY(game.FirstChosen);
    QCOMPARE(game.FirstCell, (CellRef{.Row = 20, .Col = 4}));
    QCOMPARE(game.History.size(), 0U);
  }

  void WithoutAGameButtonsChooseNothing() {
    Click(CellButtonAt(*Form, 5, 5));
    QCOMPARE(FocusName(), QStringLiteral("Button55"));
    Click(CellButtonAt(*Form, 21, 5));
    QCOMPARE(FocusName(), QStringLiteral("Panel5"));
    QVERIFY(!Form->GameState().FirstChosen);
    QCOMPARE(CaptionOf(*Form, "Panel5"), QString());
  }

  // From Panel5 the Tab key goes round to the first grid button and chooses it; each further
  // step chooses the button it lands on.
  void TabOntoGridButtonsChoosesThem() {
    ChooseMenuItem(*Form, "A1", "N2");
    QCOMPARE(FocusName(), QStringLiteral("Panel5"));
    PressKey(Qt::Key_Tab);
    QCOMPARE(FocusName(), QStringLiteral("Button11"));
    QCOMPARE(CaptionOf(*Form, "Panel5"), QStringLiteral("1"));
    PressKey(Qt::Key_Tab);
    QCOMPARE(CaptionOf(*Form, "Panel5"), QStringLiteral("2"));  // 1 and 2: the pair failed
    PressKey(Qt::Key_Right);
    QCOMPARE(FocusName(), QStringLiteral("Button13"));
    QCOMPARE(CaptionOf(*Form, "Panel5"), QStringLiteral("3"));
  }

  void ArrowKeyStrikesAPair() {
    ChooseMenuItem(*Form, "A1", "N2");
    Click(CellButtonAt(*Form, 2, 1));
    PressKey(Qt::Key_Right);  // Button22: 1 beside 1
    QCOMPARE(GridRowText(*Form, 2), QStringLiteral("..1213141"));
    QCOMPARE(FocusName(), QStringLiteral("Panel5"));
  }

  void LeftFromPanel5StartsTheRewrite() {
    ChooseMenuItem(*Form, "A1", "N2");
    QCOMPARE(FocusName(), QStringLiteral("Panel5"));
    PressKey(Qt::Key_Left);
    QCOMPARE(SheetText(Form->GameState()), QStringList({"123456789", "111213141", "516171819",
                                                        "123456789", "111213141", "516171819"}));
    QCOMPARE(GridRowText(*Form, 6), QStringLiteral("516171819"));
    QCOMPARE(FocusName(), QStringLiteral("Panel5"));
    QVERIFY(!Enabled(*Form, "BitBtn1"));
  }

  void ClickOnRewriteButton() {
    ChooseMenuItem(*Form, "A1", "N2");
    Click(CellButtonAt(*Form, 1, 5));
    Click(Control(*Form, QStringLiteral("Button221")));
    QCOMPARE(Form->GameState().LastRow(), 5);
    QCOMPARE(CaptionOf(*Form, "Panel5"), QString());  // the pending first cell is dropped
    QVERIFY(!Form->GameState().FirstChosen);
  }

  // A rewrite that would pass the sheet's cap is refused with a message, and the focus stays on
  // Button221; its coming back when the box closes must not start the rewrite again.
  void RefusedRewriteIsNotRepeatedWhenTheFocusReturns() {
    ShowSheet(*Form, {"123456789"}, 0);
    Game& game = Form->GameState();
    game.Sheet.assign(MaxRows * 3 / 5, SheetRow{1, 2, 3, 4, 5, 6, 7, 8, 9});
    game.SetUpPosition();
    Form->SyncControls();
    const BoxAnswerer answerer(*Form);
    Click(Control(*Form, QStringLiteral("Button221")));
    QCOMPARE(answerer.Seen().size(), 1U);
    QCOMPARE(answerer.Seen().front().Caption, QStringLiteral("Внимание!"));
    QTRY_VERIFY(Form->isActiveWindow());
    QCOMPARE(FocusName(), QStringLiteral("Button221"));
    QTest::qWait(50);
    QCOMPARE(answerer.Seen().size(), 1U);
    QCOMPARE(game.LastRow(), MaxRows * 3 / 5 - 1);
  }

  // The window system may give the window back the keyboard while a popup over a box is still
  // open (a file dialog's completion list, on a busy machine); the widgets then leave the window
  // inactive. When the box closes, the window is active again all the same.
  void ActiveAgainWhenTheKeyboardCameBackUnderAPopup() {
    ChooseMenuItem(*Form, "A1", "N2");
    const DialogAnswerer answerer(*Form, {[this](QDialog& box) {
      QMenu popup(&box);
      popup.addAction(QStringLiteral("19.sav"));
      popup.popup(box.geometry().center());
      QVERIFY(QTest::qWaitForWindowExposed(&popup));
      Form->windowHandle()->requestActivate();
      QCoreApplication::processEvents();
      popup.close();
      box.accept();
    }});
    ChooseMenuItem(*Form, "N7");
    QCOMPARE(answerer.Seen(), QStringList{QStringLiteral("QMessageBox")});
    QTRY_VERIFY(Form->isActiveWindow());
  }

  void UndoWithClickAndWithTab() {
    ChooseMenuItem(*Form, "A1", "N2");
    const QStringList opening = SheetText(Form->GameState());
    Click(CellButtonAt(*Form, 1, 1));
    Click(CellButtonAt(*Form, 2, 1));
    Click(CellButtonAt(*Form, 2, 2));
    Click(CellButtonAt(*Form, 2, 3));
    QCOMPARE(CaptionOf(*Form, "Label2"), QStringLiteral("2"));
    Click(Control(*Form, QStringLiteral("BitBtn1")));
    QCOMPARE(CaptionOf(*Form, "Label2"), QStringLiteral("1"));
    QCOMPARE(GridRowText(*Form, 2), QStringLiteral(".11213141"));
    QVERIFY(Enabled(*Form, "BitBtn1"));
    QCOMPARE(FocusName(), QStringLiteral("Panel5"));
    PressKey(Qt::Key_Tab);  // from Panel5 the next tab stop is BitBtn1
    QCOMPARE(SheetText(Form->GameState()), opening);
    QCOMPARE(CaptionOf(*Form, "Label2"), QStringLiteral("0"));
    QVERIFY(!Enabled(*Form, "BitBtn1"));
    QCOMPARE(FocusName(), QStringLiteral("Panel5"));
  }

  // Undo acts only while BitBtn1 holds the keyboard focus: an entry it reports while the focus
  // is elsewhere changes nothing.
  void UndoNeedsTheFocusOnItsButton() {
    ChooseMenuItem(*Form, "A1", "N2");
    Click(CellButtonAt(*Form, 1, 1));
    Click(CellButtonAt(*Form, 2, 1));
    QCOMPARE(FocusName(), QStringLiteral("Panel5"));
    const GameSnapshot before(Form->GameState());
    emit ControlAs<PushButton>(*Form, QStringLiteral("BitBtn1"))->Entered();
    QVERIFY(GameSnapshot(Form->GameState()) == before);
    QCOMPARE(CaptionOf(*Form, "Label2"), QStringLiteral("1"));
    QVERIFY(Enabled(*Form, "BitBtn1"));
  }

  void UndoByAccessKey() {
    ChooseMenuItem(*Form, "A1", "N2");
    Click(CellButtonAt(*Form, 1, 1));
    Click(CellButtonAt(*Form, 2, 1));
    PressKey(Qt::Key_U, Qt::AltModifier);
    QCOMPARE(CaptionOf(*Form, "Label2"), QStringLiteral("0"));
    QCOMPARE(GridRowText(*Form, 1), QStringLiteral("123456789"));
  }

  void HintShowsItsMessage() {
    ChooseMenuItem(*Form, "A1", "N2");
    Click(CellButtonAt(*Form, 3, 3));
    QCOMPARE(CaptionOf(*Form, "Panel5"), QStringLiteral("6"));
    const BoxAnswerer answerer(*Form);
    ChooseMenuItem(*Form, "N7");
    QCOMPARE(answerer.Seen().size(), 1U);
    const SeenBox& box = answerer.Seen().front();
    QCOMPARE(box.Caption, QStringLiteral("Подсказка"));
    QCOMPARE(box.Text, QStringLiteral("Существует как минимум 8 разных вариантов совпадений! "
                                      "Первое совпадение имеет следующие координаты: "
                                      "1 кнопка 1-1, 2 кнопка 2-1"));
    QVERIFY(!box.HasIcon);
    QVERIFY(box.ApplicationModal);
    QVERIFY(box.OwnedByMainWindow);
    QCOMPARE(box.Buttons, QStringList({"OK"}));
    // The focus came back to Button33 when the box closed, which chooses nothing: the hint
    // dropped the pending cell, and it stays dropped.
    QTRY_COMPARE(FocusName(), QStringLiteral("Button33"));
    QVERIFY(!Form->GameState().FirstChosen);
    QCOMPARE(CaptionOf(*Form, "Panel5"), QString());
    QCOMPARE(Form->GameState().HintsGiven, 1);
  }

  void HintWithoutPairs() {
    ShowSheet(*Form, {"120000000", "340000000"}, 0);
    const BoxAnswerer answerer(*Form);
    ChooseMenuItem(*Form, "N7");
    QCOMPARE(answerer.Seen().size(), 1U);
    QCOMPARE(answerer.Seen().front().Text, QStringLiteral("Совпадений нет!"));
    QCOMPARE(Form->GameState().HintsGiven, 0);
  }

  void HintAllowanceDisablesTheCommand() {
    ChooseMenuItem(*Form, "A1", "N2");
    const BoxAnswerer answerer(*Form);
    auto* hint = Form->findChild<QAction*>(QStringLiteral("N7"));
    for (int given = 1; given <= 6; ++given) {
      QVERIFY(hint->isEnabled());
      ChooseMenuItem(*Form, "N7");
    }
    QCOMPARE(answerer.Seen().size(), 6U);
    QVERIFY(!hint->isEnabled());
    ChooseMenuItem(*Form, "A1", "N2");
    QVERIFY(hint->isEnabled());
  }

  // A menu opened and closed again over a focused grid button gives the focus back to it
  // without choosing its cell.
  void MenuOverFocusedButtonChoosesNothing() {
    ChooseMenuItem(*Form, "A1", "N2");
    Click(CellButtonAt(*Form, 1, 4));
    const BoxAnswerer answerer(*Form);
    ChooseMenuItem(*Form, "N7");  // drops the pending cell, the focus stays on Button14
    QTRY_COMPARE(FocusName(), QStringLiteral("Button14"));
    for (const char* menu : {"A1", "N1", "N9"}) {
      OpenAndCloseMenu(*Form, QString::fromLatin1(menu));
      QCOMPARE(FocusName(), QStringLiteral("Button14"));
      QVERIFY(!Form->GameState().FirstChosen);
      QCOMPARE(CaptionOf(*Form, "Panel5"), QString());
    }
  }

  // Switching to another window and back gives the focus back without choosing anything, and
  // the start-up steps do not run again.
  void SwitchingWindowsChoosesNothing() {
    ChooseMenuItem(*Form, "A1", "N2");
    Click(CellButtonAt(*Form, 1, 1));
    Click(CellButtonAt(*Form, 2, 1));
    QVERIFY(Enabled(*Form, "BitBtn1"));
    Click(CellButtonAt(*Form, 1, 2));
    const BoxAnswerer answerer(*Form);
    ChooseMenuItem(*Form, "N7");
    QTRY_VERIFY(Form->isActiveWindow());
    QWidget other;
    other.resize(100, 100);
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    Form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form.get()));
    QCOMPARE(FocusName(), QStringLiteral("Button12"));
    QVERIFY(!Form->GameState().FirstChosen);
    QVERIFY(Enabled(*Form, "BitBtn1"));  // not disabled again by the start-up steps
  }

  void ScrollingASheetOf21Rows() {
    QStringList rows = DistinctRows(21);
    ShowSheet(*Form, rows, 0);
    auto* upDown = ControlAs<UpDown>(*Form, QStringLiteral("UpDown1"));
    QVERIFY(upDown->isEnabled());
    QCOMPARE(upDown->Maximum(), 1);
    QCOMPARE(upDown->Position(), 1);
    QCOMPARE(EdgeRowText(*Form, true), QStringLiteral("........."));
    QCOMPARE(EdgeRowText(*Form, false), rows[20]);
    ClickArrow(*Form, Arrow::Up);  // at the start of the sheet already: nothing happens
    QCOMPARE(Form->GameState().TopRow, 0);
    ClickArrow(*Form, Arrow::Down);
    QCOMPARE(Form->GameState().TopRow, 1);
    QCOMPARE(upDown->Position(), 0);
    QCOMPARE(GridRowText(*Form, 1), rows[1]);
    QCOMPARE(GridRowText(*Form, 20), rows[20]);
    QCOMPARE(EdgeRowText(*Form, true), rows[0]);
    QCOMPARE(EdgeRowText(*Form, false), QStringLiteral("........."));
    QCOMPARE(FocusName(), QStringLiteral("Panel5"));
    ClickArrow(*Form, Arrow::Down);  // at the end already
    QCOMPARE(Form->GameState().TopRow, 1);
    ClickArrow(*Form, Arrow::Up);
    QCOMPARE(Form->GameState().TopRow, 0);
    QCOMPARE(GridRowText(*Form, 1), rows[0]);
  }

  // Scrolling keeps a pending first cell, which is a sheet position, and the edge rows show the
  // nearest digit of each column even where the next row has a gap.
  void ScrollingASheetOf25Rows() {
    QStringList rows = DistinctRows(25);
    rows[2] = QStringLiteral("000000000");
    rows[1] = QStringLiteral("900000000");
    ShowSheet(*Form, rows, 0);
    auto* upDown = ControlAs<UpDown>(*Form, QStringLiteral("UpDown1"));
    QCOMPARE(upDown->Maximum(), 5);
    Click(CellButtonAt(*Form, 4, 1));  // sheet row 3
    for (int step = 0; step < 3; ++step) {
      ClickArrow(*Form, Arrow::Down);
    }
    const Game& game = Form->GameState();
    QCOMPARE(game.TopRow, 3);
    QCOMPARE(upDown->Position(), 2);
    QCOMPARE(EdgeRowText(*Form, true), QStringLiteral("9") + rows[0].mid(1));
    QCOMPARE(EdgeRowText(*Form, false), rows[23]);
    QCOMPARE(game.FirstCell, (CellRef{.Row = 3, .Col = 1}));
    QVERIFY(game.FirstChosen);
    QCOMPARE(CaptionOf(*Form, "Panel5"), rows[3].left(1));
  }

  // Holding an arrow down repeats its step until it is let go.
  void HeldArrowRepeats() {
    ShowSheet(*Form, DistinctRows(40), 0);
    QWidget* upDown = Control(*Form, QStringLiteral("UpDown1"));
    const QPoint lowerHalf(upDown->width() / 2, upDown->height() * 3 / 4);
    QTest::mousePress(upDown, Qt::LeftButton, Qt::NoModifier, lowerHalf);
    QCOMPARE(Form->GameState().TopRow, 1);
    QTRY_VERIFY(Form->GameState().TopRow >= 4);
    QTest::mouseRelease(upDown, Qt::LeftButton, Qt::NoModifier, lowerHalf);
    const int stopped = Form->GameState().TopRow;
    QTest::qWait(3 * UpDown::RepeatIntervalMs);
    QCOMPARE(Form->GameState().TopRow, stopped);
  }

  void WonGameShowsTheBanner() {
    ShowSheet(*Form, {"100000009"}, 0);
    Click(CellButtonAt(*Form, 1, 1));
    Click(CellButtonAt(*Form, 1, 9));
    QVERIFY(Shown(*Form, "Panel6"));
    const auto* banner = ControlAs<Panel>(*Form, QStringLiteral("Panel6"));
    QCOMPARE(banner->BevelInner(), Bevel::Raised);
    QCOMPARE(banner->BevelOuter(), Bevel::Space);
    QVERIFY(!Enabled(*Form, "Button221"));
    QVERIFY(!Enabled(*Form, "BitBtn1"));
    QVERIFY(!Enabled(*Form, "UpDown1"));
    QCOMPARE(CaptionOf(*Form, "Panel5"), QString());
    QCOMPARE(CaptionOf(*Form, "Label2"), QStringLiteral("1"));
    QCOMPARE(CaptionOf(*Form, "Label4"), QStringLiteral("1"));
    for (int row = 1; row <= 20; ++row) {
      QCOMPARE(GridRowText(*Form, row), QStringLiteral("........."));
    }
    ChooseMenuItem(*Form, "N1", "N31");
    QVERIFY(!Shown(*Form, "Panel6"));
    QCOMPARE(Form->GameState().LastRow(), 8);
    QVERIFY(Form->findChild<QAction*>(QStringLiteral("N31"))->isChecked());
    QVERIFY(!Form->findChild<QAction*>(QStringLiteral("N16"))->isChecked());
  }

  // The counters grow with their text, like the labels of the layout.
  void CountersGrowWithTheirText() {
    ShowSheet(*Form, {"123456789", "111213141", "516171819"}, 0);
    Form->GameState().Controls.Label2 = "999";
    Click(CellButtonAt(*Form, 1, 1));
    Click(CellButtonAt(*Form, 2, 1));
    const auto* label2 = ControlAs<QLabel>(*Form, QStringLiteral("Label2"));
    QCOMPARE(label2->text(), QStringLiteral("1000"));
    QVERIFY(label2->width() >= label2->fontMetrics().horizontalAdvance(QStringLiteral("1000")));
    QCOMPARE(label2->pos(), QPoint(88, 369));
  }

  void LevelItemsStartGamesAtTheirLevel() {
    ChooseMenuItem(*Form, "N1", "N41");
    QCOMPARE(Form->GameState().Level, 4);
    QCOMPARE(Form->GameState().LastRow(), 11);
    ChooseMenuItem(*Form, "A1", "N2");
    QCOMPARE(Form->GameState().LastRow(), 11);
    ChooseMenuItem(*Form, "N1", "N16");
    QCOMPARE(GridRowText(*Form, 1), QStringLiteral("123456789"));
    QVERIFY(Form->findChild<QAction*>(QStringLiteral("N16"))->isChecked());
  }

  void AboutPanelHidesWhenLeft() {
    ChooseMenuItem(*Form, "N9", "N12");
    QVERIFY(Shown(*Form, "Panel7"));
    QCOMPARE(FocusName(), QStringLiteral("BitBtn2"));
    Click(Control(*Form, QStringLiteral("BitBtn2")));
    QVERIFY(!Shown(*Form, "Panel7"));

    // The panel covers the grid; the bottom edge row shows below it.
    ShowSheet(*Form, DistinctRows(25), 0);
    ChooseMenuItem(*Form, "N9", "N12");
    Click(CellButtonAt(*Form, 21, 1));  // leaves the panel, and chooses row 21's cell as well
    QVERIFY(!Shown(*Form, "Panel7"));
    QCOMPARE(CaptionOf(*Form, "Panel5"), QStringLiteral("3"));

    ChooseMenuItem(*Form, "N9", "N12");
    ChooseMenuItem(*Form, "A1", "N2");  // the repaint parks the focus on Panel5
    QVERIFY(!Shown(*Form, "Panel7"));
  }

  void SettingsPanelHidesWhenLeft() {
    ChooseMenuItem(*Form, "N1", "N14");
    QVERIFY(Shown(*Form, "Panel8"));
    QCOMPARE(FocusName(), QStringLiteral("BitBtn3"));
    PressKey(Qt::Key_Tab);  // to BitBtn1, disabled, and round to the board
    QVERIFY(!Shown(*Form, "Panel8"));
    ChooseMenuItem(*Form, "N1", "N14");
    Click(Control(*Form, QStringLiteral("BitBtn3")));
    QVERIFY(!Shown(*Form, "Panel8"));
  }

  // New game, level change, rewrite and undo show the hourglass while they work; a move does
  // not. Each operation starts with the focus on a grid button so that its repaint moves it.
  void HourglassWhileWorking_data() {
    QTest::addColumn<int>("operation");
    QTest::addColumn<int>("cursor");
    QTest::newRow("new game") << 0 << static_cast<int>(Qt::WaitCursor);
    QTest::newRow("level item") << 1 << static_cast<int>(Qt::WaitCursor);
    QTest::newRow("rewrite") << 2 << static_cast<int>(Qt::WaitCursor);
    QTest::newRow("undo") << 3 << static_cast<int>(Qt::WaitCursor);
    QTest::newRow("struck pair") << 4 << static_cast<int>(Qt::ArrowCursor);
  }

  void HourglassWhileWorking() {
    QFETCH(int, operation);
    QFETCH(int, cursor);
    ChooseMenuItem(*Form, "A1", "N2");
    Click(CellButtonAt(*Form, 1, 1));
    if (operation == 3) {
      Click(CellButtonAt(*Form, 2, 1));
      Click(CellButtonAt(*Form, 1, 2));
    }
    const CursorAtRepaint spy(Control(*Form, QStringLiteral("Panel5")));
    switch (operation) {
      case 0:
        ChooseMenuItem(*Form, "A1", "N2");
        break;
      case 1:
        ChooseMenuItem(*Form, "N1", "N21");
        break;
      case 2:
        Click(Control(*Form, QStringLiteral("Button221")));
        break;
      case 3:
        Click(Control(*Form, QStringLiteral("BitBtn1")));
        break;
      default:
        Click(CellButtonAt(*Form, 2, 1));
        break;
    }
    QVERIFY(!spy.Seen.isEmpty());
    QCOMPARE(static_cast<int>(spy.Seen.front()), cursor);
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
  }

  void ExitWithoutAGameCloses() {
    ChooseMenuItem(*Form, "A1", "N6");
    QVERIFY(!Form->isVisible());
  }
};

}  // namespace tsifrel::test

TSIFREL_WINDOW_TEST_MAIN(tsifrel::test::PlayTest)
#include "PlayTest.moc"
