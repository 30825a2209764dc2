// The still picture of both spinners on the control panel's sky blue, 22 x 71, shown at
// (89, 107) under the live spinners so that hiding them leaves their look in place.
#pragma once

#include "toolkit/bitmap.h"
#include "toolkit/geometry.h"

namespace monostabil {

inline constexpr Point kSpinnerBackdropAt{89, 107};

Bitmap DrawSpinnerBackdrop();

}  // namespace monostabil
