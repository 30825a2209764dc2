// What the window shows now, told in words for those who cannot see it: which transistor
// conducts, what C is doing, where the needles stand, R3, C and the pulse length. Read from the
// model and the window's controls, so it says what the picture shows at this moment. (What
// each part of the picture is does not change; the page says that in its own words.)
#pragma once

#include <string>

#include "window/tform1.h"

namespace monostabil {

std::string DescribeScreen(const TForm1& form);

}  // namespace monostabil
