/*
 * Clamps a frame's top left corner into an available rectangle, each axis on its own.
 */
#include "window/desktop/ScreenPlacement.h"

#include <algorithm>

namespace tsifrel {
namespace {

int PlaceAlong(int wanted, int length, int areaStart, int areaLength) {
  // With area start 0, length 1000 and a frame of 300, lastStart is 700, so 900 becomes 700; a
  // longer frame makes lastStart fall below areaStart, and max keeps areaStart.
  const int lastStart = areaStart + areaLength - length;
  return std::max(areaStart, std::min(wanted, lastStart));
}

}  // namespace

QPoint FramePlacement(QPoint wanted, QSize frameSize, const QRect& available) {
  return {PlaceAlong(wanted.x(), frameSize.width(), available.x(), available.width()),
          PlaceAlong(wanted.y(), frameSize.height(), available.y(), available.height())};
}

}  // namespace tsifrel
