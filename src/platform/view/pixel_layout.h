// Where the colour channels of a form pixel go in a 32-bit pixel of a window, a surface or a
// canvas, so one copy serves every host's pixel format.
#pragma once

#include <cstdint>

namespace monostabil {

struct PixelLayout {
  int red_shift = 16;
  int green_shift = 8;
  int blue_shift = 0;
  uint32_t alpha_mask = 0;
};

// Red, green and blue in the low three bytes of a 32-bit pixel (0x00RRGGBB), the top byte
// unused: what SDL's XRGB8888 and a 32-bit Windows DIB hold, and PixelLayout's default.
inline constexpr PixelLayout kXrgb{};

// Red, green, blue and an opaque alpha in that order in memory, as a canvas's ImageData holds
// them, on a little-endian machine (the browser's WebAssembly is one).
inline constexpr PixelLayout kRgbaBytes{0, 8, 16, 0xFF000000u};

inline uint32_t Pack(const PixelLayout& layout, const uint8_t* rgb) {
  return (uint32_t{rgb[0]} << layout.red_shift) | (uint32_t{rgb[1]} << layout.green_shift) |
         (uint32_t{rgb[2]} << layout.blue_shift) | layout.alpha_mask;
}

}  // namespace monostabil
