#include "toolkit/canvas.h"

#include <cstdlib>
#include <cstring>

namespace monostabil {

Canvas::Canvas(Bitmap& target, Point origin, Rect clip)
    : target_(&target), origin_(origin), clip_(clip.Intersect(target.Bounds())) {}

Canvas Canvas::Sub(const Rect& area) const {
  const Rect in_target = area.Translated(origin_.x, origin_.y);
  return Canvas(*target_, Point{in_target.left, in_target.top}, clip_.Intersect(in_target));
}

void Canvas::SetPixel(int x, int y, Rgb c) {
  const int tx = x + origin_.x;
  const int ty = y + origin_.y;
  if (clip_.Contains(tx, ty)) {
    target_->Set(tx, ty, c);
  }
}

void Canvas::FillRect(const Rect& r, Rgb c) {
  target_->Fill(r.Translated(origin_.x, origin_.y).Intersect(clip_), c);
}

void Canvas::Square(int x, int y, int size, Rgb c) {
  if (size <= 1) {
    SetPixel(x, y, c);
  } else {
    FillRect(Rect{x, y, size, size}, c);
  }
}

void Canvas::Line(Point a, Point b, const Pen& pen) {
  // Bresenham: every pixel of the one-pixel line gets the pen's square.
  const int dx = std::abs(b.x - a.x);
  const int dy = -std::abs(b.y - a.y);
  const int sx = a.x < b.x ? 1 : -1;
  const int sy = a.y < b.y ? 1 : -1;
  int err = dx + dy;
  int x = a.x;
  int y = a.y;
  for (;;) {
    Square(x, y, pen.width, pen.color);
    if (x == b.x && y == b.y) {
      break;
    }
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
}

void Canvas::Polyline(std::span<const Point> points, const Pen& pen) {
  if (points.size() == 1) {
    Square(points[0].x, points[0].y, pen.width, pen.color);
  }
  for (size_t i = 1; i < points.size(); ++i) {
    Line(points[i - 1], points[i], pen);
  }
}

void Canvas::Blit(Point at, const Bitmap& src, std::optional<Rgb> transparent) {
  const Rect dest =
      Rect{at.x + origin_.x, at.y + origin_.y, src.Width(), src.Height()}.Intersect(clip_);
  if (dest.IsEmpty()) {
    return;
  }
  const int sx0 = dest.left - (at.x + origin_.x);
  const int sy0 = dest.top - (at.y + origin_.y);
  for (int row = 0; row < dest.height; ++row) {
    const uint8_t* s = src.Row(sy0 + row) + sx0 * 3;
    uint8_t* d = target_->Row(dest.top + row) + dest.left * 3;
    if (!transparent) {
      std::memcpy(d, s, static_cast<size_t>(dest.width) * 3);
      continue;
    }
    const Rgb t = *transparent;
    for (int col = 0; col < dest.width; ++col, s += 3, d += 3) {
      if (s[0] != t.r || s[1] != t.g || s[2] != t.b) {
        d[0] = s[0];
        d[1] = s[1];
        d[2] = s[2];
      }
    }
  }
}

void Canvas::Text(Point top_left, const Font& font, std::u32string_view text, Rgb color) {
  int pen_x = top_left.x;
  const int baseline = top_left.y + font.Ascent();
  for (char32_t ch : text) {
    const Glyph& g = font.GlyphFor(ch);
    const int gx = pen_x + g.left;
    const int gy = baseline - g.top;
    for (int row = 0; row < g.height; ++row) {
      for (int col = 0; col < g.width; ++col) {
        const int cov = g.coverage[static_cast<size_t>(row * g.width + col)];
        if (cov == 0) {
          continue;
        }
        const int tx = gx + col + origin_.x;
        const int ty = gy + row + origin_.y;
        if (clip_.Contains(tx, ty)) {
          target_->Set(tx, ty, Blend(target_->At(tx, ty), color, cov));
        }
      }
    }
    pen_x += g.advance;
  }
}

}  // namespace monostabil
