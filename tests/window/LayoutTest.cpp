// The window as the layout gives it: every control's place, size, look and text, the menu, the
// state right after start-up, and the order in which the keyboard visits the controls.

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "WindowTestKit.h"
#include "window/controls/CellGrid.h"
#include "window/controls/Label.h"
#include "window/controls/Mnemonic.h"
#include "window/controls/Panel.h"
#include "window/controls/UpDown.h"

namespace tsifrel::test {
namespace {

// The control in whose client area the layout places `control`: a panel with a single border
// holds its controls in an inner client area, and the window in its central widget.
QString LayoutParentName(const QWidget* control) {
  // Example: Panel1's parent widget has a name ending in Client, so Panel2's name is returned, as
  // in Panel1's geometry row.
  const QWidget* parent = control->parentWidget();
  if (parent->objectName().endsWith(QStringLiteral("Client"))) {
    parent = parent->parentWidget();
  }
  return parent->objectName();
}

// Builds ButtonRC names row by row, each row's columns in the order given. Row 10, column 1 gives
// Button101.
QStringList NamesOf(const std::vector<int>& rows, const std::vector<int>& columns) {
  QStringList names;
  for (const int row : rows) {
    for (const int col : columns) {
      names << QStringLiteral("Button%1%2").arg(row).arg(col);
    }
  }
  return names;
}

// The grid buttons in the order of the board's table: rows 1 to 3 left to right, row 4 right
// to left, rows 5, 6, 7 and 9 in the order 9 8 7 6 5 3 4 2 1, row 8, then rows 10 to 20.
QStringList GridOrder() {
  const std::vector<int> leftToRight{1, 2, 3, 4, 5, 6, 7, 8, 9};
  // In these rows column 3 comes before column 4, which matches the arrow-key rows where Button55
  // goes to Button53 and then to Button54.
  const std::vector<int> mixedBack{9, 8, 7, 6, 5, 3, 4, 2, 1};
  QStringList names = NamesOf({1, 2, 3}, leftToRight);
  names << NamesOf({4}, {9, 8, 7, 6, 5, 4, 3, 2, 1});
  // All four rows are listed before row 8, so row 9 is visited before it, as the arrow-key row
  // from Button91 to Button81 also shows.
  names << NamesOf({5, 6, 7, 9}, mixedBack);
  names << NamesOf({8}, leftToRight);
  names << NamesOf({10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}, leftToRight);
  // 20 rows of 9 give 180 names, one for each grid button.
  return names;
}

}  // namespace

class LayoutTest : public FormFixture {
  Q_OBJECT

 private slots:
  // A caption as it is shown and read: an '&' marks the access key and is not shown, "&&" shows
  // one '&', and an '&' at the very end marks nothing and is not shown, as the toolkit draws it.
  void CaptionsWithoutTheirAccessKeys_data() {
    // shown is both what WithoutMnemonic must return and the plain text whose width the toolkit
    // must match.
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shown");
    QTest::newRow("access key") << QStringLiteral("&Undo") << QStringLiteral("Undo");
    QTest::newRow("access key inside")
        << QStringLiteral("Пере&писать") << QStringLiteral("Переписать");
    QTest::newRow("none") << QStringLiteral("OK") << QStringLiteral("OK");
    QTest::newRow("doubled") << QStringLiteral("A && B") << QStringLiteral("A & B");
    // Read left to right: "&&" gives one '&', then "&x" marks x, which leaves "&x".
    QTest::newRow("doubled, then a key") << QStringLiteral("&&&x") << QStringLiteral("&x");
    QTest::newRow("at the end") << QStringLiteral("end&") << QStringLiteral("end");
    QTest::newRow("doubled at the end") << QStringLiteral("end&&") << QStringLiteral("end&");
    // "&&" gives '&', and the lone trailing '&' is dropped.
    QTest::newRow("three at the end") << QStringLiteral("end&&&") << QStringLiteral("end&");
    QTest::newRow("alone") << QStringLiteral("&") << QString();
    QTest::newRow("empty") << QString() << QString();
  }

  void CaptionsWithoutTheirAccessKeys() {
    QFETCH(QString, caption);
    QFETCH(QString, shown);
    QCOMPARE(WithoutMnemonic(caption), shown);
    // The toolkit lays the caption out as wide as the text shown.
    const QFontMetrics metrics(Form->font());
    // If WithoutMnemonic and Qt's drawing disagreed on a case, the room measured for a caption
    // would differ from what is painted.
    QCOMPARE(metrics.size(Qt::TextShowMnemonic, caption).width(), metrics.size(0, shown).width());
  }

  void WindowFrame() {
    QCOMPARE(Form->windowTitle(), QStringLiteral("Цифрель Beta 1.10"));
    QCOMPARE(Form->ClientArea()->size(), QSize(262, 406));
    QCOMPARE(Form->pos(), QPoint(345, 107));
    // Equal minimum and maximum sizes fix the window's size, and the flags below keep a minimize
    // button but no maximize button.
    QCOMPARE(Form->minimumSize(), Form->maximumSize());
    const Qt::WindowFlags flags = Form->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(!Form->windowIcon().isNull());
    // value(0) gives an invalid size when the icon lists no sizes, so an empty list fails here
    // too.
    QCOMPARE(Form->windowIcon().availableSizes().value(0), QSize(16, 16));
    QCOMPARE(Form->font().pixelSize(), 11);
  }

  void ControlGeometry_data() {
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("place");
    const auto row = [](const char* name, const char* parent, int left, int top, int width,
                        int height) {
      QTest::newRow(name) << QString::fromLatin1(parent) << QRect(left, top, width, height);
    };
    row("Bevel1", "Form1", 0, 0, 262, 406);
    // Rectangles are relative to the layout parent's client area, so a left of -1 starts one pixel
    // outside it, as for Bevel2 and StringGrid1.
    row("Bevel2", "Form1", -1, 363, 262, 9);
    row("Label1", "Form1", 3, 371, 66, 13);
    row("Label2", "Form1", 88, 369, 11, 20);
    row("Label3", "Form1", 3, 389, 79, 13);
    row("Label4", "Form1", 88, 385, 11, 20);
    row("UpDown1", "Form1", 176, 28, 60, 293);
    row("Button221", "Form1", 28, 351, 149, 19);
    row("Panel5", "Form1", 183, 331, 42, 38);
    row("BitBtn1", "Form1", 176, 2, 60, 25);
    row("Panel2", "Form1", 33, 1, 139, 350);
    row("Panel1", "Panel2", 0, 0, 136, 349);
    row("Image1", "Panel1", 0, 22, 270, 300);
    row("StringGrid1", "Panel1", -2, 6, 140, 319);
    row("Panel3", "Panel1", 0, 15, 135, 7);
    row("Panel4", "Panel1", 0, 322, 135, 7);
    row("Panel6", "Form1", 35, 25, 135, 300);
    row("Label5", "Panel6", 6, 8, 123, 100);
    row("Label6", "Panel6", 8, 96, 113, 100);
    row("Label7", "Panel6", 8, 192, 118, 100);
    row("Panel7", "Form1", 20, 25, 216, 305);
    row("Image2", "Panel7", 8, 8, 90, 105);
    row("Label8", "Panel7", 101, 10, 111, 20);
    row("Label9", "Panel7", 110, 39, 92, 13);
    row("Label10", "Panel7", 134, 58, 44, 20);
    row("Label11", "Panel7", 124, 76, 65, 20);
    row("Label12", "Panel7", 103, 93, 106, 20);
    row("Bevel3", "Panel7", 2, 112, 211, 9);
    row("Label13", "Panel7", 11, 126, 193, 16);
    row("Label14", "Panel7", 8, 151, 198, 16);
    row("Label15", "Panel7", 35, 167, 144, 16);
    row("Label22", "Panel7", 51, 183, 112, 16);
    row("Label16", "Panel7", 73, 198, 69, 16);
    row("Label17", "Panel7", 38, 214, 139, 16);
    row("Label18", "Panel7", 51, 230, 113, 16);
    row("Bevel4", "Panel7", 2, 240, 211, 9);
    row("Label20", "Panel7", 37, 252, 53, 16);
    row("Label21", "Panel7", 93, 252, 97, 16);
    row("Bevel5", "Panel7", 2, 263, 211, 9);
    row("BitBtn2", "Panel7", 64, 274, 89, 25);
    row("Panel8", "Form1", 19, 95, 217, 162);
    row("Label23", "Panel8", 32, 5, 156, 29);
    row("Label24", "Panel8", 68, 33, 79, 29);
    row("Bevel6", "Panel8", 5, 64, 206, 9);
    row("RadioButton2", "Panel8", 8, 80, 113, 17);
    row("RadioButton1", "Panel8", 8, 104, 113, 17);
    row("BitBtn3", "Panel8", 64, 128, 89, 25);
    // The cell buttons: the edge rows at the top and bottom of Panel1, the grid between them.
    for (int col = 1; col <= 9; ++col) {
      // Column 3 gives left 30. Window row 1 sits at top 23, just below Panel3 (15 to 21), and row
      // 20 at 23 + 15 × 19 = 308. The edge rows are row 0 at top 0, named Button1 to Button9, and
      // row 21 at top 330, named Button211 to Button219.
      const int left = 15 * (col - 1);
      QTest::addRow("Button%d", col) << QStringLiteral("Panel1") << QRect(left, 0, 15, 15);
      for (int windowRow = 1; windowRow <= 20; ++windowRow) {
        // Row and column are joined with no separator. Columns stop at 9 and grid rows at 20, so
        // Button21 can only be row 2, column 1, and Button211 only the edge row's first button.
        QTest::addRow("Button%d%d", windowRow, col)
            << QStringLiteral("Panel1") << QRect(left, 23 + 15 * (windowRow - 1), 15, 15);
      }
      QTest::addRow("Button21%d", col) << QStringLiteral("Panel1") << QRect(left, 330, 15, 15);
    }
  }

  void ControlGeometry() {
    QFETCH(QString, parent);
    QFETCH(QRect, place);
    // The data tag is the control's name, as the rows in ControlGeometry_data set it.
    const QWidget* control = Control(*Form, QString::fromLatin1(QTest::currentDataTag()));
    QCOMPARE(LayoutParentName(control), parent);
    // Null for a control that is not a Label, which then takes the exact rectangle check.
    const auto* label = qobject_cast<const Label*>(control);
    // The counters grow with their text; the About panel's own lines (author, credits, address)
    // are ours and not the layout's, and may need more room: neither is narrower than in the
    // layout.
    static const QStringList ownTexts{"Label10", "Label11", "Label12", "Label14",
                                      "Label15", "Label22", "Label21"};
    // These labels must keep the layout's position, height and recorded LayoutWidth, while their
    // real width may go beyond it.
    if (label != nullptr && (label->LabelSizing() == Label::Sizing::GrowWithText ||
                             ownTexts.contains(label->objectName()))) {
      QCOMPARE(label->pos(), place.topLeft());
      QCOMPARE(label->height(), place.height());
      QCOMPARE(label->LayoutWidth(), place.width());
      QVERIFY(label->width() >= place.width());
    } else {
      QCOMPARE(control->geometry(), place);
    }
  }

  // The font is wider than the layout's, and labels grow with their text: every text must still
  // end inside its panel's bevels (or the window's frame), so that none is cut off.
  void LabelsFitInsideTheirParents() {
    // Covers every Label in the form, not just those in the geometry table.
    for (const Label* label : Form->findChildren<Label*>()) {
      const QWidget* parent = label->parentWidget();
      // A parent that is not a Panel counts as a one-pixel frame.
      int frame = 1;
      if (const auto* panel = qobject_cast<const Panel*>(parent)) {
        // Example: Panel6 has border 2 and two bevels of width 2, so frame = 2 + 2 + 2 = 6; Panel5
        // gives 3 + 2 + 2 = 7.
        frame = panel->BorderWidth() +
                (panel->BevelOuter() != Bevel::None ? panel->BevelWidth() : 0) +
                (panel->BevelInner() != Bevel::None ? panel->BevelWidth() : 0);
      }
      // tightBoundingRect measures the drawn ink rather than the advance, and adding its right()
      // to x() gives the ink's right edge in the parent's coordinates.
      const int inkRight =
          label->x() + label->fontMetrics().tightBoundingRect(label->text()).right();
      // The label's name goes into the failure message, so the one that overflows is named.
      QVERIFY2(inkRight < parent->width() - frame, qPrintable(label->objectName()));
    }
  }

  // Every caption shows whole in the room the layout gives it (the English window's test does the
  // same for its texts).
  void CaptionsFitTheirRoom() {
    const QStringList outOfRoom = CaptionsOutOfTheirRoom(*Form);
    QVERIFY2(outOfRoom.isEmpty(), qPrintable(outOfRoom.join(QStringLiteral("; "))));
  }

  // The client area of the single-bordered Panel2 lies inside its sunken two-pixel edge.
  void BoardFrameClientArea() {
    const auto* panel2 = ControlAs<Panel>(*Form, QStringLiteral("Panel2"));
    QVERIFY(panel2->HasSingleBorder());
    // The geometry table puts Panel1 at (0,0) in Panel2's client area, so mapping Panel1's origin
    // to Panel2 gives the edge's width on each side.
    QCOMPARE(Control(*Form, QStringLiteral("Panel1"))->mapTo(panel2, QPoint(0, 0)), QPoint(2, 2));
  }

  void LooksAndTexts_data() {
    // An invalid colour (QColor()) skips the colour check and an empty text skips the text check.
    // The hint defaults to empty, so those rows also require no tooltip.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("hint");
    const QColor navy(0, 0, 128), red(255, 0, 0), purple(128, 0, 128), maroon(128, 0, 0),
        green(0, 128, 0), olive(128, 128, 0), black(0, 0, 0);
    const auto row = [](const char* name, const QString& text, int pixels, bool bold, bool italic,
                        bool underline, const QColor& colour, const QString& hint = {}) {
      QTest::newRow(name) << text << pixels << bold << italic << underline << colour << hint;
    };
    row("Label1", "Кол-во пар", 11, true, false, false, navy);
    row("Label2", "0", 16, true, false, false, red, "Количество сокращенных пар цифр");
    row("Label3", "Кол-во строк", 11, true, false, false, navy);
    row("Label4", "0", 16, true, false, false, red, "Количество сокращенных нулевых строк");
    row("Button221", "Прокрутка", 15, true, false, false, QColor(), "Перепись цифр");
    row("Panel5", "", 31, true, false, false, red, "Нажатая цифра");
    row("BitBtn1", "&Undo", 11, false, false, false, QColor(), "Отмена хода");
    row("Panel1", "", 13, true, false, false, QColor());
    row("Panel2", "", 11, true, false, false, QColor());
    // Panel3's caption is 30 dashes, and Panel4's is the same in a larger font.
    row("Panel3", QString(30, QLatin1Char('-')), 13, true, false, false, red);
    row("Panel4", QString(30, QLatin1Char('-')), 16, true, false, false, red);
    row("Button1", "", 15, true, false, false, black);
    row("Button2", "", 13, true, false, false, QColor());
    row("Button11", "", 13, true, false, false, QColor());
    row("Button219", "", 13, true, false, false, QColor());
    row("StringGrid1", "", 11, true, false, false, black);
    row("Label5", "ПО", 80, true, false, false, red);
    row("Label6", "БЕ", 80, true, false, false, red);
    row("Label7", "ДА", 80, true, false, false, red);
    row("Label8", "О программе", 16, true, false, false, red);
    row("Label9", "Автор программы", 11, false, false, false, purple);
    row("Label13", "Огромная благодарность:", 13, true, false, false, maroon);
    row("Label14", "", 15, true, true, false, green);
    row("Label15", "", 15, true, true, false, green);
    row("Label22", "", 15, true, true, false, green);
    row("Label16", "а также:", 15, true, true, false, olive);
    row("Label17", "всем кто помогал", 15, true, true, false, olive);
    row("Label18", "в разработке.", 15, true, true, false, olive);
    row("Label20", "E-mail: ", 13, true, false, false, purple);
    row("Label21", "ts@example.org", 13, true, false, true, navy);
    row("BitBtn2", "OK", 11, false, false, false, QColor());
    row("Label23", "Параметры", 24, true, true, false, navy);
    row("Label24", "фона", 24, true, true, false, navy);
    row("RadioButton2", "Картинка", 13, true, false, false, black);
    row("RadioButton1", "C\u0435тка", 13, true, false, false, black);
    row("BitBtn3", "OK", 11, false, false, false, QColor());
  }

  void LooksAndTexts() {
    QFETCH(QString, text);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(bool, underline);
    QFETCH(QColor, colour);
    QFETCH(QString, hint);
    const QWidget* control = Control(*Form, QString::fromLatin1(QTest::currentDataTag()));
    if (!text.isEmpty()) {
      QString shown;
      // The text is read according to the control's kind. A control of none of the three kinds
      // leaves shown empty, which fails against a non-empty text.
      if (const auto* label = qobject_cast<const QLabel*>(control)) {
        shown = label->text();
      } else if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
        shown = button->text();
      } else if (const auto* panel = qobject_cast<const Panel*>(control)) {
        shown = panel->Caption();
      }
      QCOMPARE(shown, text);
    }
    QCOMPARE(control->font().pixelSize(), pixels);
    QCOMPARE(control->font().bold(), bold);
    QCOMPARE(control->font().italic(), italic);
    QCOMPARE(control->font().underline(), underline);
    if (colour.isValid()) {
      // Only the active WindowText colour is checked; the other roles are left free.
      QCOMPARE(control->palette().color(QPalette::Active, QPalette::WindowText), colour);
    }
    QCOMPARE(control->toolTip(), hint);
  }

  void Bevels() {
    const auto* panel5 = ControlAs<Panel>(*Form, QStringLiteral("Panel5"));
    QCOMPARE(panel5->BevelOuter(), Bevel::Raised);
    QCOMPARE(panel5->BevelInner(), Bevel::Raised);
    QCOMPARE(panel5->BevelWidth(), 2);
    QCOMPARE(panel5->BorderWidth(), 3);
    const auto* panel6 = ControlAs<Panel>(*Form, QStringLiteral("Panel6"));
    QCOMPARE(panel6->BevelOuter(), Bevel::Lowered);
    QCOMPARE(panel6->BevelInner(), Bevel::Raised);
    QCOMPARE(panel6->BevelWidth(), 2);
    QCOMPARE(panel6->BorderWidth(), 2);
    QCOMPARE(ControlAs<Panel>(*Form, QStringLiteral("Panel7"))->BevelInner(), Bevel::Lowered);
    QCOMPARE(ControlAs<Panel>(*Form, QStringLiteral("Panel8"))->BevelWidth(), 3);
    const auto* grid = ControlAs<CellGrid>(*Form, QStringLiteral("StringGrid1"));
    QCOMPARE(grid->ColumnCount(), 9);
    QCOMPARE(grid->RowCount(), 21);
    QCOMPARE(grid->CellSize(), 14);
  }

  void Menu() {
    // Each item becomes name:text, with '-' for a separator, then " [picture]" if it has an icon
    // and " [marked]" if it is checked.
    const auto items = [this](const char* menuName) {
      QStringList texts;
      for (const QAction* item :
           Form->findChild<QMenu*>(QString::fromLatin1(menuName))->actions()) {
        texts << QStringLiteral("%1:%2%3%4")
                     .arg(item->objectName(),
                          item->isSeparator() ? QStringLiteral("-") : item->text(),
                          item->icon().isNull() ? QString() : QStringLiteral(" [picture]"),
                          item->isChecked() ? QStringLiteral(" [marked]") : QString());
      }
      return texts;
    };
    QStringList bar;
    for (const QAction* item : Form->menuBar()->actions()) {
      bar << item->objectName() + QStringLiteral(":") + item->text();
    }
    // N7 sits on the bar itself, and the checks further down show that it has no submenu.
    QCOMPARE(bar, QStringList({"A1:Игра", "N1:Свойства", "N9:Справка", "N7:Подсказка"}));
    QCOMPARE(items("A1"), QStringList({"N2:Новая игра", "N5:-", "N3:Открыть [picture]",
                                       "N4:Сохранить [picture]", "N8:-", "N6:Выход"}));
    QCOMPARE(items("N1"), QStringList({"N14:Параметры", "N13:-", "N16:Уровень 1 [marked]",
                                       "N21:Уровень 2", "N31:Уровень 3", "N41:Уровень 4",
                                       "N51:Уровень 5", "N15:-", "N17:Игра с клавиатуры"}));
    QCOMPARE(items("N9"), QStringList({"N10:Помощь", "N11:-", "N12:О программе"}));
    const auto* help = Form->findChild<QAction*>(QStringLiteral("N10"));
    QCOMPARE(help->shortcut(), QKeySequence(Qt::Key_F1));
    const auto* hint = Form->findChild<QAction*>(QStringLiteral("N7"));
    QVERIFY(hint->menu() == nullptr);
    QVERIFY(hint->isEnabled());
    const auto* level2 = Form->findChild<QAction*>(QStringLiteral("N21"));
    // With an exclusive group, only one level can be checked at a time.
    QVERIFY(level2->actionGroup() != nullptr);
    QVERIFY(level2->actionGroup()->isExclusive());
  }

  void StateAfterStartUp() {
    const Game& game = Form->GameState();
    QVERIFY(!Control(*Form, QStringLiteral("Button221"))->isEnabled());
    QVERIFY(!Control(*Form, QStringLiteral("UpDown1"))->isEnabled());
    QVERIFY(!Control(*Form, QStringLiteral("BitBtn1"))->isEnabled());
    QCOMPARE(ControlAs<QLabel>(*Form, QStringLiteral("Label2"))->text(), QStringLiteral("0"));
    QCOMPARE(ControlAs<QLabel>(*Form, QStringLiteral("Label4"))->text(), QStringLiteral("0"));
    QCOMPARE(ControlAs<Panel>(*Form, QStringLiteral("Panel5"))->Caption(), QString());
    // Window rows 0 and 21 are the edge rows, so 22 × 9 = 198 cell buttons, all of which must be
    // shown, enabled and blank.
    for (int windowRow = 0; windowRow <= 21; ++windowRow) {
      for (int col = 1; col <= 9; ++col) {
        const auto* button = qobject_cast<QAbstractButton*>(CellButtonAt(*Form, windowRow, col));
        QVERIFY2(button->isVisible() && button->isEnabled() && button->text().isEmpty(),
                 qPrintable(button->objectName()));
      }
    }
    QVERIFY(!Control(*Form, QStringLiteral("Panel6"))->isVisible());
    QVERIFY(!Control(*Form, QStringLiteral("Panel7"))->isVisible());
    QVERIFY(!Control(*Form, QStringLiteral("Panel8"))->isVisible());
    QVERIFY(Control(*Form, QStringLiteral("Image1"))->isVisible());
    QVERIFY(!ControlAs<QLabel>(*Form, QStringLiteral("Image1"))->pixmap().isNull());
    // The pixmap is 275×600 while Image1 is 270×300 in the layout, so only part of the picture
    // shows.
    QCOMPARE(ControlAs<QLabel>(*Form, QStringLiteral("Image1"))->pixmap().size(), QSize(275, 600));
    QVERIFY(!Control(*Form, QStringLiteral("StringGrid1"))->isVisible());
    QVERIFY(!Control(*Form, QStringLiteral("StringGrid1"))->isEnabled());
    QVERIFY(Form->findChild<QAction*>(QStringLiteral("N16"))->isChecked());
    QVERIFY(Form->findChild<QAction*>(QStringLiteral("N7"))->isEnabled());
    QCOMPARE(game.Level, 1);
    QVERIFY(game.Applying);
    QVERIFY(!game.TailRemoved);
    QVERIFY(!game.GameInProgress());
    // Button11, row 1 column 1 of the grid, has the focus at start; TabOrder begins from it.
    QCOMPARE(FocusName(), QStringLiteral("Button11"));
    QCOMPARE(ControlAs<UpDown>(*Form, QStringLiteral("UpDown1"))->Maximum(), 2);
  }

  // The background picture is a 16-colour bitmap of our own.
  void BackgroundPicture() {
    const QImage picture(QStringLiteral(":/tsifrel/background.bmp"));
    QCOMPARE(picture.size(), QSize(275, 600));
    QCOMPARE(picture.colorCount(), 16);
  }

  // Tab from Button11 with no game in progress, so that no button acts: the grid in the
  // board's order, the banner, About and background panels' controls while shown, BitBtn1,
  // and around again. Edge buttons are disabled here, as in every game whose sheet fits the
  // board; a test below walks them.
  void TabOrder() {
    Game& game = Form->GameState();
    // The edge buttons are turned off in the game's controls, so Tab does not enter them and park
    // the focus on Panel5, as the next test shows it would.
    for (EdgeButton& button : game.Controls.TopEdge) {
      button.Enabled = false;
    }
    for (EdgeButton& button : game.Controls.BottomEdge) {
      button.Enabled = false;
    }
    game.Controls.BitBtn1Enabled = true;  // no move to undo: entering it changes nothing
    Form->SyncControls();
    // Panel7 and Panel8 start hidden and are shown here to bring their buttons into the chain.
    // Panel6 stays hidden, and none of its controls is expected.
    Control(*Form, QStringLiteral("Panel7"))->show();
    Control(*Form, QStringLiteral("Panel8"))->show();

    // 180 grid names plus five others make 185 entries, so the loop presses Tab 184 times and the
    // last press wraps round to Button11.
    QStringList expected = GridOrder();
    // Of the two radio buttons, only RadioButton2 is expected.
    expected << "BitBtn2"
             << "RadioButton2"
             << "BitBtn3"
             << "BitBtn1"
             << "Button11";
    QStringList visited{FocusName()};
    for (int step = 1; step < expected.size(); ++step) {
      PressKey(Qt::Key_Tab);
      visited << FocusName();
    }
    QCOMPARE(visited, expected);
    // The focus left the two panels on its way, and so they hid.
    QVERIFY(!Control(*Form, QStringLiteral("Panel7"))->isVisible());
    QVERIFY(!Control(*Form, QStringLiteral("Panel8"))->isVisible());

    QStringList backwards{FocusName()};
    // Backtab and Shift+Tab arrive as different key events, so both are checked, each one step
    // back.
    PressKey(Qt::Key_Backtab);
    backwards << FocusName();
    PressKey(Qt::Key_Tab, Qt::ShiftModifier);
    backwards << FocusName();
    // One step back from BitBtn1 is the last grid button in the board's order, row 20 column 9.
    QCOMPARE(backwards, QStringList({"Button11", "BitBtn1", "Button209"}));
  }

  // At start-up the edge buttons are enabled; entering one parks the focus on Panel5.
  void TabOntoEdgeButtonParksFocus() {
    // Button219 is in the bottom edge row, row 21.
    Control(*Form, QStringLiteral("Button219"))->setFocus(Qt::OtherFocusReason);
    QCOMPARE(FocusName(), QStringLiteral("Panel5"));
    PressKey(Qt::Key_Tab);
    QCOMPARE(FocusName(), QStringLiteral("Panel5"));  // through Button1, which parks it again
  }

  void ArrowKeys_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("to");
    const auto row = [](const char* tag, const char* from, Qt::Key key, const char* to) {
      // The key is stored as an int, and ArrowKeys casts it back to Qt::Key.
      QTest::newRow(tag) << QString::fromLatin1(from) << static_cast<int>(key)
                         << QString::fromLatin1(to);
    };
    row("right in row 1", "Button11", Qt::Key_Right, "Button12");
    row("down is next", "Button11", Qt::Key_Down, "Button12");
    row("left is previous", "Button12", Qt::Key_Left, "Button11");
    row("up is previous", "Button12", Qt::Key_Up, "Button11");
    // Moving right follows GridOrder: from row 3 into row 4 at its right end.
    row("row end to next row", "Button19", Qt::Key_Right, "Button21");
    row("into row 4 from its right", "Button39", Qt::Key_Right, "Button49");
    row("row 4 runs leftwards", "Button49", Qt::Key_Right, "Button48");
    row("row 5 after row 4", "Button41", Qt::Key_Right, "Button59");
    row("row 5 column 5 to 3", "Button55", Qt::Key_Right, "Button53");
    row("row 5 column 3 to 4", "Button53", Qt::Key_Right, "Button54");
    row("row 7 to row 9", "Button71", Qt::Key_Right, "Button99");
    row("row 9 to row 8", "Button91", Qt::Key_Right, "Button81");
    row("row 8 to row 10", "Button89", Qt::Key_Right, "Button101");
    row("back from row 10", "Button101", Qt::Key_Left, "Button89");
    // These targets are edge buttons, and ArrowKeys expects Panel5 in their place.
    row("grid end to bottom edge", "Button209", Qt::Key_Right, "Button211");
    row("Panel4 back to bottom edge", "Panel4", Qt::Key_Left, "Button219");
    row("Panel4 to Panel3", "Panel4", Qt::Key_Right, "Panel3");
    row("wraps around the board", "Panel3", Qt::Key_Right, "Button1");
    row("grid start back to top edge", "Button11", Qt::Key_Left, "Button9");
    // Button221, UpDown1 and BitBtn1 are disabled at start, so both arrows pass over them to
    // Panel2.
    row("Panel5 left skips disabled", "Panel5", Qt::Key_Left, "Panel2");
    row("Panel5 right skips disabled", "Panel5", Qt::Key_Right, "Panel2");
    row("Panel2 right to Panel5", "Panel2", Qt::Key_Right, "Panel5");
    // Panel1 is Panel2's only control, so the arrow leaves the focus where it was.
    row("Panel1 alone in Panel2", "Panel1", Qt::Key_Right, "Panel1");
  }

  // The arrow keys move among the focused control's siblings. No game is in progress and the
  // buttons entered here change nothing but the focus (the edge buttons park it on Panel5,
  // so they are only left here, never entered).
  void ArrowKeys() {
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(QString, to);
    Control(*Form, from)->setFocus(Qt::OtherFocusReason);
    QCOMPARE(FocusName(), from);
    PressKey(static_cast<Qt::Key>(key));
    // Edge names are Button plus one digit (7 characters, row 0) or Button21 plus one digit (9
    // characters, row 21). Button101 is also 9 long but starts with Button10, so it stays an
    // ordinary target.
    const bool edgeButton = to.startsWith(QStringLiteral("Button")) &&
                            (to.size() == 7 || (to.size() == 9 && to.startsWith("Button21")));
    QCOMPARE(FocusName(), edgeButton ? QStringLiteral("Panel5") : to);
  }

  void ArrowKeysAmongPanelControls() {
    auto* panel8 = Control(*Form, QStringLiteral("Panel8"));
    panel8->show();
    Control(*Form, QStringLiteral("BitBtn3"))->setFocus(Qt::OtherFocusReason);
    // Right from BitBtn3 lands on RadioButton2 inside Panel8, and Up goes back to BitBtn3.
    PressKey(Qt::Key_Right);
    QCOMPARE(FocusName(), QStringLiteral("RadioButton2"));
    PressKey(Qt::Key_Up);
    QCOMPARE(FocusName(), QStringLiteral("BitBtn3"));
    // The focus stayed inside Panel8, so unlike in TabOrder the panel does not hide.
    QVERIFY(panel8->isVisible());
  }
};

}  // namespace tsifrel::test

TSIFREL_WINDOW_TEST_MAIN(tsifrel::test::LayoutTest)
#include "LayoutTest.moc"
