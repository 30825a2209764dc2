// The tint of a conducting transistor: T1's symbol with its circle filled pale yellow, on a
// transparent white ground, 41 x 42 px, to be shown over T1's circle box. The tint of T2 is
// its mirror image.
#pragma once

#include "toolkit/bitmap.h"

namespace monostabil {

Bitmap DrawTransistorTint();

}  // namespace monostabil
