// The four small opaque pictures that always lie over the diagram. Each repeats the diagram's
// own pixels where it lies, except the white one, which hides the trigger capacitor's last two
// columns.
#pragma once

#include "toolkit/bitmap.h"

namespace monostabil {

Bitmap DrawWhitePatch();   // 80 x 55, plain white
Bitmap DrawCornerPatch();  // 28 x 24, the R3 lower lead meeting the wire to C
Bitmap DrawBarPatch();     // 28 x 2, solid black, a piece of the T2 base line

}  // namespace monostabil
