// The window among the desktop's ways: the look of buttons after the board is shown again,
// which mouse buttons act, Enter and Space on buttons, the menu bar holding the keyboard, the
// width of the boxes, the window's place on the screen, the scale and the platform the program
// chooses on a desktop, an error that escapes a handler, and the language of the texts Qt
// formats itself.

#include <utility>
#include <vector>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFontDatabase>
#include <QIcon>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>

#include "GameSnapshot.h"
#include "WindowTestKit.h"
#include "window/desktop/GameFace.h"
#include "window/desktop/PlatformChoice.h"
#include "window/desktop/ScaleChoice.h"
#include "window/desktop/ScreenPlacement.h"
#include "window/desktop/WindowIcon.h"

namespace tsifrel::test {
namespace {

QAbstractButton* ButtonAt(const TForm1& form, int windowRow, int col) {
  return qobject_cast<QAbstractButton*>(CellButtonAt(form, windowRow, col));
}

// Environment variables set (or, with a null value, unset) for one test, and restored after it.
class EnvironmentForTheTest {
 public:
  EnvironmentForTheTest(std::initializer_list<std::pair<const char*, QByteArray>> variables) {
    for (const auto& [name, value] : variables) {
      Saved_.emplace_back(name, qEnvironmentVariableIsSet(name) ? qgetenv(name) : QByteArray());
      Set(name, value);
    }
  }
  ~EnvironmentForTheTest() {
    for (const auto& [name, value] : Saved_) {
      Set(name, value);
    }
  }
  EnvironmentForTheTest(const EnvironmentForTheTest&) = delete;
  EnvironmentForTheTest& operator=(const EnvironmentForTheTest&) = delete;

 private:
  static void Set(const char* name, const QByteArray& value) {
    if (value.isNull()) {
      qunsetenv(name);
    } else {
      qputenv(name, value);
    }
  }

  std::vector<std::pair<const char*, QByteArray>> Saved_;
};

QImage Look(QWidget* control) {
  return control->grab().toImage();
}

// Whether any pixel of the image has the colour.
bool Shows(const QImage& image, const QColor& colour) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixelColor(x, y) == colour) {
        return true;
      }
    }
  }
  return false;
}

// A palette as a dark desktop theme hands it to the application.
QPalette DarkDesktopPalette() {
  QPalette dark(QColor(0x35, 0x35, 0x35), QColor(0x2d, 0x2d, 0x2d));
  for (const QPalette::ColorRole role :
       {QPalette::WindowText, QPalette::ButtonText, QPalette::Text, QPalette::BrightText}) {
    dark.setColor(role, QColor(0xee, 0xee, 0xee));
  }
  dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
  dark.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x80, 0x80, 0x80));
  dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
  return dark;
}

}  // namespace

class DesktopTest : public FormFixture {
  Q_OBJECT

 private slots:
  // A dark desktop theme hands the application its colours; the window keeps its own face, pixel
  // for pixel, and its captions and counters stay legible on it.
  void GameFaceOnADarkDesktop() {
    // The face is Qt's own light one, in which the window was laid out.
    const QPalette qtLight = QApplication::palette();
    const QPalette face = GameFacePalette();
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
      for (int role = 0; role < QPalette::NColorRoles; ++role) {
        QCOMPARE(face.color(QPalette::ColorGroup(group), QPalette::ColorRole(role)),
                 qtLight.color(QPalette::ColorGroup(group), QPalette::ColorRole(role)));
      }
    }
    ChooseMenuItem(*Form, "A1", "N2");
    const QImage designed = Look(Form.get());
    Form.reset();
    const QPalette desktop = QApplication::palette();
    QApplication::setPalette(DarkDesktopPalette());
    Form = ShowForm();
    ChooseMenuItem(*Form, "A1", "N2");
    const QImage onDark = Look(Form.get());
    QApplication::setPalette(desktop);
    QCOMPARE(onDark, designed);
    // The navy captions reach the guidelines' 4.5:1 for text; the red counters, large and bold,
    // are drawn as designed at about 3.5:1, above the 3:1 of large text.
    const std::pair<const char*, double> legible[] = {
        {"Label1", 4.5}, {"Label3", 4.5}, {"Label2", 3.0}, {"Label4", 3.0}};
    for (const auto& [name, least] : legible) {
      QWidget* label = Control(*Form, QString::fromLatin1(name));
      const QColor text = label->palette().color(QPalette::WindowText);
      const QColor background = MostCommonColour(Look(label));
      QVERIFY2(ContrastRatio(text, background) >= least, name);
    }
  }

  // A struck button is hidden while the mouse still holds it down. Shown again in the next
  // game, it rests like every other button.
  void ButtonsHiddenWhileHeldRestWhenShownAgain() {
    ChooseMenuItem(*Form, "N1", "N16");
    Click(CellButtonAt(*Form, 1, 1));
    Click(CellButtonAt(*Form, 2, 1));
    Click(CellButtonAt(*Form, 1, 9));
    Click(CellButtonAt(*Form, 2, 2));
    QCOMPARE(Form->GameState().History.size(), 2U);
    ChooseMenuItem(*Form, "A1", "N2");
    for (int row = 0; row <= 21; ++row) {
      for (int col = 1; col <= 9; ++col) {
        QVERIFY2(!ButtonAt(*Form, row, col)->isDown(),
                 qPrintable(CellButtonAt(*Form, row, col)->objectName()));
      }
    }
    // Row 2 of the opening begins 1 1, as row 1 begins.
    QCOMPARE(Look(CellButtonAt(*Form, 2, 1)), Look(CellButtonAt(*Form, 1, 1)));
    QCOMPARE(Look(CellButtonAt(*Form, 2, 2)), Look(CellButtonAt(*Form, 1, 1)));
  }

  // The press on the last row's 5 strikes the pair and takes both emptied rows away; the view
  // then ends two rows earlier, so the same button comes back at once for another cell, still
  // under the mouse. It must rest: the press already did its work when the focus entered.
  void ButtonShownForAnotherCellByItsOwnPressRests() {
    QStringList rows(23, QStringLiteral("123456789"));
    rows << QStringLiteral("500000000") << QStringLiteral("500000000");
    ShowSheet(*Form, rows, 5);
    Click(CellButtonAt(*Form, 19, 1));
    Click(CellButtonAt(*Form, 20, 1));
    QCOMPARE(Form->GameState().LastRow(), 22);
    QVERIFY(CellButtonAt(*Form, 20, 1)->isVisible());
    QVERIFY(!ButtonAt(*Form, 20, 1)->isDown());
  }

  void OnlyThePrimaryButtonActs_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("target");
    for (const auto& [name, button] :
         {std::pair{"right", Qt::RightButton}, std::pair{"middle", Qt::MiddleButton}}) {
      for (const char* target : {"pair", "undo", "rewrite", "scroll"}) {
        QTest::addRow("%s on %s", name, target) << static_cast<int>(button) << target;
      }
    }
  }

  // The other buttons neither choose cells, nor undo, nor rewrite, nor scroll, nor take the
  // focus.
  void OnlyThePrimaryButtonActs() {
    QFETCH(int, button);
    QFETCH(QString, target);
    const auto mouseButton = static_cast<Qt::MouseButton>(button);
    QStringList rows{"123456789", "111213141", "516171819"};
    for (int row = 3; row < 25; ++row) {
      rows << "987654321";
    }
    ShowSheet(*Form, rows, 0);
    Click(CellButtonAt(*Form, 1, 1));
    Click(CellButtonAt(*Form, 2, 1));  // a struck pair, to undo
    const Game& game = Form->GameState();
    const SheetRows sheet = game.Sheet;
    const std::int32_t topRow = game.TopRow;
    if (target == "pair") {
      Click(CellButtonAt(*Form, 2, 2), mouseButton);
      Click(CellButtonAt(*Form, 2, 3), mouseButton);
    } else if (target == "undo") {
      Click(Control(*Form, QStringLiteral("BitBtn1")), mouseButton);
    } else if (target == "rewrite") {
      Click(Control(*Form, QStringLiteral("Button221")), mouseButton);
    } else {
      Click(Control(*Form, QStringLiteral("UpDown1")), mouseButton);
    }
    QCOMPARE(game.Sheet, sheet);
    QCOMPARE(game.TopRow, topRow);
    QCOMPARE(game.History.size(), 1U);
    QVERIFY(!game.FirstChosen);
    QCOMPARE(FocusName(), QStringLiteral("Panel5"));
  }

  void EnterAndSpace_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << static_cast<int>(Qt::Key_Return);
    QTest::newRow("keypad Enter") << static_cast<int>(Qt::Key_Enter);
    QTest::newRow("Space") << static_cast<int>(Qt::Key_Space);
  }

  // Both keys press the OK buttons of the panels; a button that acts when the focus enters it
  // has acted already, and neither key makes it act again.
  void EnterAndSpace() {
    QFETCH(int, key);
    const auto pressed = static_cast<Qt::Key>(key);
    ChooseMenuItem(*Form, "N9", "N12");
    PressKey(pressed);
    QVERIFY(!Control(*Form, QStringLiteral("Panel7"))->isVisible());
    ChooseMenuItem(*Form, "N1", "N14");
    PressKey(pressed);
    QVERIFY(!Control(*Form, QStringLiteral("Panel8"))->isVisible());

    ChooseMenuItem(*Form, "A1", "N2");
    Click(CellButtonAt(*Form, 1, 1));
    const Game& game = Form->GameState();
    const SheetRows sheet = game.Sheet;
    PressKey(pressed);
    QVERIFY(game.FirstChosen);
    QCOMPARE(game.Sheet, sheet);
    QCOMPARE(FocusName(), QStringLiteral("Button11"));
  }

  // A menu command that repaints the board parks the focus on Panel5 and so leaves an open
  // panel, also while the window is not the active one (as when Open's dialog has just closed
  // and the window manager has not yet given the window back its activation).
  void RepaintWhileInactiveLeavesThePanel_data() {
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("panel");
    QTest::newRow("About") << "N9"
                           << "N12"
                           << "Panel7";
    QTest::newRow("background settings") << "N1"
                                         << "N14"
                                         << "Panel8";
  }

  void RepaintWhileInactiveLeavesThePanel() {
    QFETCH(QString, menu);
    QFETCH(QString, item);
    QFETCH(QString, panel);
    ChooseMenuItem(*Form, menu, item);
    QVERIFY(Control(*Form, panel)->isVisible());
    QWidget otherProgram;
    otherProgram.show();
    otherProgram.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&otherProgram));
    Form->findChild<QAction*>(QStringLiteral("N2"))->trigger();
    QVERIFY(!Control(*Form, panel)->isVisible());
    QCOMPARE(Form->focusWidget()->objectName(), QStringLiteral("Panel5"));
  }

  void MenuBarShowsThatItHoldsTheKeyboard_data() {
    QTest::addColumn<bool>("fromOpenMenu");
    QTest::newRow("Alt alone") << false;
    QTest::newRow("Escape out of an open menu") << true;
  }

  // While the menu bar holds the keyboard its selected title is drawn in the highlight colour;
  // Escape gives the keyboard back to the control that had it, where Tab works again.
  void MenuBarShowsThatItHoldsTheKeyboard() {
    QFETCH(bool, fromOpenMenu);
    QMenuBar* bar = Form->menuBar();
    const QColor highlight = bar->palette().color(QPalette::Highlight);
    QVERIFY(!Shows(Look(bar), highlight));
    QCOMPARE(FocusName(), QStringLiteral("Button11"));
    if (fromOpenMenu) {
      ChooseMenuItem(*Form, "N1");
      QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    } else {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Alt, Qt::AltModifier);
    }
    QTRY_VERIFY(bar->hasFocus());
    QVERIFY(bar->activeAction() != nullptr);
    const QImage title = Look(bar).copy(bar->actionGeometry(bar->activeAction()));
    QVERIFY(Shows(title, highlight));

    PressKey(Qt::Key_Escape);
    QCOMPARE(FocusName(), QStringLiteral("Button11"));
    QVERIFY(!Shows(Look(bar), highlight));
    PressKey(Qt::Key_Tab);
    QCOMPARE(FocusName(), QStringLiteral("Button12"));
  }

  void BoxesShowTheirCaptionWhole_data() {
    QTest::addColumn<QStringList>("sheet");
    QTest::newRow("no pair") << QStringList{"123123123"};
    QTest::newRow("pairs") << QStringList{"123456789", "111213141"};
  }

  // The box is at least as wide as its caption in the title font, with room for the title
  // bar's icon and buttons beside it.
  void BoxesShowTheirCaptionWhole() {
    QFETCH(QStringList, sheet);
    ShowSheet(*Form, sheet, 0);
    const BoxAnswerer answerer(*Form);
    ChooseMenuItem(*Form, "N7");
    QCOMPARE(answerer.Seen().size(), 1U);
    const SeenBox& box = answerer.Seen().front();
    QFont titleFont = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    titleFont.setBold(true);
    const QFontMetrics title(titleFont);
    constexpr int titleBarButtons = 3;
    QVERIFY2(
        box.Width >= title.horizontalAdvance(box.Caption) + (titleBarButtons + 1) * title.height(),
        qPrintable(QString::number(box.Width)));
  }

  void FramePlacement_data() {
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("placed");
    const QSize frame(264, 447);
    QTest::newRow("fits") << QRect(0, 0, 1280, 1024) << QPoint(345, 107);
    QTest::newRow("fits exactly") << QRect(0, 0, 345 + 264, 107 + 447) << QPoint(345, 107);
    QTest::newRow("too far right") << QRect(0, 0, 600, 1024) << QPoint(600 - 264, 107);
    QTest::newRow("too far down") << QRect(0, 0, 1280, 500) << QPoint(345, 500 - 447);
    QTest::newRow("panel on the left") << QRect(400, 0, 880, 1024) << QPoint(400, 107);
    QTest::newRow("panel on top") << QRect(0, 120, 1280, 904) << QPoint(345, 120);
    QTest::newRow("area smaller than the frame") << QRect(10, 20, 200, 300) << QPoint(10, 20);
    QTest::newRow("second screen") << QRect(1280, 0, 1024, 768) << QPoint(1280, 107);
  }

  // The frame stands at the designed place where it fits, and otherwise just inside the
  // screen's available area.
  void FramePlacement() {
    QFETCH(QRect, available);
    QFETCH(QPoint, placed);
    QCOMPARE(tsifrel::FramePlacement(TForm1::DesignedPosition, QSize(264, 447), available), placed);
  }

  void ScaleThatFits_data() {
    QTest::addColumn<int>("desktopScale");
    QTest::addColumn<QSize>("available");
    QTest::addColumn<int>("scale");
    QTest::newRow("1x, 1366x768") << 1 << QSize(1366, 768) << 1;
    QTest::newRow("2x, 1366x768") << 2 << QSize(1366, 768) << 1;
    QTest::newRow("2x, 1366x768 less a panel") << 2 << QSize(1366, 740) << 1;
    QTest::newRow("2x, 1920x1080") << 2 << QSize(1920, 1080) << 2;
    QTest::newRow("2x, 1920x1080 less a panel") << 2 << QSize(1920, 1032) << 2;
    QTest::newRow("2x, just tall enough") << 2 << QSize(1920, 424 * 2 + 40 * 2) << 2;
    QTest::newRow("2x, a pixel short") << 2 << QSize(1920, 424 * 2 + 40 * 2 - 1) << 1;
    QTest::newRow("2x, a narrow screen") << 2 << QSize(262 * 2 + 8 * 2 - 1, 2000) << 1;
    QTest::newRow("3x, 1920x1080") << 3 << QSize(1920, 1080) << 2;
    QTest::newRow("3x, 3840x2160") << 3 << QSize(3840, 2160) << 3;
    QTest::newRow("2x, smaller than the window") << 2 << QSize(200, 300) << 1;
  }

  // The desktop's whole-number scale where the window's frame fits the screen's available
  // area at it, otherwise the largest that fits, 1 at the least.
  void ScaleThatFits() {
    QFETCH(int, desktopScale);
    QFETCH(QSize, available);
    QFETCH(int, scale);
    QCOMPARE(tsifrel::ScaleThatFits(desktopScale, available), scale);
  }

  void PlatformForDesktop_data() {
    QTest::addColumn<QByteArray>("desktop");
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("chosen");
    QTest::addColumn<QByteArray>("platform");
    QTest::newRow("GNOME") << QByteArray("GNOME") << QByteArray(":0") << QByteArray()
                           << QByteArray("xcb;wayland");
    QTest::newRow("Ubuntu's GNOME") << QByteArray("ubuntu:GNOME") << QByteArray(":1")
                                    << QByteArray() << QByteArray("xcb;wayland");
    QTest::newRow("GNOME Classic") << QByteArray("GNOME-Classic:GNOME") << QByteArray(":0")
                                   << QByteArray() << QByteArray("xcb;wayland");
    QTest::newRow("an empty choice")
        << QByteArray("GNOME") << QByteArray(":0") << QByteArray("") << QByteArray("xcb;wayland");
    QTest::newRow("the player's choice")
        << QByteArray("GNOME") << QByteArray(":0") << QByteArray("wayland") << QByteArray();
    QTest::newRow("no X display") << QByteArray("GNOME") << QByteArray() << QByteArray()
                                  << QByteArray();
    QTest::newRow("KDE") << QByteArray("KDE") << QByteArray(":0") << QByteArray() << QByteArray();
    QTest::newRow("a name that only starts so")
        << QByteArray("GNOMEish") << QByteArray(":0") << QByteArray() << QByteArray();
    QTest::newRow("no desktop named")
        << QByteArray() << QByteArray(":0") << QByteArray() << QByteArray();
  }

  // On GNOME the program asks for the X11 platform, and Wayland should the X server refuse it,
  // unless the player has chosen one or no X display is named. (A null value leaves the variable
  // unset.)
  void PlatformForDesktop() {
    QFETCH(QByteArray, desktop);
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, chosen);
    QFETCH(QByteArray, platform);
    const EnvironmentForTheTest environment{
        {"XDG_CURRENT_DESKTOP", desktop}, {"DISPLAY", display}, {"QT_QPA_PLATFORM", chosen}};
    const auto asked = tsifrel::PlatformForDesktop();
    QCOMPARE(asked.value_or(QByteArray()), platform);
    QCOMPARE(asked.has_value(), !platform.isNull());
  }

  // The window opens at its designed place, of the size the scale that fits the screen is
  // reckoned with before any window exists.
  void FrameOpensAtTheDesignedPosition() {
    QCOMPARE(Form->frameGeometry().topLeft(), TForm1::DesignedPosition);
    QCOMPARE(Form->size(), MainWindowSize);
  }

  // An error that escapes a handler is shown in the error box; the game is as it was before
  // the handler, and the window goes on with it.
  void ErrorInAHandlerIsShown() {
    ChooseMenuItem(*Form, "A1", "N2");
    Click(CellButtonAt(*Form, 1, 1));
    Click(CellButtonAt(*Form, 2, 1));
    Form->GameState().TimeOfDaySeed = []() -> std::uint32_t {
      throw std::runtime_error("Часы не идут");
    };
    const GameSnapshot before(Form->GameState());
    const BoxAnswerer answerer(*Form);
    ChooseMenuItem(*Form, "N1", "N21");
    QCOMPARE(answerer.Seen().size(), 1U);
    QCOMPARE(answerer.Seen().front().Caption, QStringLiteral("Цифрель"));
    QCOMPARE(answerer.Seen().front().Text, QStringLiteral("Часы не идут"));
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    QVERIFY(GameSnapshot(Form->GameState()) == before);
    QCOMPARE(GridRowText(*Form, 2), QStringLiteral(".11213141"));
    QVERIFY(Form->findChild<QAction*>(QStringLiteral("N16"))->isChecked());
    Form->GameState().TimeOfDaySeed = [] { return 7U; };
    ChooseMenuItem(*Form, "A1", "N2");
    QVERIFY(Form->GameState().GameInProgress());
  }

  void WindowIconAtEverySize_data() {
    QTest::addColumn<int>("size");
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
      QTest::addRow("%d pixels", size) << size;
    }
  }

  // Where the icon theme lacks the game's icon, the window's icon is the game's own drawing at
  // each size the desktop installs, pixel for pixel, never a drawing of another size scaled.
  void WindowIconAtEverySize() {
    QFETCH(int, size);
    const QStringList themeFolders = QIcon::themeSearchPaths();
    QIcon::setThemeSearchPaths({});
    const QIcon icon = WindowIcon();
    QIcon::setThemeSearchPaths(themeFolders);
    const QImage drawing(size == 16 ? QStringLiteral(":/tsifrel/icon.png")
                                    : QStringLiteral(":/tsifrel/icons/%1.png").arg(size));
    QVERIFY2(!drawing.isNull(), "no drawing of this size built in");
    QCOMPARE(icon.pixmap(QSize(size, size), 1.0).toImage().convertToFormat(QImage::Format_ARGB32),
             drawing.convertToFormat(QImage::Format_ARGB32));
  }

  // Qt formats sizes and dates in Russian whatever the environment says.
  void QtFormatsInRussian() {
    QCOMPARE(QLocale::system().language(), QLocale::Russian);
    QCOMPARE(QLocale().language(), QLocale::Russian);
    QVERIFY(QLocale::system().formattedDataSize(33).contains(QStringLiteral("байт")));
  }
};

}  // namespace tsifrel::test

TSIFREL_WINDOW_TEST_MAIN(tsifrel::test::DesktopTest)
#include "DesktopTest.moc"
