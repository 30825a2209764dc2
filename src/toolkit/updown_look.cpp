#include "toolkit/updown_look.h"

namespace monostabil {

namespace {

// The triangle's three rows, counted from the top of the button, as inclusive column ranges;
// an up arrow widens downwards, a down arrow narrows.
struct TriangleRow {
  int row;
  int first_column;
  int last_column;
};
constexpr TriangleRow kUpTriangle[] = {{4, 7, 7}, {5, 6, 8}, {6, 5, 9}};
constexpr TriangleRow kDownTriangle[] = {{4, 5, 9}, {5, 6, 8}, {6, 7, 7}};

}  // namespace

void PaintUpDownButton(Canvas& canvas, Point top_left, UpDownArrow arrow, UpDownButtonState state) {
  constexpr int kRight = kUpDownButtonWidth - 1;
  constexpr int kBottom = kUpDownButtonHeight - 1;
  const bool pressed = state == UpDownButtonState::kPressed;
  // Raised: light outside and white inside along the top and left, shadow inside and dark
  // outside along the bottom and right. Sunken: the same rings with the sides swapped.
  const Rgb outer_top_left = pressed ? kButtonDarkEdge : kButtonLightEdge;
  const Rgb inner_top_left = pressed ? kButtonShadow : kButtonHighlight;
  const Rgb inner_bottom_right = pressed ? kButtonHighlight : kButtonShadow;
  const Rgb outer_bottom_right = pressed ? kButtonLightEdge : kButtonDarkEdge;

  auto fill = [&](int x0, int x1, int y0, int y1, Rgb c) {
    canvas.FillRect(Rect::FromInclusive(x0, x1, y0, y1).Translated(top_left.x, top_left.y), c);
  };
  fill(0, kRight, 0, kBottom, kButtonFace);
  // Outer ring: the top-left part first, then the bottom-right part over its two corners.
  fill(0, kRight - 1, 0, 0, outer_top_left);
  fill(0, 0, 0, kBottom - 1, outer_top_left);
  fill(kRight, kRight, 0, kBottom, outer_bottom_right);
  fill(0, kRight, kBottom, kBottom, outer_bottom_right);
  // Inner ring, one pixel inside.
  fill(1, kRight - 2, 1, 1, inner_top_left);
  fill(1, 1, 1, kBottom - 2, inner_top_left);
  fill(kRight - 1, kRight - 1, 1, kBottom - 1, inner_bottom_right);
  fill(1, kRight - 1, kBottom - 1, kBottom - 1, inner_bottom_right);

  const int shift = pressed ? 1 : 0;
  for (const TriangleRow& r : arrow == UpDownArrow::kUp ? kUpTriangle : kDownTriangle) {
    fill(r.first_column + shift, r.last_column + shift, r.row + shift, r.row + shift, clBlack);
  }
}

}  // namespace monostabil
