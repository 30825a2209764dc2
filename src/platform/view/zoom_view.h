// The desktop window's whole-number zoom, in the terms the SDL host uses: every pixel of the
// form an exact square of window pixels, the form's top-left corner at an origin in the window
// (the window's corner, or centred on the screen in full screen), clicks mapped back by the
// same numbers. It is the whole-number case of View (scaled_view.h), which also covers the
// scales between whole numbers; CopyEnlarged draws through DrawScaled.
#pragma once

#include <cstdint>

#include "platform/view/pixel_layout.h"
#include "toolkit/bitmap.h"
#include "toolkit/geometry.h"

namespace monostabil {

struct ZoomView {
  int zoom = 1;
  Point origin{};  // where the form's (0, 0) lies in the window
};

// The largest whole zoom at which a form of `form_width` x `form_height` fits into `room`
// (width x height), and never less than 1.
int LargestZoom(int form_width, int form_height, int room_width, int room_height);

// The form at the largest zoom that fits a screen of that size, centred on it.
ZoomView CentredView(int form_width, int form_height, int screen_width, int screen_height);

// The form pixel under a window pixel; outside the form gives a point outside it too.
Point WindowToForm(const ZoomView& view, Point window_point);

// The window pixels that show a rectangle of the form.
Rect FormToWindow(const ZoomView& view, const Rect& form_rect);

// Writes `form_rect` of the frame, enlarged by the view, into 32-bit pixels of a window of
// `window_width` x `window_height` whose rows are `pitch` bytes apart; what falls outside the
// window is left out.
void CopyEnlarged(const Bitmap& frame, const Rect& form_rect, const ZoomView& view,
                  const PixelLayout& layout, uint8_t* pixels, int pitch, int window_width,
                  int window_height);

}  // namespace monostabil
