#include "platform/view/scaled_view.h"

#include <algorithm>
#include <cmath>

#include "platform/view/view_math.h"

namespace monostabil {

namespace {

// Scales come from divisions and steps like 1.25; a product such as 577 x 1.25 must give
// 721 whole pixels even where the double lands a hair below.
constexpr double kTolerance = 1e-6;

int Floor(double v) {
  return static_cast<int>(std::floor(v + kTolerance));
}

}  // namespace

int ShownLength(int form_length, double scale) {
  return std::max(1, Floor(form_length * scale));
}

View FittedView(int form_width, int form_height, int room_width, int room_height) {
  if (form_width <= 0 || form_height <= 0) {
    return View{};
  }
  const double scale = std::max(0.0, std::min(static_cast<double>(room_width) / form_width,
                                              static_cast<double>(room_height) / form_height));
  View view{scale,
            Point{},
            form_width,
            form_height,
            ShownLength(form_width, scale),
            ShownLength(form_height, scale)};
  view.origin = Point{static_cast<int>(FloorDiv(room_width - view.shown_width, 2)),
                      static_cast<int>(FloorDiv(room_height - view.shown_height, 2))};
  return view;
}

View ZoomedView(double step, int form_width, int form_height) {
  return View{step,
              Point{},
              form_width,
              form_height,
              ShownLength(form_width, step),
              ShownLength(form_height, step)};
}

Rect ShownRect(const View& view) {
  return Rect{view.origin.x, view.origin.y, view.shown_width, view.shown_height};
}

int WholeNumberZoom(const View& view) {
  if (view.form_width <= 0 || view.form_height <= 0 || view.shown_width % view.form_width != 0) {
    return 0;
  }
  const int zoom = view.shown_width / view.form_width;
  return zoom >= 1 && view.shown_height == zoom * view.form_height ? zoom : 0;
}

Point WindowToForm(const View& view, Point p) {
  if (view.shown_width <= 0 || view.shown_height <= 0) {
    return Point{-1, -1};
  }
  // The form position of the window pixel's centre, u + 1/2 shown pixels from the origin.
  const auto along = [](int u, int form_length, int shown_length) {
    return static_cast<int>(
        FloorDiv((2 * int64_t{u} + 1) * form_length, 2 * int64_t{shown_length}));
  };
  return Point{along(p.x - view.origin.x, view.form_width, view.shown_width),
               along(p.y - view.origin.y, view.form_height, view.shown_height)};
}

Rect WindowRectOf(const View& view, const Rect& form_rect) {
  const Rect r = form_rect.Intersect(Rect{0, 0, view.form_width, view.form_height});
  if (r.IsEmpty()) {
    return Rect{};
  }
  if (const int zoom = WholeNumberZoom(view); zoom > 0) {
    return Rect{view.origin.x + r.left * zoom, view.origin.y + r.top * zoom, r.width * zoom,
                r.height * zoom};
  }
  // The window pixels the rectangle covers, even in part. The smoothing reaches no further:
  // it scales the enlarged form down, so a window pixel blends only enlarged pixels less than
  // one enlarged pixel, at most half a window pixel, from its centre, and those all lie in
  // form pixels the window pixel covers.
  const auto first = [](int form_edge, int form_length, int shown_length) {
    return static_cast<int>(FloorDiv(int64_t{form_edge} * shown_length, form_length));
  };
  const auto last = [](int form_edge, int form_length, int shown_length) {
    return static_cast<int>(CeilDiv(int64_t{form_edge} * shown_length, form_length));
  };
  const Rect covered = Rect::FromEdges(first(r.left, view.form_width, view.shown_width),
                                       first(r.top, view.form_height, view.shown_height),
                                       last(r.Right(), view.form_width, view.shown_width),
                                       last(r.Bottom(), view.form_height, view.shown_height));
  return covered.Translated(view.origin.x, view.origin.y).Intersect(ShownRect(view));
}

}  // namespace monostabil
