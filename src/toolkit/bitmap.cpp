/*
 * Builds, fills and mirrors bitmaps over one flat buffer of RGB bytes.
 */
#include "toolkit/bitmap.h"

#include <algorithm>
#include <cstring>

namespace monostabil {

// Negative sizes become 0, which gives an empty bitmap with no pixels.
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
  // One pixel, doubled until the first row is full; every further row copied from it.
  uint8_t* first = &pixels_[Offset(r.left, r.top)];
  first[0] = c.r;
  first[1] = c.g;
  first[2] = c.b;
  const size_t bytes = static_cast<size_t>(r.width) * 3;
  // Each copy reads the filled prefix and writes just past it, so source and destination never
  // overlap. For a width of 5 (15 bytes) the copies are 3, then 6, then 3 bytes.
  for (size_t done = 3; done < bytes; done *= 2) {
    std::memcpy(first + done, first, std::min(done, bytes - done));
  }
  for (int y = r.top + 1; y < r.Bottom(); ++y) {
    std::memcpy(&pixels_[Offset(r.left, y)], first, bytes);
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
