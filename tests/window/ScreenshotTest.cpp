// Pictures of the window for people to look at: after start-up, and in a game whose sheet is
// longer than the board, with a pending first cell.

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
};

}  // namespace tsifrel::test

TSIFREL_WINDOW_TEST_MAIN(tsifrel::test::ScreenshotTest)
#include "ScreenshotTest.moc"
