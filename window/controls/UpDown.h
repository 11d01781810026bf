#pragma once

#include <optional>

#include <QTimer>
#include <QWidget>

#include "engine/Game.h"

namespace tsifrel {

// UpDown1: a vertical spin control, an up arrow filling its upper half and a down arrow its
// lower half. A press on an arrow reports that arrow at once and again at a steady pace while
// the button stays held over it. The game decides what a click does; the control only shows
// the range and position the game gives it.
class UpDown final : public QWidget {
  Q_OBJECT

 public:
  static constexpr int FirstRepeatDelayMs = 400;
  static constexpr int RepeatIntervalMs = 60;

  explicit UpDown(QWidget* parent);

  void SetRange(int maximum, int position);
  int Maximum() const { return Maximum_; }
  int Position() const { return Position_; }

  // The half of the control under a point of it.
  Arrow ArrowAt(const QPoint& point) const;

 signals:
  void ArrowClicked(tsifrel::Arrow arrow);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  QRect HalfRect(Arrow arrow) const;
  void Repeat();
  void StopRepeating();

  int Maximum_ = 0;
  int Position_ = 0;
  std::optional<Arrow> Held_;
  bool HeldOver_ = false;
  QTimer RepeatTimer_;
};

}  // namespace tsifrel
