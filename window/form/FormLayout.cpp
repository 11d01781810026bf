// The controls of Form1 with their places, sizes, looks and starting states.

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QStyle>

#include "window/controls/BevelFrame.h"
#include "window/controls/CellButton.h"
#include "window/controls/CellGrid.h"
#include "window/controls/Label.h"
#include "window/controls/LayoutStyle.h"
#include "window/controls/Panel.h"
#include "window/controls/Picture.h"
#include "window/controls/PushButton.h"
#include "window/controls/RadioButton.h"
#include "window/controls/UpDown.h"
#include "window/form/Unit1.h"

namespace tsifrel {
namespace {

// Each cell button is CellSize by CellSize, and column c starts at CellSize * (c - 1): column 1 at
// 0 and column 9 at 120, so nine columns span 135, the width given to Panel3 and Panel4.
constexpr int CellSize = 15;
// The top of the first grid row: row r starts at GridTop + CellSize * (r - 1), so row 1 at 23 and
// row 3 at 53. The top edge row spans 0 to 14, and Panel3 fills the gap from 15 to 21 between
// them.
constexpr int GridTop = 23;
// The top of the bottom edge row, just below Panel4, which spans 322 to 328.
constexpr int BottomEdgeTop = 330;

// Sets the object name and returns the same pointer, so a new control can be built, named and
// assigned in one expression.
template <typename Control>
Control* Named(Control* control, const char* name) {
  control->setObjectName(QString::fromLatin1(name));
  return control;
}

// The label gets its text and place at construction; sizing defaults to KeepLayoutWidth, and only
// the counter values pass GrowWithText.
Label* MakeLabel(QWidget* parent, const char* name, const QString& text, const QRect& place,
                 const QFont& font, const QColor& colour,
                 Label::Sizing sizing = Label::Sizing::KeepLayoutWidth) {
  auto* label = new Label(text, place, parent, sizing);
  label->setObjectName(QString::fromLatin1(name));
  SetLook(label, font, colour);
  return label;
}

Panel* MakePanel(QWidget* parent, const char* name, const QRect& place) {
  auto* panel = Named(new Panel(parent), name);
  panel->setGeometry(place);
  return panel;
}

// A bevel line or box whose look is fixed by its shape and whose place is given in its parent's
// coordinates.
BevelFrame* MakeBevelLine(QWidget* parent, const char* name, BevelFrame::Shape shape,
                          const QRect& place) {
  auto* bevel = Named(new BevelFrame(shape, parent), name);
  bevel->setGeometry(place);
  return bevel;
}

// The OK button of an overlay panel: 89 by 25 at the given top, with the OK glyph; Enter
// presses it as Space does.
PushButton* MakeOkButton(QWidget* panel, const char* name, int top) {
  auto* button = Named(new PushButton(panel), name);
  button->setGeometry(64, top, 89, 25);
  button->setText(QStringLiteral("OK"));
  button->SetGlyph(panel->style()->standardIcon(QStyle::SP_DialogOkButton));
  button->SetClickedByEnter(true);
  return button;
}

// A text that the layout shows on `count` labels, one line each: the translator sees the whole
// text and breaks its lines. A missing line is left empty, and lines beyond `count` join the last.
QStringList LinesOf(const QString& text, int count) {
  // Worked case: "a\nb\nc\nd" with count 3 splits into four lines, the loop appends " d" to the
  // third and gives "a", "b", "c d"; "a" with count 3 gives "a" and two empty lines.
  QStringList lines = text.split(QLatin1Char('\n'));
  while (lines.size() > count) {
    lines[count - 1] += QLatin1Char(' ') + lines.takeAt(count);
  }
  while (lines.size() < count) {
    lines << QString();
  }
  return lines;
}

// Top edge buttons are named by column alone, as "Button3"; every other button by window row then
// column, as "Button22" for row 2, column 2.
QString ButtonName(int windowRow, int col) {
  if (windowRow == TopEdgeBoardRow) {
    return QStringLiteral("Button%1").arg(col);
  }
  return QStringLiteral("Button%1%2").arg(windowRow).arg(col);
}

}  // namespace

// Bevel1 boxes the whole client area; the two red counters start at "0" and grow as their digits
// grow.
void TForm1::CreateFrameAndCounters() {
  Bevel1 = MakeBevelLine(Client_, "Bevel1", BevelFrame::Shape::Box,
                         QRect(0, 0, ClientWidth, ClientHeight));
  Bevel2 = MakeBevelLine(Client_, "Bevel2", BevelFrame::Shape::BottomLine, QRect(-1, 363, 262, 9));

  Label1 = MakeLabel(Client_, "Label1", tr("Кол-во пар"), QRect(3, 371, 66, 13),
                     LayoutFont(11, Bold), Navy);
  // GrowWithText lets the counter widen when it reaches two or more digits instead of clipping
  // them.
  Label2 = MakeLabel(Client_, "Label2", QStringLiteral("0"), QRect(88, 369, 11, 20),
                     LayoutFont(16, Bold), Red, Label::Sizing::GrowWithText);
  Label2->setToolTip(tr("Количество сокращенных пар цифр"));
  Label3 = MakeLabel(Client_, "Label3", tr("Кол-во строк"), QRect(3, 389, 79, 13),
                     LayoutFont(11, Bold), Navy);
  Label4 = MakeLabel(Client_, "Label4", QStringLiteral("0"), QRect(88, 385, 11, 20),
                     LayoutFont(16, Bold), Red, Label::Sizing::GrowWithText);
  Label4->setToolTip(tr("Количество сокращенных нулевых строк"));
}

// UpDown1 and Button221 both start disabled; UpDown1 reports its arrows through ArrowClicked.
void TForm1::CreateGameControls() {
  UpDown1 = Named(new UpDown(Client_), "UpDown1");
  UpDown1->setGeometry(176, 28, 60, 293);
  UpDown1->SetRange(2, 0);
  UpDown1->setEnabled(false);
  connect(UpDown1, &UpDown::ArrowClicked, this, &TForm1::UpDown1ArrowClicked);

  Button221 = Named(new PushButton(Client_), "Button221");
  Button221->setGeometry(28, 351, 149, 19);
  Button221->setText(tr("Прокрутка"));
  Button221->setFont(LayoutFont(15, Bold));
  Button221->setToolTip(tr("Перепись цифр"));
  Button221->setEnabled(false);
  // Button221 reaches the form through Entered rather than clicked, as the cell buttons and
  // BitBtn1 do; the OK buttons of the panels use clicked instead.
  connect(Button221, &PushButton::Entered, this, &TForm1::Button221Enter);

  // Panel5 shows the chosen digit in large red type; it is also where ParkFocusOnPanel5 leaves the
  // focus when the keyboard play is turned off.
  Panel5 = MakePanel(Client_, "Panel5", QRect(183, 331, 42, 38));
  Panel5->SetBevels(Bevel::Raised, Bevel::Raised, 2, 3);
  SetLook(Panel5, LayoutFont(31, Bold), Red);
  Panel5->setToolTip(tr("Нажатая цифра"));

  // BitBtn1 sits right above UpDown1, with the same left edge and width.
  BitBtn1 = Named(new PushButton(Client_), "BitBtn1");
  BitBtn1->setGeometry(176, 2, 60, 25);
  //: The Undo button's caption; the letter after '&' is its access key (Alt+U).
  BitBtn1->setText(tr("&Undo"));
  BitBtn1->SetGlyph(style()->standardIcon(QStyle::SP_ArrowBack));
  BitBtn1->setToolTip(tr("Отмена хода"));
  // The reader hears this accessible name instead of the caption with its access key.
  BitBtn1->setAccessibleName(tr("Отменить ход"));
  connect(BitBtn1, &PushButton::Entered, this, &TForm1::BitBtn1Enter);
}

// Panel2 is the bordered frame; Panel1 lies in its client area and parents every board control, so
// it is the board's single focus stop in the keyboard play and the parent of the cursor frame.
void TForm1::CreateBoard() {
  Panel2 = MakePanel(Client_, "Panel2", QRect(33, 1, 139, 350));
  Panel2->SetBevels(Bevel::None, Bevel::None);
  Panel2->SetSingleBorder();
  Panel2->setFont(LayoutFont(11, Bold));

  Panel1 = MakePanel(Panel2->Client(), "Panel1", QRect(0, 0, 136, 349));
  Panel1->SetBevels(Bevel::Raised, Bevel::None);
  Panel1->setFont(LayoutFont(13, Bold));
  Panel1->setAccessibleName(tr("Доска"));

  // The picture and the grid lie beneath every button and show through at each struck cell.
  Image1 = Named(new Picture(Panel1), "Image1");
  Image1->setGeometry(0, 22, 270, 300);
  Image1->setPixmap(QPixmap(QStringLiteral(":/tsifrel/background.bmp")));

  // The grid starts disabled and hidden; RadioButton1Click shows it and hides Image1.
  StringGrid1 = Named(new CellGrid(9, 21, 14, Panel1), "StringGrid1");
  StringGrid1->setGeometry(-2, 6, 140, 319);
  SetLook(StringGrid1, LayoutFont(11, Bold), Black);
  StringGrid1->setEnabled(false);
  StringGrid1->hide();

  // Both edge panels carry a caption of thirty hyphens, red, at different font sizes.
  const QString thirtyHyphens(30, QLatin1Char('-'));
  Panel3 = MakePanel(Panel1, "Panel3", QRect(0, 15, 135, 7));
  Panel3->SetBevels(Bevel::Raised, Bevel::None, 2);
  SetLook(Panel3, LayoutFont(13, Bold), Red);
  Panel3->SetCaption(thirtyHyphens);
  Panel3->setAccessibleName(tr("Край доски сверху"));
  Panel4 = MakePanel(Panel1, "Panel4", QRect(0, 322, 135, 7));
  Panel4->SetBevels(Bevel::Raised, Bevel::None, 2);
  SetLook(Panel4, LayoutFont(16, Bold), Red);
  Panel4->SetCaption(thirtyHyphens);
  Panel4->setAccessibleName(tr("Край доски снизу"));

  // A cell button's place follows from its column and a given top: column 4 at top 23 lands at
  // (45, 23), 15 by 15.
  const auto makeButton = [this](int windowRow, int col, int top) {
    auto* button = new CellButton(windowRow, col, Panel1);
    button->setObjectName(ButtonName(windowRow, col));
    button->setGeometry(CellSize * (col - 1), top, CellSize, CellSize);
    return button;
  };
  // Both edge rows share Button1Enter while the grid uses Button11Enter; each lambda passes its
  // own button, so the handler can read the row and column from it.
  for (int col = 1; col <= ColumnCount; ++col) {
    CellButton* button = makeButton(TopEdgeBoardRow, col, 0);
    connect(button, &PushButton::Entered, this, [this, button] { Button1Enter(button); });
    TopEdgeButtons[col - 1] = button;
  }
  // Only the first top edge button gets the larger font.
  TopEdgeButtons[0]->setFont(LayoutFont(15, Bold));
  for (int row = 1; row <= ViewRowCount; ++row) {
    for (int col = 1; col <= ColumnCount; ++col) {
      CellButton* button = makeButton(row, col, GridTop + CellSize * (row - 1));
      connect(button, &PushButton::Entered, this, [this, button] { Button11Enter(button); });
      // GridButtons is indexed from zero while rows and columns count from one.
      GridButtons[row - 1][col - 1] = button;
    }
  }
  for (int col = 1; col <= ColumnCount; ++col) {
    CellButton* button = makeButton(BottomEdgeBoardRow, col, BottomEdgeTop);
    connect(button, &PushButton::Entered, this, [this, button] { Button1Enter(button); });
    BottomEdgeButtons[col - 1] = button;
  }
}

// The victory banner starts hidden; its three labels are stacked at tops 8, 96 and 192.
void TForm1::CreateBanner() {
  Panel6 = MakePanel(Client_, "Panel6", QRect(35, 25, 135, 300));
  Panel6->SetBevels(Bevel::Lowered, Bevel::Raised, 2, 2);
  Panel6->setAccessibleName(tr("ПОБЕДА"));
  //: The victory banner: its name above (ПОБЕДА) on three lines of very large letters, about
  //: two letters a line.
  const QStringList banner = LinesOf(tr("ПО\nБЕ\nДА"), 3);
  const QFont big = LayoutFont(80, Bold);
  MakeLabel(Panel6, "Label5", banner[0], QRect(6, 8, 123, 100), big, Red);
  MakeLabel(Panel6, "Label6", banner[1], QRect(8, 96, 113, 100), big, Red);
  MakeLabel(Panel6, "Label7", banner[2], QRect(8, 192, 118, 100), big, Red);
  Panel6->hide();
}

// The About panel starts hidden; N12Click shows it and moves the focus to its OK button.
void TForm1::CreateAboutPanel() {
  Panel7 = MakePanel(Client_, "Panel7", QRect(20, 25, 216, 305));
  Panel7->SetBevels(Bevel::Raised, Bevel::Lowered, 2);
  Panel7->setAccessibleName(tr("О программе"));

  auto* image2 = Named(new Picture(Panel7), "Image2");
  image2->setGeometry(8, 8, 90, 105);
  image2->setPixmap(QPixmap(QStringLiteral(":/tsifrel/about.png")));

  MakeLabel(Panel7, "Label8", tr("О программе"), QRect(101, 10, 111, 20), LayoutFont(16, Bold),
            Red);
  MakeLabel(Panel7, "Label9", tr("Автор программы"), QRect(110, 39, 92, 13), LayoutFont(11),
            Purple);
  //: The author, on the three lines under "Автор программы".
  const QStringList author = LinesOf(tr("Команда\nпроекта\n«Цифрель»"), 3);
  const QFont authorFont = LayoutFont(16, Bold);
  MakeLabel(Panel7, "Label10", author[0], QRect(134, 58, 44, 20), authorFont, Navy);
  MakeLabel(Panel7, "Label11", author[1], QRect(124, 76, 65, 20), authorFont, Navy);
  MakeLabel(Panel7, "Label12", author[2], QRect(103, 93, 106, 20), authorFont, Navy);
  MakeBevelLine(Panel7, "Bevel3", BevelFrame::Shape::BottomLine, QRect(2, 112, 211, 9));
  MakeLabel(Panel7, "Label13", tr("Огромная благодарность:"), QRect(11, 126, 193, 16),
            LayoutFont(13, Bold), Maroon);
  //: Whom the thanks above go to, on six short lines: the first three (in green) to the first
  //: players and testers, the last three (in olive) to everyone who helped.
  const QStringList thanks = LinesOf(
      tr("первым игрокам\nи испытателям\nголоволомки,\nа также:\nвсем кто помогал\nв разработке."),
      6);
  const QFont creditFont = LayoutFont(15, Bold | Italic);
  MakeLabel(Panel7, "Label14", thanks[0], QRect(8, 151, 198, 16), creditFont, Green);
  MakeLabel(Panel7, "Label15", thanks[1], QRect(35, 167, 144, 16), creditFont, Green);
  MakeLabel(Panel7, "Label22", thanks[2], QRect(51, 183, 112, 16), creditFont, Green);
  MakeLabel(Panel7, "Label16", thanks[3], QRect(73, 198, 69, 16), creditFont, Olive);
  MakeLabel(Panel7, "Label17", thanks[4], QRect(38, 214, 139, 16), creditFont, Olive);
  MakeLabel(Panel7, "Label18", thanks[5], QRect(51, 230, 113, 16), creditFont, Olive);
  MakeBevelLine(Panel7, "Bevel4", BevelFrame::Shape::BottomLine, QRect(2, 240, 211, 9));
  MakeLabel(Panel7, "Label20", tr("E-mail: "), QRect(37, 252, 53, 16), LayoutFont(13, Bold),
            Purple);
  // Label21Click builds the mail link from this label's text, so the shown address is also the one
  // the mail program gets.
  Label21 = MakeLabel(Panel7, "Label21", QStringLiteral("ts@example.org"), QRect(93, 252, 97, 16),
                      LayoutFont(13, Bold | Underlined), Navy);
  Label21->setCursor(Qt::PointingHandCursor);
  connect(Label21, &Label::Clicked, this, &TForm1::Label21Click);
  MakeBevelLine(Panel7, "Bevel5", BevelFrame::Shape::BottomLine, QRect(2, 263, 211, 9));

  // At top 274 the button sits inside the panel's 305 pixel height; its click runs Panel7Exit,
  // which hides the panel.
  BitBtn2 = MakeOkButton(Panel7, "BitBtn2", 274);
  connect(BitBtn2, &PushButton::clicked, this, &TForm1::Panel7Exit);
  Panel7->hide();
}

// The background settings panel starts hidden; N14Click shows it and moves the focus to BitBtn3.
void TForm1::CreateSettingsPanel() {
  Panel8 = MakePanel(Client_, "Panel8", QRect(19, 95, 217, 162));
  Panel8->SetBevels(Bevel::Raised, Bevel::Lowered, 3);
  Panel8->setAccessibleName(tr("Параметры фона"));

  const QFont headingFont = LayoutFont(24, Bold | Italic);
  //: The heading of the background settings panel, on two lines, the second shorter.
  const QStringList heading = LinesOf(tr("Параметры\nфона"), 2);
  MakeLabel(Panel8, "Label23", heading[0], QRect(32, 5, 156, 29), headingFont, Navy);
  MakeLabel(Panel8, "Label24", heading[1], QRect(68, 33, 79, 29), headingFont, Navy);
  MakeBevelLine(Panel8, "Bevel6", BevelFrame::Shape::TopLine, QRect(5, 64, 206, 9));

  const QFont choiceFont = LayoutFont(13, Bold);
  RadioButton2 = Named(new RadioButton(tr("Картинка"), Panel8), "RadioButton2");
  RadioButton2->setGeometry(8, 80, 113, 17);
  SetLook(RadioButton2, choiceFont, Black);
  // RadioButton2 is checked before any toggled handler is connected, so the starting choice opens
  // no picture dialog.
  RadioButton2->setChecked(true);
  // The first letter of this caption is the Latin capital C, as the layout has it.
  RadioButton1 = Named(new RadioButton(tr("Cетка"), Panel8), "RadioButton1");
  RadioButton1->setGeometry(8, 104, 113, 17);
  SetLook(RadioButton1, choiceFont, Black);
  // Only the newly chosen button runs its handler; the button that loses the choice reports false
  // and does nothing.
  connect(RadioButton2, &RadioButton::toggled, this, [this](bool chosen) {
    if (chosen) {
      RadioButton2Click();
    }
  });
  // A double click reruns the handler on a button that is already chosen, where toggled does not
  // fire again, so the player can pick another picture or colour.
  connect(RadioButton2, &RadioButton::DoubleClicked, this, &TForm1::RadioButton2Click);
  connect(RadioButton1, &RadioButton::toggled, this, [this](bool chosen) {
    if (chosen) {
      RadioButton1Click();
    }
  });
  connect(RadioButton1, &RadioButton::DoubleClicked, this, &TForm1::RadioButton1Click);

  BitBtn3 = MakeOkButton(Panel8, "BitBtn3", 128);
  connect(BitBtn3, &PushButton::clicked, this, &TForm1::Panel8Exit);
  Panel8->hide();
}

// The Tab key and the arrow keys go through the controls in this order: the board (its cell
// buttons in the order below, then Panel4, Panel3 and the grid), Button221, Panel5, the
// banner, the About panel with its button, the background panel with its radio buttons and
// button, and BitBtn1.
void TForm1::CreateFocusOrder() {
  // Focus_ is a separate list from KeyboardFocus_, which CreateKeyboardPlay fills with the seven
  // keyboard play stops.
  Focus_.Append(Panel2);
  Focus_.Append(Panel1);
  for (CellButton* button : TopEdgeButtons) {
    Focus_.Append(button);
  }
  // The row counts from one; the columns are appended in the given order.
  const auto appendRow = [this](int row, const std::array<int, ColumnCount>& columns) {
    for (const int col : columns) {
      Focus_.Append(GridButtons[row - 1][col - 1]);
    }
  };
  constexpr std::array<int, ColumnCount> leftToRight{1, 2, 3, 4, 5, 6, 7, 8, 9};
  constexpr std::array<int, ColumnCount> rightToLeft{9, 8, 7, 6, 5, 4, 3, 2, 1};
  // Right to left, except that column 3 comes before column 4.
  constexpr std::array<int, ColumnCount> mixedBack{9, 8, 7, 6, 5, 3, 4, 2, 1};
  for (const int row : {1, 2, 3}) {
    appendRow(row, leftToRight);
  }
  appendRow(4, rightToLeft);
  // Rows 5, 6, 7 and 9 take the mixed order, and row 8 is appended after row 9, so the list runs
  // through rows 1 to 7, then 9, then 8.
  for (const int row : {5, 6, 7, 9}) {
    appendRow(row, mixedBack);
  }
  appendRow(8, leftToRight);
  // Every row from 10 to ViewRowCount goes left to right.
  for (int row = 10; row <= ViewRowCount; ++row) {
    appendRow(row, leftToRight);
  }
  for (CellButton* button : BottomEdgeButtons) {
    Focus_.Append(button);
  }
  Focus_.Append(Panel4);
  Focus_.Append(Panel3);
  Focus_.Append(StringGrid1);
  Focus_.Append(Button221);
  Focus_.Append(Panel5);
  Focus_.Append(Panel6);
  Focus_.Append(Panel7);
  Focus_.Append(BitBtn2);
  Focus_.Append(Panel8);
  Focus_.Append(RadioButton2);
  Focus_.Append(RadioButton1);
  Focus_.Append(BitBtn3);
  Focus_.Append(BitBtn1);
}

}  // namespace tsifrel
