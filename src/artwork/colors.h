// The colours of the diagram's pictures.
#pragma once

#include "toolkit/color.h"

namespace monostabil {

inline constexpr Rgb kStripRed{255, 0, 0};
inline constexpr Rgb kStripBlue{0, 128, 255};
inline constexpr Rgb kTintYellow{255, 255, 128};

}  // namespace monostabil
