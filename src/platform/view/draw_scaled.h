// Writes the form, as a view shows it, into the 32-bit pixels of a window. Every window pixel
// is computed on its own from the form's frame, so drawing any rectangle gives exactly the
// pixels that drawing the whole window gives there: a tick draws only WindowRectOf its
// changed rectangles.
//
// At a whole-number zoom each form pixel is an exact square (nearest neighbour). Between whole
// numbers it is "sharp bilinear": the form enlarged nearest neighbour by N, the next whole
// number above the scale, then scaled down to the shown size by bilinear interpolation with
// pixel centres aligned. A line of the form thus keeps one weight wherever it falls, and an
// edge blurs over at most one window pixel. The enlarged picture is never built: each window
// pixel reads the two form columns and two form rows its interpolation reaches.
#pragma once

#include <cstdint>

#include "platform/view/pixel_layout.h"
#include "platform/view/scaled_view.h"
#include "toolkit/bitmap.h"

namespace monostabil {

// A window's 32-bit pixels: `width` x `height` of them, rows `pitch` bytes apart, the colour
// channels where `layout` puts them.
struct WindowPixels {
  uint8_t* pixels = nullptr;
  int pitch = 0;
  int width = 0;
  int height = 0;
  PixelLayout layout = kXrgb;
};

// Writes `window_rect` of `window` (clipped to its size) as the view shows `frame`, which is
// the view's form size: the form where it is shown, white around it.
void DrawScaled(const Bitmap& frame, const View& view, const Rect& window_rect,
                const WindowPixels& window);

// Writes `form_rect` of the frame 1:1 into 32-bit pixels of the frame's size whose rows are
// `pitch` bytes apart (the browser's canvas copy). Allocates nothing.
void CopyUnscaled(const Bitmap& frame, const Rect& form_rect, const PixelLayout& layout,
                  uint8_t* pixels, int pitch);

}  // namespace monostabil
