#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace tsifrel {

// Where a window's frame of the given size goes when it should stand at `wanted`: there, when
// the whole frame fits into the screen's available area at that place; otherwise moved just
// inside the area, along each axis as little as it takes. A frame larger than the area keeps
// its top left corner at the area's.
QPoint FramePlacement(QPoint wanted, QSize frameSize, const QRect& available);

}  // namespace tsifrel
