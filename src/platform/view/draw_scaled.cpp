#include "platform/view/draw_scaled.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstring>
#include <vector>

#include "platform/view/view_math.h"

namespace monostabil {

namespace {

uint32_t* RowOf(uint8_t* pixels, int pitch, int y) {
  return reinterpret_cast<uint32_t*>(pixels + static_cast<ptrdiff_t>(y) * pitch);
}

void FillRect(const Rect& r, uint32_t value, uint8_t* pixels, int pitch) {
  if (r.IsEmpty()) {
    return;
  }
  for (int y = r.top; y < r.Bottom(); ++y) {
    std::fill_n(RowOf(pixels, pitch, y) + r.left, r.width, value);
  }
}

// Each form pixel as a `zoom` x `zoom` square, the form's corner at `origin`; `target` lies
// within the shown form. Each form row is written once, widened, and copied to the other
// rows of its squares; each form pixel is packed once, with no division per pixel.
void DrawNearest(const Bitmap& frame, Point origin, int zoom, const Rect& target,
                 const PixelLayout& layout, uint8_t* pixels, int pitch) {
  // The form column at the target's left edge, and how many of its window columns lie inside.
  const int source_left = (target.left - origin.x) / zoom;
  const int first_repeat = origin.x + (source_left + 1) * zoom - target.left;
  const size_t bytes = static_cast<size_t>(target.width) * 4;
  for (int y = target.top; y < target.Bottom();) {
    const int form_y = (y - origin.y) / zoom;
    const int rows = std::min(target.Bottom(), origin.y + (form_y + 1) * zoom) - y;
    uint32_t* first = RowOf(pixels, pitch, y);
    const uint8_t* px = frame.Row(form_y) + static_cast<ptrdiff_t>(source_left) * 3;
    int repeat = first_repeat;
    for (int x = target.left; x < target.Right(); px += 3) {
      const uint32_t packed = Pack(layout, px);
      for (; repeat > 0 && x < target.Right(); --repeat, ++x) {
        first[x] = packed;
      }
      repeat = zoom;
    }
    for (int k = 1; k < rows; ++k) {
      std::memcpy(RowOf(pixels, pitch, y + k) + target.left, first + target.left, bytes);
    }
    y += rows;
  }
}

// Weights are in 1/1024: two of them multiplied by a channel stay well inside 32 bits.
constexpr int kWeightBits = 10;
constexpr int kOne = 1 << kWeightBits;

// The two form pixels one window column (or row) blends, and the weight of the second.
struct Tap {
  int near = 0;
  int far = 0;
  int far_weight = 0;
};

// Window pixel `u` (counted from the shown form's edge) samples the form enlarged `whole`
// times at s = (u + 1/2) * enlarged / shown - 1/2, between the enlarged pixels floor(s) and
// floor(s) + 1, held at the edges. Exact in integers: s = num / den.
Tap TapAt(int u, int form_length, int shown_length, int whole) {
  const int64_t enlarged = int64_t{form_length} * whole;
  const int64_t num = (2 * int64_t{u} + 1) * enlarged - shown_length;
  const int64_t den = 2 * int64_t{shown_length};
  if (num <= 0) {
    return Tap{};
  }
  const int64_t first = num / den;
  if (first >= enlarged - 1) {
    return Tap{form_length - 1, form_length - 1, 0};
  }
  const int near = static_cast<int>(first / whole);
  const int far = static_cast<int>((first + 1) / whole);
  if (far == near) {
    return Tap{near, near, 0};  // both enlarged pixels are copies of one form pixel
  }
  const int weight = static_cast<int>((2 * (num % den) * kOne + den) / (2 * den));
  return Tap{near, far, weight};
}

void DrawSharpBilinear(const Bitmap& frame, const View& view, const Rect& target,
                       const PixelLayout& layout, uint8_t* pixels, int pitch) {
  const int whole = static_cast<int>(std::max(CeilDiv(view.shown_width, view.form_width),
                                              CeilDiv(view.shown_height, view.form_height)));
  std::vector<Tap> columns(static_cast<size_t>(target.width));
  for (int i = 0; i < target.width; ++i) {
    columns[static_cast<size_t>(i)] =
        TapAt(target.left + i - view.origin.x, view.form_width, view.shown_width, whole);
  }
  for (int y = target.top; y < target.Bottom(); ++y) {
    const Tap row = TapAt(y - view.origin.y, view.form_height, view.shown_height, whole);
    const uint8_t* upper = frame.Row(row.near);
    const uint8_t* lower = frame.Row(row.far);
    const int lower_weight = row.far_weight;
    const int upper_weight = kOne - lower_weight;
    uint32_t* out = RowOf(pixels, pitch, y) + target.left;
    for (const Tap& column : columns) {
      const int near = column.near * 3;
      const int far = column.far * 3;
      const int far_weight = column.far_weight;
      const int near_weight = kOne - far_weight;
      uint8_t rgb[3];
      for (int c = 0; c < 3; ++c) {
        const int top = upper[near + c] * near_weight + upper[far + c] * far_weight;
        if (lower_weight == 0) {
          // A window row that reads one form row (about every other one between 1x and 2x):
          // (top * kOne + half) >> 2W is (top + kOne / 2) >> W, the same pixel for half the work.
          rgb[c] = static_cast<uint8_t>((top + kOne / 2) >> kWeightBits);
          continue;
        }
        const int bottom = lower[near + c] * near_weight + lower[far + c] * far_weight;
        rgb[c] = static_cast<uint8_t>(
            (top * upper_weight + bottom * lower_weight + (1 << (2 * kWeightBits - 1))) >>
            (2 * kWeightBits));
      }
      *out++ = Pack(layout, rgb);
    }
  }
}

}  // namespace

void DrawScaled(const Bitmap& frame, const View& view, const Rect& window_rect,
                const WindowPixels& window) {
  assert(frame.Width() == view.form_width && frame.Height() == view.form_height);
  const Rect target = window_rect.Intersect(Rect{0, 0, window.width, window.height});
  if (target.IsEmpty()) {
    return;
  }
  const PixelLayout& layout = window.layout;
  uint8_t* const pixels = window.pixels;
  const int pitch = window.pitch;
  const Rect form = target.Intersect(ShownRect(view));
  // The white ground around the form: the bands above and below it, and beside it.
  const uint32_t white = layout.alpha_mask | (0xFFu << layout.red_shift) |
                         (0xFFu << layout.green_shift) | (0xFFu << layout.blue_shift);
  if (form.IsEmpty()) {
    FillRect(target, white, pixels, pitch);
    return;
  }
  FillRect(Rect::FromEdges(target.left, target.top, target.Right(), form.top), white, pixels,
           pitch);
  FillRect(Rect::FromEdges(target.left, form.Bottom(), target.Right(), target.Bottom()), white,
           pixels, pitch);
  FillRect(Rect::FromEdges(target.left, form.top, form.left, form.Bottom()), white, pixels, pitch);
  FillRect(Rect::FromEdges(form.Right(), form.top, target.Right(), form.Bottom()), white, pixels,
           pitch);
  if (const int zoom = WholeNumberZoom(view); zoom > 0) {
    DrawNearest(frame, view.origin, zoom, form, layout, pixels, pitch);
  } else {
    DrawSharpBilinear(frame, view, form, layout, pixels, pitch);
  }
}

void CopyUnscaled(const Bitmap& frame, const Rect& form_rect, const PixelLayout& layout,
                  uint8_t* pixels, int pitch) {
  const Rect target = form_rect.Intersect(frame.Bounds());
  if (!target.IsEmpty()) {
    DrawNearest(frame, Point{}, 1, target, layout, pixels, pitch);
  }
}

}  // namespace monostabil
