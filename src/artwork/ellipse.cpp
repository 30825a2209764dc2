#include "artwork/ellipse.h"

#include <cstdint>

namespace monostabil {

bool InsideEllipse(const Rect& box, int x, int y) {
  // Everything in half pixels, so the centre of an even-sized box stays an integer: the
  // ellipse's axes are the box's width and height, its centre the box's centre.
  const int64_t w = box.width;
  const int64_t h = box.height;
  const int64_t dx = 2 * x - (2 * box.left + box.width - 1);
  const int64_t dy = 2 * y - (2 * box.top + box.height - 1);
  return dx * dx * h * h + dy * dy * w * w <= w * w * h * h;
}

bool OnRing(const Rect& box, int x, int y) {
  if (!InsideEllipse(box, x, y)) {
    return false;
  }
  constexpr int d = kRingWidth;
  return !InsideEllipse(box, x - d, y) || !InsideEllipse(box, x + d, y) ||
         !InsideEllipse(box, x, y - d) || !InsideEllipse(box, x, y + d);
}

bool InsideRing(const Rect& box, int x, int y) {
  return InsideEllipse(box, x, y) && !OnRing(box, x, y);
}

void DrawRing(const Plotter& plotter, const Rect& box) {
  for (int y = box.top; y < box.Bottom(); ++y) {
    for (int x = box.left; x < box.Right(); ++x) {
      if (OnRing(box, x, y)) {
        plotter.Pixel(x, y);
      }
    }
  }
}

}  // namespace monostabil
