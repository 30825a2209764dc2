// The still picture of both spinners on the control panel's sky blue, 22 x 71, shown at
// (89, 107) under the live spinners so that hiding them leaves their look in place.
#pragma once

#include "toolkit/bitmap.h"
#include "toolkit/geometry.h"

namespace monostabil {

inline constexpr Point kSpinnerBackdropAt{89, 107};
// Where the two spinners lie, in window pixels: R3 above, C below.
inline constexpr Point kR3SpinnerAt{92, 110};
inline constexpr Point kCSpinnerAt{92, 150};

Bitmap DrawSpinnerBackdrop();

}  // namespace monostabil
