// Pictures of the window for people to look at: after start-up, in a game whose sheet is longer
// than the board (with a pending first cell), with the victory banner, and with the About and
// background panels shown.

#include <QApplication>
#include <QTest>

#include "WindowTestKit.h"

namespace tsifrel::test {

class ScreenshotTest : public QObject {
  Q_OBJECT

 private slots:
  void AfterStartUp() {
    const auto form = ShowForm();
    QVERIFY(form->grab().save(ArtifactsFolder() + QStringLiteral("/window-after-start-up.png")));
  }

  void InALongGame() {
    const auto form = ShowForm();
    QStringList rows;
    for (int row = 0; row < 26; ++row) {
      rows << QStringLiteral("123456789").mid(row % 9) + QStringLiteral("123456789").left(row % 9);
    }
    rows[5] = QStringLiteral("100456009");
    rows[12] = QStringLiteral("000000070");
    ShowSheet(*form, rows, 3);
    Click(CellButtonAt(*form, 2, 3));
    QCOMPARE(QString::fromStdString(form->GameState().Controls.Panel5), QStringLiteral("7"));
    QVERIFY(form->grab().save(ArtifactsFolder() + QStringLiteral("/window-long-game.png")));
  }

  void WonGame() {
    const auto form = ShowForm();
    ShowSheet(*form, {"100000009"}, 0);
    Click(CellButtonAt(*form, 1, 1));
    Click(CellButtonAt(*form, 1, 9));
    QVERIFY(form->grab().save(ArtifactsFolder() + QStringLiteral("/window-won-game.png")));
  }

  void Panels() {
    const auto form = ShowForm();
    ChooseMenuItem(*form, "N9", "N12");
    QVERIFY(form->grab().save(ArtifactsFolder() + QStringLiteral("/window-about-panel.png")));
    ChooseMenuItem(*form, "N1", "N14");
    QVERIFY(form->grab().save(ArtifactsFolder() + QStringLiteral("/window-background-panel.png")));
  }
};

}  // namespace tsifrel::test

TSIFREL_WINDOW_TEST_MAIN(tsifrel::test::ScreenshotTest)
#include "ScreenshotTest.moc"
