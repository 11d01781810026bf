/*
 * Rescales the pixmap into a cached image only when the contents size or the pixmap's cache key
 * changes, then draws that image over the contents rectangle.
 */
#include "window/controls/Picture.h"

#include <QPainter>

namespace tsifrel {

void Picture::paintEvent(QPaintEvent*) {
  const QPixmap source = pixmap();
  if (source.isNull()) {
    return;
  }
  const QRect area = contentsRect();
  if (Scaled_.size() != area.size() || ScaledFrom_ != source.cacheKey()) {
    Scaled_ = source.toImage().scaled(area.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    ScaledFrom_ = source.cacheKey();
  }
  QPainter painter(this);
  painter.drawImage(area, Scaled_);
}

}  // namespace tsifrel
