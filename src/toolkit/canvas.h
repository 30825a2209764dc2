// Drawing on a bitmap through an origin and a clip rectangle.
//
// A Canvas is handed to paint code already translated to the control's top-left corner and
// clipped to the part of the frame being composed, so paint code uses its own coordinates and
// can never draw outside its area.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "toolkit/bitmap.h"
#include "toolkit/font.h"
#include "toolkit/opaque_runs.h"

namespace monostabil {

struct Pen {
  int width = 1;
  Rgb color = clBlack;
};

class Canvas {
 public:
  // `origin` is where local (0, 0) lies in the target; `clip` is in target coordinates.
  Canvas(Bitmap& target, Point origin, Rect clip)
      : target_(&target), origin_(origin), clip_(clip.Intersect(target.Bounds())) {}
  explicit Canvas(Bitmap& target) : Canvas(target, Point{}, target.Bounds()) {}

  // A canvas for a sub-area given in local coordinates: origin moved, clip narrowed. Painting
  // a tree of controls makes one for every control painted, so it is kept cheap.
  Canvas Sub(const Rect& area) const {
    const Rect in_target = area.Translated(origin_.x, origin_.y);
    Canvas sub = *this;
    sub.origin_ = Point{in_target.left, in_target.top};
    sub.clip_ = clip_.Intersect(in_target);  // inside the target already
    return sub;
  }

  // The clip rectangle in local coordinates.
  Rect LocalClip() const { return clip_.Translated(-origin_.x, -origin_.y); }

  void SetPixel(int x, int y, Rgb c);
  void FillRect(const Rect& r, Rgb c);
  // A straight line through both end points; the pen's square of width x width pixels has its
  // top-left corner on each pixel of the one-pixel line.
  void Line(Point a, Point b, const Pen& pen);
  // Segments through the points in order: n points give n - 1 segments.
  void Polyline(std::span<const Point> points, const Pen& pen);
  // Copies `src` with its top-left at `at`; pixels of the transparent colour are left out.
  void Blit(Point at, const Bitmap& src, std::optional<Rgb> transparent = std::nullopt);
  // Copies the opaque runs of a picture, found beforehand for its transparent colour.
  void Blit(Point at, const OpaqueRuns& picture);
  // One line of text with the top of its line box at `top_left`; glyph edges are mixed
  // with the pixels already there.
  void Text(Point top_left, const Font& font, std::u32string_view text, Rgb color);

 private:
  void Square(int x, int y, int size, Rgb c);

  Bitmap* target_;
  Point origin_;
  Rect clip_;  // target coordinates, always inside the target
};

}  // namespace monostabil
