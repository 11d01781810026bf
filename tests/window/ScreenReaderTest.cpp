// Whether the keyboard play is on at start follows what the session's accessibility bus says of
// a screen reader: off on a bus that has no accessibility service at all, off when the service
// says no screen reader runs, on when it says one does. The test runs in each such session
// (tests/window/CMakeLists.txt), told what to expect by TSIFREL_SCREEN_READER_EXPECTED.

#include <QAction>
#include <QTest>

#include "WindowTestKit.h"
#include "window/access/ScreenReader.h"

namespace tsifrel::test {

class ScreenReaderTest : public QObject {
  Q_OBJECT

 private slots:
  void KeyboardPlayFollowsTheSessionsBus() {
    const QByteArray expected = qgetenv("TSIFREL_SCREEN_READER_EXPECTED");
    QVERIFY2(expected == "0" || expected == "1", "TSIFREL_SCREEN_READER_EXPECTED is 0 or 1");
    const bool runs = expected == "1";
    QCOMPARE(ScreenReaderRunning(), runs);
    const auto form = ShowForm();
    QCOMPARE(form->KeyboardPlay(), runs);
    QCOMPARE(form->findChild<QAction*>(QStringLiteral("N17"))->isChecked(), runs);
  }
};

}  // namespace tsifrel::test

TSIFREL_WINDOW_TEST_MAIN(tsifrel::test::ScreenReaderTest)
#include "ScreenReaderTest.moc"
