// The look of one arrow button of a spinner: a 17 x 12 pixel raised (or, while held down,
// sunken) button with a small black triangle. The live spinner and the still picture of the
// spinners in the control panel both paint through this one function, so they cannot differ.
#pragma once

#include "toolkit/bevel.h"
#include "toolkit/canvas.h"
#include "toolkit/color.h"
#include "toolkit/geometry.h"

namespace monostabil {

enum class UpDownArrow { kUp, kDown };

inline constexpr int kUpDownButtonWidth = 17;
inline constexpr int kUpDownButtonHeight = 12;
// A spinner is its up arrow, one row of the parent's colour, and its down arrow.
inline constexpr int kUpDownArrowGap = 1;
inline constexpr int kUpDownLowerArrowTop = kUpDownButtonHeight + kUpDownArrowGap;
inline constexpr int kUpDownHeight = kUpDownLowerArrowTop + kUpDownButtonHeight;

// Paints the whole 17 x 12 box with its top-left pixel at `top_left`. A released button is
// lit from the top left; a pressed one is sunken: its edges swap sides and the triangle moves
// one pixel down and right, as if pushed into the panel.
void PaintUpDownButton(Canvas& canvas, Point top_left, UpDownArrow arrow, ButtonState state);

}  // namespace monostabil
