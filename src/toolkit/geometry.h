// Integer points and rectangles in pixels, x to the right and y downwards.
//
// A Rect is half-open: it covers x in [left, left + width) and y in [top, top + height).
// Drawings are often described with inclusive ranges ("x 191..192"); FromInclusive converts
// such a range at the edge, so nothing else has to think about the last pixel.
#pragma once

#include <algorithm>

namespace monostabil {

struct Point {
  int x = 0;
  int y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  static constexpr Rect FromInclusive(int x0, int x1, int y0, int y1) {
    return Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
  }
  static constexpr Rect FromEdges(int left, int top, int right, int bottom) {
    return Rect{left, top, right - left, bottom - top};
  }

  constexpr int Right() const { return left + width; }   // one past the last column
  constexpr int Bottom() const { return top + height; }  // one past the last row
  constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }
  constexpr bool Contains(int x, int y) const {
    return x >= left && x < Right() && y >= top && y < Bottom();
  }
  constexpr bool Contains(const Rect& r) const {
    return r.IsEmpty() ||
           (r.left >= left && r.top >= top && r.Right() <= Right() && r.Bottom() <= Bottom());
  }
  constexpr bool Intersects(const Rect& r) const { return !Intersect(r).IsEmpty(); }
  constexpr Rect Intersect(const Rect& r) const {
    const int l = std::max(left, r.left);
    const int t = std::max(top, r.top);
    const int rr = std::min(Right(), r.Right());
    const int b = std::min(Bottom(), r.Bottom());
    if (rr <= l || b <= t) {
      return Rect{};
    }
    return FromEdges(l, t, rr, b);
  }
  // The smallest rectangle holding both; an empty rectangle adds nothing.
  constexpr Rect Union(const Rect& r) const {
    if (IsEmpty()) {
      return r;
    }
    if (r.IsEmpty()) {
      return *this;
    }
    return FromEdges(std::min(left, r.left), std::min(top, r.top), std::max(Right(), r.Right()),
                     std::max(Bottom(), r.Bottom()));
  }
  constexpr Rect Translated(int dx, int dy) const {
    return Rect{left + dx, top + dy, width, height};
  }
  constexpr int Area() const { return IsEmpty() ? 0 : width * height; }

  friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace monostabil
