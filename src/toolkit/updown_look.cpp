#include "toolkit/updown_look.h"

#include "toolkit/bevel.h"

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

void PaintUpDownButton(Canvas& canvas, Point top_left, UpDownArrow arrow, ButtonState state) {
  const Rect box{top_left.x, top_left.y, kUpDownButtonWidth, kUpDownButtonHeight};
  canvas.FillRect(box, clBtnFace);
  // Lit along its outer ring in the light edge colour and along the inner one in white.
  PaintButtonEdge(canvas, box, clBtnLight, clBtnHighlight, state);
  const int shift = state == ButtonState::kPressed ? 1 : 0;
  for (const TriangleRow& r : arrow == UpDownArrow::kUp ? kUpTriangle : kDownTriangle) {
    canvas.FillRect(Rect::FromInclusive(r.first_column, r.last_column, r.row, r.row)
                        .Translated(top_left.x + shift, top_left.y + shift),
                    clBlack);
  }
}

}  // namespace monostabil
