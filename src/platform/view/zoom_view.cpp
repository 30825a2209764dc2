/*
 * Arithmetic for whole-number zoom. LargestZoom picks the factor, and CentredView places the form
 * on a screen with it. WindowToForm and FormToWindow map between the two coordinate spaces through
 * the same zoom and origin. CopyEnlarged restates the ZoomView as a View and draws through
 * DrawScaled.
 */
#include "platform/view/zoom_view.h"

#include <algorithm>

#include "platform/view/draw_scaled.h"
#include "platform/view/view_math.h"

namespace monostabil {

int LargestZoom(int form_width, int form_height, int room_width, int room_height) {
  if (form_width <= 0 || form_height <= 0) {
    return 1;
  }
  // Integer division rounds down: a 320 x 200 form in a 1000 x 700 room gives min(3, 3) = 3, and a
  // room smaller than the form gives 0, raised to 1.
  return std::max(1, std::min(room_width / form_width, room_height / form_height));
}

ZoomView CentredView(int form_width, int form_height, int screen_width, int screen_height) {
  const int zoom = LargestZoom(form_width, form_height, screen_width, screen_height);
  // A 960-pixel form on a 1000-pixel screen starts at 20; the origin is negative where the form at
  // zoom 1 is larger than the screen.
  return ZoomView{zoom, Point{(screen_width - form_width * zoom) / 2,
                              (screen_height - form_height * zoom) / 2}};
}

Point WindowToForm(const ZoomView& view, Point p) {
  // Flooring maps the pixel just left of the origin to -1, where truncation would give 0, a pixel
  // of the form.
  return Point{static_cast<int>(FloorDiv(p.x - view.origin.x, view.zoom)),
               static_cast<int>(FloorDiv(p.y - view.origin.y, view.zoom))};
}

Rect FormToWindow(const ZoomView& view, const Rect& r) {
  return Rect{view.origin.x + r.left * view.zoom, view.origin.y + r.top * view.zoom,
              r.width * view.zoom, r.height * view.zoom};
}

void CopyEnlarged(const Bitmap& frame, const Rect& form_rect, const ZoomView& view,
                  const PixelLayout& layout, uint8_t* pixels, int pitch, int window_width,
                  int window_height) {
  const View scaled{static_cast<double>(view.zoom),
                    view.origin,
                    frame.Width(),
                    frame.Height(),
                    frame.Width() * view.zoom,
                    frame.Height() * view.zoom};
  // The rectangle is cut to the frame before mapping, so only pixels the frame holds are drawn.
  DrawScaled(frame, scaled, FormToWindow(view, form_rect.Intersect(frame.Bounds())), layout, pixels,
             pitch, window_width, window_height);
}

}  // namespace monostabil
