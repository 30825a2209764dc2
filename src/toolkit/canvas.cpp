#include "toolkit/canvas.h"

#include <algorithm>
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
  // The pen's square, clipped; the traces draw thousands of these on every tick.
  const int x0 = std::max(x + origin_.x, clip_.left);
  const int y0 = std::max(y + origin_.y, clip_.top);
  const int x1 = std::min(x + origin_.x + size, clip_.Right());
  const int y1 = std::min(y + origin_.y + size, clip_.Bottom());
  for (int ty = y0; ty < y1; ++ty) {
    uint8_t* p = target_->Row(ty) + x0 * 3;
    for (int tx = x0; tx < x1; ++tx, p += 3) {
      p[0] = c.r;
      p[1] = c.g;
      p[2] = c.b;
    }
  }
}

void Canvas::Line(Point a, Point b, const Pen& pen) {
  // A level or upright line is one rectangle: the union of the pen's squares along it.
  if (a.y == b.y) {
    FillRect(Rect{std::min(a.x, b.x), a.y, std::abs(b.x - a.x) + pen.width, pen.width}, pen.color);
    return;
  }
  if (a.x == b.x) {
    FillRect(Rect{a.x, std::min(a.y, b.y), pen.width, std::abs(b.y - a.y) + pen.width}, pen.color);
    return;
  }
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

void Canvas::Blit(Point at, const Bitmap& src, const OpaqueRuns& runs) {
  const int ox = at.x + origin_.x;
  const int oy = at.y + origin_.y;
  const Rect dest = Rect{ox, oy, src.Width(), src.Height()}.Intersect(clip_);
  for (int ty = dest.top; ty < dest.Bottom(); ++ty) {
    const int sy = ty - oy;
    for (const OpaqueRun* run = runs.RowBegin(sy); run != runs.RowEnd(sy); ++run) {
      const int x0 = std::max(run->x0 + ox, dest.left);
      const int x1 = std::min(run->x1 + ox, dest.Right());
      if (x0 < x1) {
        std::memcpy(target_->Row(ty) + x0 * 3, src.Row(sy) + (x0 - ox) * 3,
                    static_cast<size_t>(x1 - x0) * 3);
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
