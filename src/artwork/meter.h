// The dial of a pointer voltmeter: its circle and the two scale strokes for 0 and Ucc,
// drawn as the left meter in window pixels. The right meter is the same dial moved by
// kRightMeterShift; its letters are placed with the diagram's labels.
#pragma once

#include "artwork/plotter.h"
#include "toolkit/geometry.h"

namespace monostabil {

inline constexpr Rect kLeftMeterBox = Rect::FromInclusive(127, 168, 161, 202);
inline constexpr Point kRightMeterShift{405, -1};

void DrawMeterDial(const Plotter& plotter);

}  // namespace monostabil
