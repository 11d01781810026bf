// Pictures of the window for people to look at: after start-up, in a game whose sheet is longer
// than the board (with a pending first cell), with the victory banner, and with the About and
// background panels shown; in Russian, or in the language the desktop chooses ("-en" at the end
// of an English picture's name).

#include <QApplication>
#include <QTest>

#include "WindowTestKit.h"
#include "window/desktop/Translation.h"

namespace tsifrel::test {
namespace {

QString PicturePath(const char* name) {
  const QString language = ProgramLanguage();
  return ArtifactsFolder() + QStringLiteral("/%1%2.png")
                                 .arg(QString::fromLatin1(name), language == QLatin1String("ru")
                                                                     ? QString()
                                                                     : QLatin1Char('-') + language);
}

}  // namespace

class ScreenshotTest : public QObject {
  Q_OBJECT

 private slots:
  void AfterStartUp() {
    const auto form = ShowForm();
    QVERIFY(form->grab().save(PicturePath("window-after-start-up")));
  }

  // The level-1 opening rewritten three times: 24 rows, the view at their end, and both edge
  // rows in use once the view has been scrolled up by one row.
  void InALongGame() {
    const auto form = ShowForm();
    ChooseMenuItem(*form, "A1", "N2");
    for (int rewrite = 0; rewrite < 3; ++rewrite) {
      PressKey(Qt::Key_Left);
    }
    QCOMPARE(form->GameState().LastRow(), 23);
    QWidget* upDown = Control(*form, QStringLiteral("UpDown1"));
    QTest::mouseClick(upDown, Qt::LeftButton, Qt::NoModifier,
                      QPoint(upDown->width() / 2, upDown->height() / 4));
    QCOMPARE(form->GameState().TopRow, 3);
    Click(CellButtonAt(*form, 1, 1));
    Click(CellButtonAt(*form, 2, 1));
    Click(CellButtonAt(*form, 5, 3));
    QCOMPARE(CaptionOf(*form, "Label2"), QStringLiteral("1"));
    QVERIFY(form->grab().save(PicturePath("window-long-game")));
  }

  void WonGame() {
    const auto form = ShowForm();
    ShowSheet(*form, {"100000009"}, 0);
    Click(CellButtonAt(*form, 1, 1));
    Click(CellButtonAt(*form, 1, 9));
    QVERIFY(form->grab().save(PicturePath("window-won-game")));
  }

  void Panels() {
    const auto form = ShowForm();
    ChooseMenuItem(*form, "N9", "N12");
    QVERIFY(form->grab().save(PicturePath("window-about-panel")));
    ChooseMenuItem(*form, "N1", "N14");
    QVERIFY(form->grab().save(PicturePath("window-background-panel")));
  }
};

}  // namespace tsifrel::test

TSIFREL_WINDOW_TEST_MAIN(tsifrel::test::ScreenshotTest)
#include "ScreenshotTest.moc"
