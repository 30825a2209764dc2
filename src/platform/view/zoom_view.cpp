#include "platform/view/zoom_view.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace monostabil {

namespace {

// Division rounding towards minus infinity, so the pixels left of and above the form map to
// negative form coordinates, never onto the form's first column or row.
int FloorDiv(int a, int b) {
  const int q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

}  // namespace

int LargestZoom(int form_width, int form_height, int room_width, int room_height) {
  if (form_width <= 0 || form_height <= 0) {
    return 1;
  }
  return std::max(1, std::min(room_width / form_width, room_height / form_height));
}

ZoomView CentredView(int form_width, int form_height, int screen_width, int screen_height) {
  const int zoom = LargestZoom(form_width, form_height, screen_width, screen_height);
  return ZoomView{zoom, Point{(screen_width - form_width * zoom) / 2,
                              (screen_height - form_height * zoom) / 2}};
}

Point WindowToForm(const ZoomView& view, Point p) {
  return Point{FloorDiv(p.x - view.origin.x, view.zoom), FloorDiv(p.y - view.origin.y, view.zoom)};
}

Rect FormToWindow(const ZoomView& view, const Rect& r) {
  return Rect{view.origin.x + r.left * view.zoom, view.origin.y + r.top * view.zoom,
              r.width * view.zoom, r.height * view.zoom};
}

void CopyEnlarged(const Bitmap& frame, const Rect& form_rect, const ZoomView& view,
                  const PixelLayout& layout, uint8_t* pixels, int pitch, int window_width,
                  int window_height) {
  const Rect source = form_rect.Intersect(frame.Bounds());
  const Rect target = FormToWindow(view, source).Intersect(Rect{0, 0, window_width, window_height});
  if (target.IsEmpty()) {
    return;
  }
  const int zoom = view.zoom;
  // The form column at the target's left edge, and how many of its window columns lie inside.
  const int source_left = (target.left - view.origin.x) / zoom;
  const int first_repeat = view.origin.x + (source_left + 1) * zoom - target.left;
  // Each form row is written once, widened; the other rows of its square are copies of it.
  for (int y = target.top; y < target.Bottom();) {
    const int form_y = (y - view.origin.y) / zoom;
    const int rows = std::min(target.Bottom(), view.origin.y + (form_y + 1) * zoom) - y;
    auto* first = reinterpret_cast<uint32_t*>(pixels + static_cast<ptrdiff_t>(y) * pitch);
    // Each form pixel is packed once and written `zoom` times, the first square cut where the
    // window's left edge cuts it; no division per pixel.
    const uint8_t* px = frame.Row(form_y) + static_cast<ptrdiff_t>(source_left) * 3;
    int repeat = first_repeat;
    for (int x = target.left; x < target.Right(); px += 3) {
      const uint32_t packed = (uint32_t{px[0]} << layout.red_shift) |
                              (uint32_t{px[1]} << layout.green_shift) |
                              (uint32_t{px[2]} << layout.blue_shift) | layout.alpha_mask;
      for (; repeat > 0 && x < target.Right(); --repeat, ++x) {
        first[x] = packed;
      }
      repeat = zoom;
    }
    const size_t bytes = static_cast<size_t>(target.width) * 4;
    for (int k = 1; k < rows; ++k) {
      std::memcpy(pixels + static_cast<ptrdiff_t>(y + k) * pitch + target.left * 4,
                  reinterpret_cast<const uint8_t*>(first) + target.left * 4, bytes);
    }
    y += rows;
  }
}

}  // namespace monostabil
