// The 3-D edges of panels and buttons: light on the top and left, dark on the bottom and
// right for a raised edge, the other way round for a lowered one.
#pragma once

#include "toolkit/canvas.h"

namespace monostabil {

enum class BevelStyle { kNone, kRaised, kLowered };
// A push button stands out while released and is sunken while pressed.
enum class ButtonState { kReleased, kPressed };

// The edge colours of the classic desktop look the window was designed in.
inline constexpr Rgb clBtnHighlight{255, 255, 255};
inline constexpr Rgb clBtnLight{241, 239, 226};
inline constexpr Rgb clBtnShadow{172, 168, 153};
inline constexpr Rgb clBtnDarkShadow{113, 111, 100};

// Draws `width` nested one-pixel frames inside `r`, the outermost on r's edge.
void PaintBevel(Canvas& canvas, const Rect& r, BevelStyle style, int width);

// Draws one frame with the given top-left and bottom-right colours.
void PaintFrame(Canvas& canvas, const Rect& r, Rgb top_left, Rgb bottom_right);

// The edge of a push button: two frames, the outer one on r's edge. Raised, each is lit on
// the top and left (the outer in `outer_light`, the inner in `inner_light`) and dark on the
// bottom and right (clBtnDarkShadow outside, clBtnShadow inside); pressed, the sides swap.
void PaintButtonEdge(Canvas& canvas, const Rect& r, Rgb outer_light, Rgb inner_light,
                     ButtonState state);

}  // namespace monostabil
