#pragma once

#include <QImage>
#include <QLabel>

namespace tsifrel {

// A picture stretched over the whole control (the board's background, the About panel's
// drawing). It is reduced or enlarged to the control's size in layout pixels once, smoothly, and
// then drawn pixel for pixel: at a scale of 2 every pixel becomes a square of four, so the
// window's pixel art stays sharp and keeps exactly its colours at any whole-number scale.
class Picture final : public QLabel {
  Q_OBJECT

 public:
  explicit Picture(QWidget* parent) : QLabel(parent) {}

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage Scaled_;
  qint64 ScaledFrom_ = 0;  // the cache key of the pixmap that Scaled_ was made from
};

}  // namespace tsifrel
