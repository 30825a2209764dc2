// The coordinate frame of the five oscillograms (Image33): for each a time axis with ticks and
// a "t", a short voltage axis at x 575 and the quantity's name. 605 x 285 px, shown at
// (0, 292) with white transparent, so the traces show through everywhere but the black.
#pragma once

#include "toolkit/bitmap.h"
#include "toolkit/font.h"
#include "toolkit/geometry.h"

namespace monostabil {

inline constexpr Point kAxesAt{0, 292};
inline constexpr int kAxesWidth = 605;
inline constexpr int kAxesHeight = 285;

Bitmap DrawAxes(FontProvider& fonts);

}  // namespace monostabil
