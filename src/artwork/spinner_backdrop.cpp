#include "artwork/spinner_backdrop.h"

#include "toolkit/canvas.h"
#include "toolkit/color.h"
#include "toolkit/updown_look.h"

namespace monostabil {

Bitmap DrawSpinnerBackdrop() {
  Bitmap picture(22, 71, clSkyBlue);
  // Drawn in window pixels: each spinner an up button above a down button with the sky-blue
  // gap between them.
  Canvas canvas(picture, Point{-kSpinnerBackdropAt.x, -kSpinnerBackdropAt.y}, picture.Bounds());
  for (const Point& at : {kR3SpinnerAt, kCSpinnerAt}) {
    PaintUpDownButton(canvas, at, UpDownArrow::kUp, ButtonState::kReleased);
    PaintUpDownButton(canvas, Point{at.x, at.y + kUpDownLowerArrowTop}, UpDownArrow::kDown,
                      ButtonState::kReleased);
  }
  return picture;
}

}  // namespace monostabil
