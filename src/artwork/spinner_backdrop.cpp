#include "artwork/spinner_backdrop.h"

#include "toolkit/canvas.h"
#include "toolkit/color.h"
#include "toolkit/updown_look.h"

namespace monostabil {

Bitmap DrawSpinnerBackdrop() {
  Bitmap picture(22, 71, clSkyBlue);
  // Drawn in window pixels: the R3 spinner at (92, 110), the C spinner at (92, 150), each an
  // up button above a down button with one sky-blue row between them.
  Canvas canvas(picture, Point{-kSpinnerBackdropAt.x, -kSpinnerBackdropAt.y}, picture.Bounds());
  constexpr Point kSpinners[] = {{92, 110}, {92, 150}};
  for (const Point& at : kSpinners) {
    PaintUpDownButton(canvas, at, UpDownArrow::kUp, UpDownButtonState::kReleased);
    PaintUpDownButton(canvas, Point{at.x, at.y + kUpDownButtonHeight + 1}, UpDownArrow::kDown,
                      UpDownButtonState::kReleased);
  }
  return picture;
}

}  // namespace monostabil
