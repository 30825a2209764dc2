// How a window shows the form: at a scale, with the form's top-left corner at an origin, on a
// white ground. The scale is a zoom step the user picked (the form at the window's corner) or
// the largest that fits a screen (full screen, centred); it need not be a whole number.
//
// At a whole-number scale every form pixel becomes an exact square of window pixels. Between
// whole numbers the form is enlarged to the next whole number and that is scaled down
// smoothly ("sharp bilinear", see draw_scaled.h). The browser page fits its picture by the
// same rules, so a window and a page of one size show the same pixels.
#pragma once

#include "toolkit/geometry.h"

namespace monostabil {

// The size of a window's client area, in the pixels it is drawn in.
struct WindowSize {
  int width = 0;
  int height = 0;
  friend bool operator==(const WindowSize&, const WindowSize&) = default;
};

struct View {
  double scale = 1.0;
  Point origin{};  // where the form's (0, 0) lies in the window
  int form_width = 0;
  int form_height = 0;
  // The form's size in window pixels, ShownLength of the form's at `scale`.
  int shown_width = 0;
  int shown_height = 0;
};

// A form length at a scale in window pixels: the whole pixels the scaled length covers
// (a hair of rounding tolerated, so 577 x 1.25 is 721 and 609 x 2 is 1218), at least one.
int ShownLength(int form_length, double scale);

// The form as large as a room of `room_width` x `room_height` holds it, whole number or not,
// centred in it. A room smaller than the form shows it smaller than 1:1.
View FittedView(int form_width, int form_height, int room_width, int room_height);

// The form at a zoom step, from the window's top-left corner.
View ZoomedView(double step, int form_width, int form_height);

// The window pixels the form covers.
Rect ShownRect(const View& view);

// The whole number of window pixels per form pixel, both ways, or 0 when the view is not an
// exact enlargement (then it is drawn sharp bilinear).
int WholeNumberZoom(const View& view);

// The form pixel drawn under a window pixel (the one its centre falls on); a window pixel
// left of, above, right of or below the form gives a point outside the form.
Point WindowToForm(const View& view, Point window_point);

// The window pixels that show a rectangle of the form, clipped to the shown form: what to
// draw again when that rectangle of the form has changed. Between whole numbers these are the
// window pixels the rectangle covers even in part; the smoothing reaches no further.
Rect WindowRectOf(const View& view, const Rect& form_rect);

}  // namespace monostabil
