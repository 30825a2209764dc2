#include "toolkit/bitmap.h"

#include <algorithm>

namespace monostabil {

Bitmap::Bitmap(int width, int height, Rgb fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 3) {
  Fill(Bounds(), fill);
}

void Bitmap::Fill(const Rect& area, Rgb c) {
  const Rect r = area.Intersect(Bounds());
  if (r.IsEmpty()) {
    return;
  }
  for (int y = r.top; y < r.Bottom(); ++y) {
    uint8_t* p = &pixels_[Offset(r.left, y)];
    for (int x = 0; x < r.width; ++x, p += 3) {
      p[0] = c.r;
      p[1] = c.g;
      p[2] = c.b;
    }
  }
}

Bitmap Bitmap::MirroredX() const {
  Bitmap out(width_, height_);
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      out.Set(width_ - 1 - x, y, At(x, y));
    }
  }
  return out;
}

}  // namespace monostabil
