/*
 * Keeps a spin control's position between zero and Max, a negative Max counting as zero.
 */
#include "Controls.h"

#include <algorithm>

namespace tsifrel {

void SpinControl::SetPosition(std::int32_t position) {
  Position = std::clamp(position, 0, std::max(Max, 0));
}

}  // namespace tsifrel
