// The marching current strips: long dashed bands 15 px across, 8 px of colour and 8 px of
// white from their first pixel on, for 97 periods, then white. A strip control shows the
// first 2 or 4 rows (or columns) of its strip, so the dashes start at the control's own end.
#pragma once

#include "toolkit/bitmap.h"
#include "toolkit/color.h"

namespace monostabil {

enum class StripDirection { kHorizontal, kUpright };

inline constexpr int kStripAcross = 15;
inline constexpr int kStripDashLength = 8;
inline constexpr int kStripDashPeriod = 16;
inline constexpr int kStripDashPeriods = 97;

// A strip `length` pixels long in `colour`, opaque.
Bitmap DrawCurrentStrip(Rgb colour, StripDirection direction, int length);

}  // namespace monostabil
