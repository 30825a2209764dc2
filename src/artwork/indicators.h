// The meters' needles, the capacitor's plus mark and its charge bar.
#pragma once

#include "toolkit/bitmap.h"

namespace monostabil {

enum class NeedlePosition { kZero, kMidScale, kUcc };

inline constexpr int kNeedleWidth = 27;
inline constexpr int kNeedleHeight = 29;

// A red needle on white, 27 x 29, opaque; its control shows only columns 0..24.
Bitmap DrawNeedle(NeedlePosition position);
// A black plus on white, 10 x 10, marking the positive plate of C.
Bitmap DrawPlusMark();
// Solid red, 7 x 28; its control shows as many top rows as the charge calls for.
Bitmap DrawChargeBar();

}  // namespace monostabil
