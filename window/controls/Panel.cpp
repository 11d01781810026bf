/*
 * Paints a panel in layers from the outside in: the button face, an optional sunken single border,
 * the outer bevel, a plain border, the inner bevel, then the caption clipped to whatever area is
 * left. The single border moves the client area from the panel itself to a child widget inset two
 * pixels, which resizeEvent keeps fitted. The setters only store their values and schedule a
 * repaint.
 */
#include "window/controls/Panel.h"

#include <QPainter>

#include "window/controls/Bevels.h"

namespace tsifrel {
namespace {

constexpr int SingleBorderWidth = 2;

// Draws the bevel along the inside of the area; returns the area inside it.
QRect DrawBevel(QPainter& painter, const QRect& area, Bevel bevel, int width,
                const QPalette& colours) {
  if (bevel == Bevel::None) {
    return area;
  }
  // Space draws nothing but still takes its width on each side; an empty area is not drawn but is
  // still inset.
  if (bevel != Bevel::Space && !area.isEmpty()) {
    DrawShadeBevel(painter, area, colours, bevel == Bevel::Lowered, width);
  }
  return area.adjusted(width, width, -width, -width);
}

}  // namespace

Panel::Panel(QWidget* parent) : QWidget(parent), ClientArea_(this) {
  setFocusPolicy(Qt::NoFocus);
}

void Panel::SetBevels(Bevel outer, Bevel inner, int bevelWidth, int borderWidth) {
  Outer_ = outer;
  Inner_ = inner;
  BevelWidth_ = bevelWidth;
  BorderWidth_ = borderWidth;
  update();
}

void Panel::SetSingleBorder() {
  if (HasSingleBorder()) {
    return;
  }
  // Made once: the check above keeps a second call from adding another child, and the child's name
  // is the panel's with "Client" appended.
  ClientArea_ = new QWidget(this);
  ClientArea_->setObjectName(objectName() + QStringLiteral("Client"));
  ClientArea_->setGeometry(rect().adjusted(SingleBorderWidth, SingleBorderWidth, -SingleBorderWidth,
                                           -SingleBorderWidth));
  update();
}

void Panel::SetCaption(const QString& caption) {
  if (caption == Caption_) {
    return;
  }
  Caption_ = caption;
  update();
}

void Panel::resizeEvent(QResizeEvent*) {
  if (HasSingleBorder()) {
    ClientArea_->setGeometry(rect().adjusted(SingleBorderWidth, SingleBorderWidth,
                                             -SingleBorderWidth, -SingleBorderWidth));
  }
}

void Panel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QPalette& colours = palette();
  QRect area = rect();
  painter.fillRect(area, colours.color(QPalette::Button));
  if (HasSingleBorder()) {
    DrawPanelBevel(painter, area, colours, true);
    area.adjust(SingleBorderWidth, SingleBorderWidth, -SingleBorderWidth, -SingleBorderWidth);
  }
  area = DrawBevel(painter, area, Outer_, BevelWidth_, colours);
  // With bevel width 1 and border width 2, a 100 by 40 panel leaves 94 by 34 for the inner bevel.
  area.adjust(BorderWidth_, BorderWidth_, -BorderWidth_, -BorderWidth_);
  area = DrawBevel(painter, area, Inner_, BevelWidth_, colours);
  if (!Caption_.isEmpty()) {
    painter.setClipRect(area);
    painter.setFont(font());
    painter.setPen(colours.color(QPalette::WindowText));
    // Centred on the whole panel, the way the caption of a narrow panel shows through it.
    const QFontMetrics metrics(font());
    const QRect line(0, (height() - metrics.height()) / 2, width(), metrics.height());
    painter.drawText(line, Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip, Caption_);
  }
}

}  // namespace tsifrel
