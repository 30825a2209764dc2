#include "toolkit/canvas.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace monostabil {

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
  // Bresenham: every pixel of the one-pixel line gets the pen's square. The thin line is
  // gathered row by row first; each row of the thick line is then the union of the thin rows
  // its squares come from, and is filled once.
  const int w = std::max(pen.width, 1);
  const int top = std::min(a.y, b.y);
  const int row_count = std::abs(b.y - a.y) + 1;
  // Only the rows and columns inside the clip are filled; a line wholly outside costs nothing.
  const int first_row = std::max(0, clip_.top - origin_.y - top);
  const int end_row = std::min(row_count + w - 1, clip_.Bottom() - origin_.y - top);
  const int clip_x0 = clip_.left - origin_.x;
  const int clip_x1 = clip_.Right() - 1 - origin_.x;
  if (first_row >= end_row || std::max(a.x, b.x) + w - 1 < clip_x0 ||
      std::min(a.x, b.x) > clip_x1) {
    return;
  }
  struct Span {
    int x0;
    int x1;
  };
  // Trace segments span a few dozen rows; only a rare long line needs the heap.
  constexpr int kMaxRows = 256;
  std::array<Span, kMaxRows> few_rows;
  std::vector<Span> many_rows;
  if (row_count > kMaxRows) {
    many_rows.resize(static_cast<size_t>(row_count));
  }
  Span* rows = row_count > kMaxRows ? many_rows.data() : few_rows.data();
  for (int i = 0; i < row_count; ++i) {
    rows[i] = Span{INT_MAX, INT_MIN};
  }
  const int dx = std::abs(b.x - a.x);
  const int dy = -std::abs(b.y - a.y);
  const int sx = a.x < b.x ? 1 : -1;
  const int sy = a.y < b.y ? 1 : -1;
  int err = dx + dy;
  int x = a.x;
  int y = a.y;
  for (;;) {
    Span& row = rows[y - top];
    row.x0 = std::min(row.x0, x);
    row.x1 = std::max(row.x1, x);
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
  const Rgb c = pen.color;  // a local: stores through the row pointer cannot change it
  for (int r = first_row; r < end_row; ++r) {
    int x0 = INT_MAX;
    int x1 = INT_MIN;
    for (int k = std::max(0, r - w + 1); k <= std::min(r, row_count - 1); ++k) {
      x0 = std::min(x0, rows[k].x0);
      x1 = std::max(x1, rows[k].x1);
    }
    x0 = std::max(x0, clip_x0);
    x1 = std::min(x1 + w - 1, clip_x1);
    uint8_t* p = target_->Row(top + r + origin_.y) + (x0 + origin_.x) * 3;
    for (int n = x1 - x0; n >= 0; --n, p += 3) {
      p[0] = c.r;
      p[1] = c.g;
      p[2] = c.b;
    }
  }
}

void Canvas::Polyline(std::span<const Point> points, const Pen& pen) {
  if (points.size() == 1) {
    Square(points[0].x, points[0].y, pen.width, pen.color);
    return;
  }
  // Segments that cannot touch the clip are skipped unseen; a long trace repainted in narrow
  // pieces then costs only the pieces.
  const Rect clip = LocalClip();
  auto touches_clip = [&](int x0, int y0, int x1, int y1) {
    return x1 + pen.width > clip.left && x0 < clip.Right() && y1 + pen.width > clip.top &&
           y0 < clip.Bottom();
  };
  // A resting trace is mostly level: consecutive level segments on one row are gathered into
  // a single run and filled at once. The pixels are the same as segment by segment.
  size_t i = 1;
  while (i < points.size()) {
    const Point a = points[i - 1];
    if (points[i].y != a.y) {
      const Point b = points[i];
      if (touches_clip(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x),
                       std::max(a.y, b.y))) {
        Line(a, b, pen);
      }
      ++i;
      continue;
    }
    int lo = std::min(a.x, points[i].x);
    int hi = std::max(a.x, points[i].x);
    while (i + 1 < points.size() && points[i + 1].y == a.y) {
      ++i;
      lo = std::min(lo, points[i].x);
      hi = std::max(hi, points[i].x);
    }
    if (touches_clip(lo, a.y, hi, a.y)) {
      FillRect(Rect{lo, a.y, hi - lo + pen.width, pen.width}, pen.color);
    }
    ++i;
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
  const uint8_t* src_first = src.Row(sy0) + sx0 * 3;
  uint8_t* dest_first = target_->Row(dest.top) + dest.left * 3;
  const size_t src_stride = static_cast<size_t>(src.Width()) * 3;
  const size_t dest_stride = static_cast<size_t>(target_->Width()) * 3;
  const size_t bytes = static_cast<size_t>(dest.width) * 3;
  if (!transparent) {
    for (size_t row = 0; row < static_cast<size_t>(dest.height); ++row) {
      std::memcpy(dest_first + row * dest_stride, src_first + row * src_stride, bytes);
    }
    return;
  }
  const Rgb t = *transparent;
  for (size_t row = 0; row < static_cast<size_t>(dest.height); ++row) {
    const uint8_t* s = src_first + row * src_stride;
    uint8_t* d = dest_first + row * dest_stride;
    for (size_t i = 0; i < bytes; i += 3) {
      if (s[i] != t.r || s[i + 1] != t.g || s[i + 2] != t.b) {
        d[i] = s[i];
        d[i + 1] = s[i + 1];
        d[i + 2] = s[i + 2];
      }
    }
  }
}

void Canvas::Blit(Point at, const OpaqueRuns& picture) {
  const int ox = at.x + origin_.x;
  const int oy = at.y + origin_.y;
  const Rect dest = Rect{ox, oy, picture.Width(), picture.Height()}.Intersect(clip_);
  if (dest.IsEmpty()) {
    return;
  }
  // The runs of a row lie left to right: the walk stops at the first one starting right of
  // the clip.
  const int src_left = dest.left - ox;
  const int src_right = dest.Right() - ox;
  for (int sy = dest.top - oy; sy < dest.Bottom() - oy; ++sy) {
    uint8_t* d = target_->Row(sy + oy);
    for (const OpaqueRun* run = picture.RowBegin(sy);
         run != picture.RowEnd(sy) && run->x0 < src_right; ++run) {
      const int x0 = std::max(run->x0, src_left);
      const int x1 = std::min(run->x1, src_right);
      if (x0 < x1) {
        std::memcpy(d + (x0 + ox) * 3, picture.Colors() + run->color + (x0 - run->x0) * 3,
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
    // The glyph's box in the target, cut to the clip once: a part being composed often holds
    // only a few of a line's glyphs, or none.
    const Rect box{pen_x + g.left + origin_.x, baseline - g.top + origin_.y, g.width, g.height};
    const Rect drawn = box.Intersect(clip_);
    for (int ty = drawn.top; ty < drawn.Bottom(); ++ty) {
      const uint8_t* cov = g.coverage.data() + static_cast<size_t>((ty - box.top) * g.width);
      for (int tx = drawn.left; tx < drawn.Right(); ++tx) {
        const int c = cov[tx - box.left];
        if (c != 0) {
          target_->Set(tx, ty, Blend(target_->At(tx, ty), color, c));
        }
      }
    }
    pen_x += g.advance;
  }
}

}  // namespace monostabil
