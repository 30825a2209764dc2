// The diagonal current dashes beside the two long base diagonals: blue dashes along a 45-degree
// line on a transparent white ground.
#pragma once

#include "toolkit/bitmap.h"

namespace monostabil {

inline constexpr int kDiagonalDashSize = 60;

// Dashes falling to the right (beside the T2 base diagonal); the picture for the T1 base
// diagonal is its mirror image.
Bitmap DrawDiagonalDashes();

}  // namespace monostabil
