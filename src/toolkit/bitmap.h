// A picture of 24-bit RGB pixels, stored row by row, three bytes a pixel.
#pragma once

#include <cstdint>
#include <vector>

#include "toolkit/color.h"
#include "toolkit/geometry.h"

namespace monostabil {

class Bitmap {
 public:
  Bitmap() = default;
  // A new bitmap is filled with `fill` (white unless told otherwise).
  Bitmap(int width, int height, Rgb fill = clWhite);

  int Width() const { return width_; }
  int Height() const { return height_; }
  Rect Bounds() const { return Rect{0, 0, width_, height_}; }
  bool IsEmpty() const { return width_ <= 0 || height_ <= 0; }

  Rgb At(int x, int y) const {
    const uint8_t* p = &pixels_[Offset(x, y)];
    return Rgb{p[0], p[1], p[2]};
  }
  void Set(int x, int y, Rgb c) {
    uint8_t* p = &pixels_[Offset(x, y)];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
  }
  // Fills a rectangle, clipped to the bitmap.
  void Fill(const Rect& area, Rgb c);
  // The bitmap mirrored left to right.
  Bitmap MirroredX() const;

  const uint8_t* Row(int y) const { return &pixels_[Offset(0, y)]; }
  uint8_t* Row(int y) { return &pixels_[Offset(0, y)]; }
  int Stride() const { return width_ * 3; }

  friend bool operator==(const Bitmap&, const Bitmap&) = default;

 private:
  size_t Offset(int x, int y) const {
    return (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 3;
  }

  int width_ = 0;
  int height_ = 0;
  std::vector<uint8_t> pixels_;
};

}  // namespace monostabil
