/*
 * Draws bevelled edges as stacks of one-pixel frames, each with a light top-left side and a dark
 * bottom-right side. Button edges and panel bevels differ only in the colours they pass to
 * PaintFrame and in how many frames they nest.
 */
#include "toolkit/bevel.h"

namespace monostabil {

void PaintFrame(Canvas& canvas, const Rect& r, Rgb top_left, Rgb bottom_right) {
  if (r.IsEmpty()) {
    return;
  }
  // The last column and row inside r. For a 4x3 rect at (0, 0) these are 3 and 2: the light top
  // row covers x 0..2 and the light left column y 0..1, while the dark column and row also take
  // (3, 0) and (0, 2).
  const int right = r.Right() - 1;
  const int bottom = r.Bottom() - 1;
  // Both the top-right and the bottom-left corner belong to the dark side.
  canvas.FillRect(Rect::FromInclusive(r.left, right - 1, r.top, r.top), top_left);
  canvas.FillRect(Rect::FromInclusive(r.left, r.left, r.top, bottom - 1), top_left);
  canvas.FillRect(Rect::FromInclusive(right, right, r.top, bottom), bottom_right);
  canvas.FillRect(Rect::FromInclusive(r.left, right, bottom, bottom), bottom_right);
}

void PaintButtonEdge(Canvas& canvas, const Rect& r, Rgb outer_light, Rgb inner_light,
                     ButtonState state) {
  const Rect inner{r.left + 1, r.top + 1, r.width - 2, r.height - 2};
  if (state == ButtonState::kPressed) {
    PaintFrame(canvas, r, clBtnDarkShadow, outer_light);
    PaintFrame(canvas, inner, clBtnShadow, inner_light);
  } else {
    PaintFrame(canvas, r, outer_light, clBtnDarkShadow);
    PaintFrame(canvas, inner, inner_light, clBtnShadow);
  }
}

void PaintBevel(Canvas& canvas, const Rect& r, BevelStyle style, int width) {
  if (style == BevelStyle::kNone) {
    return;
  }
  const Rgb light = style == BevelStyle::kRaised ? clBtnHighlight : clBtnShadow;
  const Rgb dark = style == BevelStyle::kRaised ? clBtnShadow : clBtnHighlight;
  // Frame i is inset by i pixels on every side: width 2 on a 10x10 rect draws a 10x10 frame at (0,
  // 0) and an 8x8 one at (1, 1).
  for (int i = 0; i < width; ++i) {
    PaintFrame(canvas, Rect{r.left + i, r.top + i, r.width - 2 * i, r.height - 2 * i}, light, dark);
  }
}

}  // namespace monostabil
