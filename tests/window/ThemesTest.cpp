// The window's marks on light and dark desktop themes: the check box or dot of every checkable
// menu item, and every focus frame (the buttons' focus rectangles, the board's keyboard cursor),
// stand at 3:1 or more against what lies around them, measured on the pixels drawn.
//
// On the offscreen platform the desktop's palettes are handed to the application as a theme
// hands them; window.Themes.BreezeDark runs on X11 with a KDE colour scheme that Qt reads itself
// (with-kde-colours), and checks the palette it read.

#include <algorithm>
#include <utility>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QDebug>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QTest>

#include "WindowTestKit.h"
#include "window/controls/BoardCursorFrame.h"
#include "window/controls/CellGrid.h"

namespace tsifrel::test {
namespace {

// The least contrast a mark must have against what lies around it.
constexpr double LeastContrast = 3.0;

// A palette as a desktop theme hands it to the application, from its window, view, button and
// selection colours.
QPalette ThemePalette(QColor window, QColor windowText, QColor view, QColor viewText, QColor button,
                      QColor buttonText, QColor selection, QColor selectedText) {
  QPalette palette(button, window);
  palette.setColor(QPalette::WindowText, windowText);
  palette.setColor(QPalette::Base, view);
  palette.setColor(QPalette::AlternateBase, window);
  palette.setColor(QPalette::Text, viewText);
  palette.setColor(QPalette::ButtonText, buttonText);
  palette.setColor(QPalette::Highlight, selection);
  palette.setColor(QPalette::HighlightedText, selectedText);
  return palette;
}

// GNOME's Adwaita-dark, as a desktop that follows the GTK theme hands it to Qt.
QPalette AdwaitaDark() {
  return ThemePalette({53, 53, 53}, {238, 238, 236}, {45, 45, 45}, {238, 238, 236}, {53, 53, 53},
                      {238, 238, 236}, {21, 83, 158}, {255, 255, 255});
}

// KDE Plasma's Breeze Dark, as Qt reads it from the colour scheme in kdeglobals (the same colours
// as tests/window/breeze-dark.kdeglobals).
QPalette BreezeDark() {
  return ThemePalette({42, 46, 50}, {252, 252, 252}, {27, 30, 32}, {252, 252, 252}, {49, 54, 59},
                      {252, 252, 252}, {61, 174, 233}, {252, 252, 252});
}

bool OnTheDesktopsOwnTheme() {
  return !qEnvironmentVariableIsEmpty("TSIFREL_DESKTOP_THEME");
}

// The palettes a test runs on, by name: the desktop's own when Qt read a theme, else the ones
// handed to the application in turn.
std::vector<std::pair<const char*, QPalette>> Palettes() {
  if (OnTheDesktopsOwnTheme()) {
    return {{"the desktop's", QPalette()}};
  }
  return {{"light", QApplication::style()->standardPalette()},
          {"Adwaita-dark", AdwaitaDark()},
          {"Breeze Dark", BreezeDark()}};
}

// The first mark of a menu item's image from its left, up to the first gap after it: the check
// indicator, before the item's text. A line of one colour across the whole item, down or across,
// is the menu's edge, no mark.
QRect IndicatorIn(const QImage& item, QRgb background) {
  const auto edge = [&item](int y) {
    for (int x = 0; x < item.width(); ++x) {
      if (item.pixel(x, y) != item.pixel(0, y)) {
        return false;
      }
    }
    return true;
  };
  const auto marked = [&item, background, &edge](int x) {
    bool differs = false;
    bool uniform = true;
    for (int y = 0; y < item.height(); ++y) {
      differs = differs || (item.pixel(x, y) != background && !edge(y));
      uniform = uniform && item.pixel(x, y) == item.pixel(x, 0);
    }
    return differs && !uniform;
  };
  int left = 0;
  while (left < item.width() && !marked(left)) {
    ++left;
  }
  int right = left;
  while (right + 1 < item.width() && marked(right + 1)) {
    ++right;
  }
  int top = item.height();
  int bottom = -1;
  for (int y = 0; y < item.height(); ++y) {
    for (int x = left; x <= right; ++x) {
      if (item.pixel(x, y) != background && !edge(y)) {
        top = std::min(top, y);
        bottom = y;
      }
    }
  }
  return left < item.width() && bottom >= 0 ? QRect(QPoint(left, top), QPoint(right, bottom))
                                            : QRect();
}

// The share of a line's pixels that stand at the least contrast against the background.
double ShareThatStandsOut(const QImage& image, QPoint from, QPoint to, QRgb background) {
  const QPoint step((to.x() > from.x()) - (to.x() < from.x()),
                    (to.y() > from.y()) - (to.y() < from.y()));
  int standing = 0;
  int all = 0;
  for (QPoint point = from;; point += step) {
    ++all;
    standing += ContrastRatio(image.pixelColor(point), QColor(background)) >= LeastContrast;
    if (point == to) {
      break;
    }
  }
  return double(standing) / all;
}

// Where a frame drawn over a control stands out: the pixels the frame changed, each against what
// lay there without it. Every side of the frame has at least a quarter of its pixels standing
// out (a dotted line shows one pixel in three); a frame that changed no pixel is not seen at all.
QString FrameSeen(const QImage& with, const QImage& without) {
  QRect changed;
  for (int y = 0; y < with.height(); ++y) {
    for (int x = 0; x < with.width(); ++x) {
      if (with.pixel(x, y) != without.pixel(x, y)) {
        changed |= QRect(x, y, 1, 1);
      }
    }
  }
  if (changed.width() < 5 || changed.height() < 5) {
    return QStringLiteral("no frame drawn");
  }
  const auto side = [&](QPoint from, QPoint to) {
    const QPoint step((to.x() > from.x()), (to.y() > from.y()));
    int standing = 0;
    int all = 0;
    for (QPoint point = from;; point += step) {
      ++all;
      standing += ContrastRatio(with.pixelColor(point), without.pixelColor(point)) >= LeastContrast;
      if (point == to) {
        break;
      }
    }
    return standing * 4 >= all;
  };
  const bool seen = side(changed.topLeft(), changed.topRight()) &&
                    side(changed.bottomLeft(), changed.bottomRight()) &&
                    side(changed.topLeft(), changed.bottomLeft()) &&
                    side(changed.topRight(), changed.bottomRight());
  return seen ? QString()
              : QStringLiteral("a side of the frame at %1,%2 %3x%4 hardly shows")
                    .arg(changed.x())
                    .arg(changed.y())
                    .arg(changed.width())
                    .arg(changed.height());
}

}  // namespace

class ThemesTest : public FormFixture {
  Q_OBJECT

 private slots:
  void initTestCase() {
    DesktopPalette_ = QApplication::palette();
    if (OnTheDesktopsOwnTheme()) {
      // Qt read the colour scheme itself: the view and selection colours of Breeze Dark.
      QCOMPARE(DesktopPalette_.color(QPalette::Base), QColor(27, 30, 32));
      QCOMPARE(DesktopPalette_.color(QPalette::Highlight), QColor(61, 174, 233));
    }
  }

  void cleanup() {
    FormFixture::cleanup();
    QApplication::setPalette(DesktopPalette_);
  }

  void MenuIndicators_data() {
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("checked");
    for (const auto& [name, palette] : Palettes()) {
      QTest::addRow("%s, Игра с клавиатуры unchecked", name) << palette << "N17" << false;
      QTest::addRow("%s, Игра с клавиатуры checked", name) << palette << "N17" << true;
      QTest::addRow("%s, Уровень 1 checked", name) << palette << "N16" << true;
    }
  }

  // The check box of a checkable item, checked or not, shows its four sides against the menu;
  // the dot of the checked level shows in its middle.
  void MenuIndicators() {
    QFETCH(QPalette, palette);
    QFETCH(QString, item);
    QFETCH(bool, checked);
    if (!OnTheDesktopsOwnTheme()) {
      QApplication::setPalette(palette);
    }
    QAction* action = Form->findChild<QAction*>(item);
    QVERIFY(action != nullptr);
    action->setChecked(checked);
    ChooseMenuItem(*Form, QStringLiteral("N1"));
    QMenu* menu = Form->findChild<QAction*>(QStringLiteral("N1"))->menu();
    QTRY_VERIFY(menu->isVisible());
    menu->setActiveAction(nullptr);
    const QImage shown = menu->grab().toImage().convertToFormat(QImage::Format_RGB32);
    menu->close();
    const QImage itemShown = shown.copy(menu->actionGeometry(action));
    const QRgb background = MostCommonColour(itemShown).rgb();
    const QRect indicator = IndicatorIn(itemShown, background);
    QVERIFY2(indicator.isValid() && indicator.width() < itemShown.height() &&
                 indicator.height() < itemShown.height(),
             "no indicator before the item's text");
    if (action->actionGroup() != nullptr) {
      const QColor middle = itemShown.pixelColor(indicator.center());
      QVERIFY2(
          ContrastRatio(middle, QColor(background)) >= LeastContrast,
          qPrintable(
              QStringLiteral("the dot %1 on %2").arg(middle.name(), QColor(background).name())));
      return;
    }
    const std::pair<QPoint, QPoint> sides[] = {{indicator.topLeft(), indicator.topRight()},
                                               {indicator.bottomLeft(), indicator.bottomRight()},
                                               {indicator.topLeft(), indicator.bottomLeft()},
                                               {indicator.topRight(), indicator.bottomRight()}};
    for (const auto& [from, to] : sides) {
      QVERIFY2(ShareThatStandsOut(itemShown, from, to, background) >= 0.8,
               qPrintable(QStringLiteral("the box's side from %1,%2 is %3 on %4")
                              .arg(from.x())
                              .arg(from.y())
                              .arg(itemShown.pixelColor(from).name(), QColor(background).name())));
    }
  }

  void FocusFrames_data() {
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<QString>("frame");
    for (const auto& [name, palette] : Palettes()) {
      for (const char* frame : {"a cell button's focus rectangle", "the About panel's OK button",
                                "the cursor on a digit", "the cursor on a struck cell",
                                "the cursor on a struck cell of a dark grid"}) {
        QTest::addRow("%s, %s", name, frame) << palette << frame;
      }
    }
  }

  // Each focus frame against the very pixels it covers, the desktop's theme whatever it is: the
  // window keeps its own face, and the board's cells may be of any colour the player chose.
  void FocusFrames() {
    QFETCH(QPalette, palette);
    QFETCH(QString, frame);
    if (!OnTheDesktopsOwnTheme()) {
      QApplication::setPalette(palette);
      Form = ShowForm();
    }
    QStringList rows{"123456789", "103456789"};
    ShowSheet(*Form, rows, 0);
    QWidget* board = Control(*Form, QStringLiteral("Panel1"));
    QWidget* shown = nullptr;
    QWidget* drawnOn = nullptr;
    if (frame.startsWith(QStringLiteral("the cursor"))) {
      if (frame.endsWith(QStringLiteral("dark grid"))) {
        auto* grid = Form->findChild<CellGrid*>(QStringLiteral("StringGrid1"));
        Control(*Form, QStringLiteral("Image1"))->hide();
        grid->show();
        grid->SetCellColour(QColor(20, 20, 20));
      }
      Form->SetKeyboardPlay(true);
      board->setFocus(Qt::TabFocusReason);
      if (frame.contains(QStringLiteral("struck"))) {
        PressKey(Qt::Key_Down);
        PressKey(Qt::Key_Right);
      }
      for (QObject* child : board->children()) {
        if (auto* cursor = dynamic_cast<BoardCursorFrame*>(child)) {
          shown = cursor;
        }
      }
      QVERIFY(shown != nullptr);
      drawnOn = board;
    } else {
      if (frame.startsWith(QStringLiteral("a cell"))) {
        shown = CellButtonAt(*Form, 1, 1);
        shown->setFocus(Qt::TabFocusReason);
      } else {
        ChooseMenuItem(*Form, QStringLiteral("N9"), QStringLiteral("N12"));
        shown = Control(*Form, QStringLiteral("BitBtn2"));
      }
      QVERIFY(shown->hasFocus());
      drawnOn = shown;
    }
    QVERIFY(shown->isVisible());
    const QImage with = drawnOn->grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (shown != drawnOn) {
      shown->hide();
    } else {
      Control(*Form, QStringLiteral("Panel5"))->setFocus(Qt::TabFocusReason);
    }
    const QImage without = drawnOn->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QString seen = FrameSeen(with, without);
    QVERIFY2(seen.isEmpty(), qPrintable(seen));
  }

 private:
  QPalette DesktopPalette_;
};

}  // namespace tsifrel::test

TSIFREL_WINDOW_TEST_MAIN(tsifrel::test::ThemesTest)
#include "ThemesTest.moc"
