// The bevels of the buttons, panels and frames: at 1x exactly Qt's classic drawings, which the
// layout was drawn with, and at 2x and 3x the same drawing with every pixel a square of 2 x 2 or
// 3 x 3 screen pixels, as the doubled pictures beside them.

#include <functional>

#include <QPainter>
#include <QTest>
#include <qdrawutil.h>

#include "WindowTestKit.h"
#include "window/controls/Bevels.h"

namespace tsifrel::test {
namespace {

using Drawing = std::function<void(QPainter&, const QRect&, const QPalette&)>;

// Every colour role a bevel may use in a colour of its own, so that a line drawn in the wrong
// one shows.
QPalette DistinctColours() {
  QPalette colours;
  colours.setColor(QPalette::Button, QColor(0x80, 0x80, 0x40));
  colours.setColor(QPalette::Light, QColor(0xff, 0xff, 0xf0));
  colours.setColor(QPalette::Midlight, QColor(0xd0, 0xe0, 0xd0));
  colours.setColor(QPalette::Dark, QColor(0x40, 0x40, 0x90));
  colours.setColor(QPalette::Mid, QColor(0x90, 0x30, 0x30));
  colours.setColor(QPalette::Shadow, QColor(0x10, 0x00, 0x20));
  return colours;
}

// The drawing on a transparent image of `size` layout pixels at `scale`.
QImage Draw(const Drawing& drawing, QSize size, int scale) {
  QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(scale);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  drawing(painter, QRect(QPoint(1, 1), size - QSize(2, 2)), DistinctColours());
  painter.end();
  image.setDevicePixelRatio(1);
  return image;
}

bool IsEnlargement(const QImage& image, const QImage& drawing, int scale) {
  return image ==
         drawing.scaled(drawing.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

}  // namespace

class BevelsTest : public QObject {
  Q_OBJECT

 private slots:
  void Bevels_data() {
    QTest::addColumn<Drawing>("ours");
    QTest::addColumn<Drawing>("qts");
    QTest::addColumn<QSize>("size");
    const QBrush face(QColor(0x20, 0xa0, 0x20));
    // The sizes of the layout's buttons, panels and frames, and the small ones where the lines
    // of a bevel meet or run out. (A two-pixel edge two pixels high, which no control has, Qt
    // draws with one line short.)
    QList<QSize> sizes{{15, 15}, {149, 19}, {42, 38}, {60, 146}, {262, 406}, {131, 200}};
    for (int w = 0; w <= 8; ++w) {
      for (int h = 0; h <= 8; ++h) {
        sizes << QSize(w, h);
      }
    }
    for (const bool sunken : {false, true}) {
      const char* state = sunken ? "sunken" : "raised";
      for (const QSize size : sizes) {
        if (size.height() == 2) {
          continue;
        }
        QTest::addRow("button %s %dx%d", state, size.width(), size.height())
            << Drawing([=](QPainter& p, const QRect& r, const QPalette& c) {
                 DrawButtonBevel(p, r, c, sunken, face);
               })
            << Drawing([=](QPainter& p, const QRect& r, const QPalette& c) {
                 qDrawWinButton(&p, r, c, sunken, &face);
               })
            << size;
        QTest::addRow("panel %s %dx%d", state, size.width(), size.height())
            << Drawing([=](QPainter& p, const QRect& r, const QPalette& c) {
                 DrawPanelBevel(p, r, c, sunken);
               })
            << Drawing([=](QPainter& p, const QRect& r, const QPalette& c) {
                 qDrawWinPanel(&p, r, c, sunken);
               })
            << size;
      }
      for (const QSize size : sizes) {
        for (const int lineWidth : {1, 2, 3}) {
          QTest::addRow("shade %s %d %dx%d", state, lineWidth, size.width(), size.height())
              << Drawing([=](QPainter& p, const QRect& r, const QPalette& c) {
                   DrawShadeBevel(p, r, c, sunken, lineWidth);
                 })
              << Drawing([=](QPainter& p, const QRect& r, const QPalette& c) {
                   qDrawShadePanel(&p, r, c, sunken, lineWidth);
                 })
              << size;
        }
      }
    }
  }

  void Bevels() {
    QFETCH(Drawing, ours);
    QFETCH(Drawing, qts);
    QFETCH(QSize, size);
    // The area lies one pixel inside the image, so that a line drawn outside it shows too.
    const QSize image = size + QSize(2, 2);
    const QImage atOne = Draw(ours, image, 1);
    QCOMPARE(atOne, Draw(qts, image, 1));
    for (const int scale : {2, 3}) {
      QVERIFY2(IsEnlargement(Draw(ours, image, scale), atOne, scale),
               qPrintable(QStringLiteral("at %1x").arg(scale)));
    }
  }
};

}  // namespace tsifrel::test

TSIFREL_WINDOW_TEST_MAIN(tsifrel::test::BevelsTest)
#include "BevelsTest.moc"
