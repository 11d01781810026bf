// The window on an X server at the desktop scales players use (run-under-xvfb sets Xft.dpi):
// Qt draws it at a whole-number scale, so every line, bevel and gap of the layout is the same
// number of screen pixels wide everywhere, and its pictures are exact enlargements of their 1x
// drawings, with no colour of their own. Each scale saves a screenshot for people to look at.

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTest>

#include "WindowTestKit.h"
#include "window/desktop/ScaleChoice.h"

namespace tsifrel::test {
namespace {

// Whether `image` shows `drawing` enlarged `scale` times, each pixel a square of scale x scale.
bool IsEnlargement(const QImage& image, const QImage& drawing, int scale) {
  if (image.size() != drawing.size() * scale) {
    return false;
  }
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) != drawing.pixel(x / scale, y / scale)) {
        return false;
      }
    }
  }
  return true;
}

// A picture control as the screen shows it, and as it is drawn at 1x.
void CheckPicture(QLabel* picture, int scale) {
  const QImage shown = picture->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QImage drawing =
      picture->pixmap()
          .toImage()
          .scaled(picture->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
          .convertToFormat(QImage::Format_RGB32);
  QVERIFY2(IsEnlargement(shown, drawing, scale), qPrintable(picture->objectName()));
}

bool PlayerSetScale() {
  return qEnvironmentVariableIsSet("TSIFREL_PLAYER_SCALE_FACTOR");
}

// The width the desktop's own title bar needs for the whole title when it is drawn at the desktop's
// scale (rounded, as the program draws): the title drawn there in the desktop's font made bold,
// from its first inked column to its last, and six lines of that text beside it for the window's
// icon, its three buttons and their gaps.
int TitleBarAtTheDesktopsScale(const QString& title, int desktopScale) {
  QFont font = QGuiApplication::font();
  font.setBold(true);
  font.setPixelSize(qRound(font.pointSizeF() * 96 / 72 * desktopScale));
  QImage drawn(4096, 256, QImage::Format_RGB32);
  drawn.fill(Qt::white);
  QPainter painter(&drawn);
  painter.setFont(font);
  painter.setPen(Qt::black);
  QRect line;
  painter.drawText(QRect(QPoint(16, 16), QSize(4000, 200)), Qt::AlignLeft | Qt::AlignTop, title,
                   &line);
  painter.end();
  int first = drawn.width();
  int last = -1;
  for (int x = 0; x < drawn.width(); ++x) {
    for (int y = 0; y < drawn.height(); ++y) {
      if (drawn.pixel(x, y) != qRgb(255, 255, 255)) {
        first = std::min(first, x);
        last = x;
        break;
      }
    }
  }
  return last - first + 1 + 6 * line.height();
}

}  // namespace

class ScaleTest : public FormFixture {
  Q_OBJECT

 private slots:
  // The desktop's scale rounded to a whole number, or a smaller one where the window would not
  // fit the screen at it; either way the whole window on the screen, unless the player has set
  // Qt's scale himself.
  void WholeNumberScale() {
    const double scale = qEnvironmentVariable("TSIFREL_EXPECTED_SCALE").toDouble();
    QCOMPARE(Form->devicePixelRatioF(), scale);
    QCOMPARE(Form->ClientArea()->size(), QSize(TForm1::ClientWidth, TForm1::ClientHeight));
    QCOMPARE(Form->height(), MainWindowSize.height());
    const double desktopScale =
        std::round(qEnvironmentVariable("TSIFREL_DESKTOP_DPI").toDouble() / 96);
    if (scale < desktopScale && !PlayerSetScale()) {
      // Drawn below the desktop's scale, the window makes room for the desktop's title bar,
      // whose letters are of the desktop's scale; no more than a few pixels over what it needs.
      const int titleBar = TitleBarAtTheDesktopsScale(Form->windowTitle(), int(desktopScale));
      QTRY_VERIFY(Form->width() > MainWindowSize.width());
      QVERIFY2(std::abs(Form->width() - titleBar) <= titleBar / 50,
               qPrintable(QStringLiteral("the window is %1 wide for a title bar of %2")
                              .arg(Form->width())
                              .arg(titleBar)));
    } else {
      QCOMPARE(Form->width(), MainWindowSize.width());
    }
    if (!PlayerSetScale()) {
      QVERIFY(Form->screen()->availableGeometry().contains(Form->frameGeometry()));
    }
    QVERIFY(Form->grab().save(ArtifactsFolder() +
                              QStringLiteral("/window-on-%1-at-%2-dpi.png")
                                  .arg(qEnvironmentVariable("TSIFREL_SCREEN"),
                                       qEnvironmentVariable("TSIFREL_DESKTOP_DPI"))));
  }

  // The scale is the program's own: the programs it starts inherit the player's setting only.
  // An application made anew at another scale keeps the program's desktop file name.
  void ScaleFactorNotPassedOn() {
    QCOMPARE(qgetenv("QT_SCALE_FACTOR"), qgetenv("TSIFREL_PLAYER_SCALE_FACTOR"));
    QCOMPARE(QGuiApplication::desktopFileName(), QString::fromLatin1(TestDesktopFileName));
  }

  void PicturesAreExactEnlargements() {
    const int scale = static_cast<int>(Form->devicePixelRatioF());
    CheckPicture(ControlAs<QLabel>(*Form, QStringLiteral("Image1")), scale);
    ChooseMenuItem(*Form, "N9", "N12");
    CheckPicture(ControlAs<QLabel>(*Form, QStringLiteral("Image2")), scale);
  }

  // The bevels of the buttons, panels, the spin control and the frame are drawn in whole layout
  // pixels: on the screen each control is its 1x drawing enlarged, its lines as thick as the
  // pictures' pixels.
  void BevelsAreExactEnlargements_data() {
    QTest::addColumn<QString>("name");
    // Controls without a caption: a text is drawn anew at each scale.
    for (const char* name : {"Button1", "Button215", "Panel5", "UpDown1", "Bevel1", "Bevel2"}) {
      QTest::newRow(name) << QString::fromLatin1(name);
    }
  }

  void BevelsAreExactEnlargements() {
    QFETCH(QString, name);
    const int scale = static_cast<int>(Form->devicePixelRatioF());
    QWidget* control = Control(*Form, name);
    const QImage shown = control->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QImage drawing(control->size(), QImage::Format_RGB32);
    control->render(&drawing);
    QVERIFY(IsEnlargement(shown, drawing, scale));
  }

  // The nine buttons of the top edge row look alike on the screen, pixel for pixel: each stands
  // on whole screen pixels, so no bevel or gap comes out one pixel wider in one of them.
  void EdgeButtonsAlikeOnTheScreen() {
    const auto scale = static_cast<int>(Form->devicePixelRatioF());
    const QImage window = Form->grab().toImage();
    QImage first;
    for (int col = 1; col <= 9; ++col) {
      QWidget* button = CellButtonAt(*Form, 0, col);
      const QRect place(button->mapTo(Form.get(), QPoint()) * scale, button->size() * scale);
      const QImage shown = window.copy(place);
      if (col == 1) {
        first = shown;
      } else {
        QVERIFY2(shown == first, qPrintable(button->objectName()));
      }
    }
  }
};

}  // namespace tsifrel::test

TSIFREL_WINDOW_TEST_MAIN(tsifrel::test::ScaleTest)
#include "ScaleTest.moc"
