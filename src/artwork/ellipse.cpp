#include "artwork/ellipse.h"

#include <cstdint>

namespace monostabil {

bool InsideEllipse(const Rect& box, int inset, int x, int y) {
  // Everything in half pixels, so the centre of an even-sized box stays an integer: the
  // ellipse's axes are the box's width and height, its centre the box's centre.
  const int64_t w = box.width - 2 * inset;
  const int64_t h = box.height - 2 * inset;
  if (w <= 0 || h <= 0) {
    return false;
  }
  const int64_t dx = 2 * x - (2 * box.left + box.width - 1);
  const int64_t dy = 2 * y - (2 * box.top + box.height - 1);
  return dx * dx * h * h + dy * dy * w * w <= w * w * h * h;
}

void DrawRing(const Plotter& plotter, const Rect& box) {
  for (int y = box.top; y < box.Bottom(); ++y) {
    for (int x = box.left; x < box.Right(); ++x) {
      if (InsideEllipse(box, 0, x, y) && !InsideEllipse(box, kRingWidth, x, y)) {
        plotter.Pixel(x, y);
      }
    }
  }
}

}  // namespace monostabil
