/*
 * A press on a half records that arrow as held, emits it and starts a timer that first waits
 * FirstRepeatDelayMs and then fires every RepeatIntervalMs; each tick emits the arrow again only
 * while the pointer stays over the held half. Pointer moves track whether it is over that half,
 * which also decides the sunken look. Releasing the left button or disabling the control stops the
 * timer and clears the hold. The range is only stored.
 */
#include "window/controls/UpDown.h"

#include <QMouseEvent>
#include <QPainter>

#include "window/controls/Bevels.h"

namespace tsifrel {
namespace {

constexpr int ArrowHalfWidth = 4;

// A small filled triangle pointing up or down, centred on `centre`: rows of whole layout pixels,
// ArrowHalfWidth * 2 + 1 wide at the base and one at the tip.
void DrawArrow(QPainter& painter, const QPoint& centre, Arrow arrow, const QColor& colour) {
  const int towardsTip = arrow == Arrow::Up ? -1 : 1;
  // The base row sits half the half-width from the centre, away from the tip: with half-width 4
  // and an up arrow centred at y 10, the base is at y 12 and the one-pixel tip at y 8.
  const int baseRow = centre.y() - towardsTip * ArrowHalfWidth / 2;
  for (int row = 0; row <= ArrowHalfWidth; ++row) {
    const int halfWidth = ArrowHalfWidth - row;
    painter.fillRect(centre.x() - halfWidth, baseRow + towardsTip * row, 2 * halfWidth + 1, 1,
                     colour);
  }
}

}  // namespace

UpDown::UpDown(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::NoFocus);
  RepeatTimer_.setSingleShot(false);
  connect(&RepeatTimer_, &QTimer::timeout, this, &UpDown::Repeat);
}

void UpDown::SetRange(int maximum, int position) {
  if (maximum == Maximum_ && position == Position_) {
    return;
  }
  Maximum_ = maximum;
  Position_ = position;
  update();
}

QRect UpDown::HalfRect(Arrow arrow) const {
  // An odd height gives the extra pixel to the lower half: height 21 splits into 10 and 11.
  const int upperHeight = height() / 2;
  return arrow == Arrow::Up ? QRect(0, 0, width(), upperHeight)
                            : QRect(0, upperHeight, width(), height() - upperHeight);
}

Arrow UpDown::ArrowAt(const QPoint& point) const {
  return point.y() < height() / 2 ? Arrow::Up : Arrow::Down;
}

void UpDown::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QPalette& colours = palette();
  for (const Arrow arrow : {Arrow::Up, Arrow::Down}) {
    const QRect half = HalfRect(arrow);
    const bool sunken = Held_ == arrow && HeldOver_;
    const QBrush face = colours.button();
    DrawButtonBevel(painter, half, colours, sunken, face);
    DrawArrow(
        painter, half.center() + (sunken ? QPoint(1, 1) : QPoint()), arrow,
        colours.color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
  }
}

void UpDown::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    return;
  }
  Held_ = ArrowAt(event->position().toPoint());
  HeldOver_ = true;
  update();
  RepeatTimer_.start(FirstRepeatDelayMs);
  emit ArrowClicked(*Held_);
}

void UpDown::mouseMoveEvent(QMouseEvent* event) {
  if (!Held_) {
    return;
  }
  const bool over = HalfRect(*Held_).contains(event->position().toPoint());
  if (over != HeldOver_) {
    HeldOver_ = over;
    update();
  }
}

void UpDown::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    StopRepeating();
  }
}

void UpDown::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::EnabledChange && !isEnabled()) {
    StopRepeating();
  }
}

void UpDown::Repeat() {
  // The first wait is the longer one; the first tick switches the timer to the short interval for
  // every tick after it.
  RepeatTimer_.setInterval(RepeatIntervalMs);
  if (Held_ && HeldOver_) {
    emit ArrowClicked(*Held_);
  }
}

void UpDown::StopRepeating() {
  RepeatTimer_.stop();
  Held_.reset();
  HeldOver_ = false;
  update();
}

}  // namespace tsifrel
