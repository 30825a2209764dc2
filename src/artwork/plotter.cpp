#include "artwork/plotter.h"

#include <algorithm>
#include <cstdlib>

namespace monostabil {

Plotter Plotter::Mirrored(int twice_axis) const {
  // The new x maps as the old one would map twice_axis - x.
  Plotter p = *this;
  p.offset_x_ = mirror_ * twice_axis + offset_x_;
  p.mirror_ = -mirror_;
  return p;
}

Plotter Plotter::Shifted(int dx, int dy) const {
  Plotter p = *this;
  p.offset_x_ += mirror_ * dx;
  p.offset_y_ += dy;
  return p;
}

Plotter Plotter::WithInk(Rgb ink) const {
  Plotter p = *this;
  p.ink_ = ink;
  return p;
}

void Plotter::Fill(int x0, int x1, int y0, int y1) const {
  const Point a = Map(x0, y0);
  const Point b = Map(x1, y1);
  target_->Fill(Rect::FromInclusive(std::min(a.x, b.x), std::max(a.x, b.x), a.y, b.y), ink_);
}

Rgb Plotter::At(int x, int y) const {
  const Point p = Map(x, y);
  return target_->Bounds().Contains(p.x, p.y) ? target_->At(p.x, p.y) : clWhite;
}

void Plotter::Set(int x, int y, Rgb c) const {
  const Point p = Map(x, y);
  if (target_->Bounds().Contains(p.x, p.y)) {
    target_->Set(p.x, p.y, c);
  }
}

void Plotter::Band45(int y0, int y1, int x0, int step, int width) const {
  for (int y = y0; y <= y1; ++y) {
    const int left = x0 + step * (y - y0);
    Fill(left, left + width - 1, y, y);
  }
}

void Plotter::Line(Point a, Point b, int width) const {
  // Bresenham in the plotter's own coordinates, so a mirrored plotter draws the exact
  // mirror image of the pixels, pen squares included.
  const int dx = std::abs(b.x - a.x);
  const int dy = -std::abs(b.y - a.y);
  const int sx = a.x < b.x ? 1 : -1;
  const int sy = a.y < b.y ? 1 : -1;
  int err = dx + dy;
  Point p = a;
  for (;;) {
    Fill(p.x, p.x + width - 1, p.y, p.y + width - 1);
    if (p == b) {
      break;
    }
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      p.x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      p.y += sy;
    }
  }
}

}  // namespace monostabil
