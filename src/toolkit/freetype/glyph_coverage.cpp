#include "toolkit/freetype/glyph_coverage.h"

#include <algorithm>
#include <cstdlib>

namespace monostabil {

namespace {

// The first byte of the row `row`, counted from the top. A negative pitch means the rows are
// stored bottom up.
const unsigned char* RowStart(const FT_Bitmap& bitmap, int row) {
  const int rows = static_cast<int>(bitmap.rows);
  const int stored_row = bitmap.pitch >= 0 ? row : rows - 1 - row;
  return bitmap.buffer + static_cast<ptrdiff_t>(stored_row) * std::abs(bitmap.pitch);
}

// A level of `bits` bits per pixel, the leftmost pixel in the byte's high bits, spread over
// 0..255.
uint8_t PackedLevel(const unsigned char* row, int col, int bits) {
  const int per_byte = 8 / bits;
  const int shift = 8 - bits * (col % per_byte + 1);
  const int level = (row[col / per_byte] >> shift) & ((1 << bits) - 1);
  return static_cast<uint8_t>(level * 255 / ((1 << bits) - 1));
}

}  // namespace

void CopyCoverage(const FT_Bitmap& bitmap, Glyph& glyph) {
  int width = static_cast<int>(bitmap.width);
  int height = static_cast<int>(bitmap.rows);
  // Subpixel images hold three samples per pixel, side by side or one above the other; their
  // mean is the pixel's coverage.
  if (bitmap.pixel_mode == FT_PIXEL_MODE_LCD) {
    width /= 3;
  } else if (bitmap.pixel_mode == FT_PIXEL_MODE_LCD_V) {
    height /= 3;
  }
  glyph.width = 0;
  glyph.height = 0;
  glyph.coverage.clear();
  switch (bitmap.pixel_mode) {
    case FT_PIXEL_MODE_MONO:
    case FT_PIXEL_MODE_GRAY2:
    case FT_PIXEL_MODE_GRAY4:
    case FT_PIXEL_MODE_GRAY:
    case FT_PIXEL_MODE_LCD:
    case FT_PIXEL_MODE_LCD_V:
    case FT_PIXEL_MODE_BGRA:
      break;
    default:
      return;
  }
  if (width <= 0 || height <= 0 || bitmap.buffer == nullptr) {
    return;
  }
  glyph.width = width;
  glyph.height = height;
  glyph.coverage.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
  // 8-bit grey counts levels up to num_grays - 1, which is 255 for every face FreeType renders.
  const int most_grey = bitmap.num_grays > 1 ? bitmap.num_grays - 1 : 255;
  for (int row = 0; row < height; ++row) {
    uint8_t* out = &glyph.coverage[static_cast<size_t>(row) * static_cast<size_t>(width)];
    const unsigned char* in = RowStart(bitmap, row);
    for (int col = 0; col < width; ++col) {
      switch (bitmap.pixel_mode) {
        case FT_PIXEL_MODE_MONO:
          out[col] = PackedLevel(in, col, 1);
          break;
        case FT_PIXEL_MODE_GRAY2:
          out[col] = PackedLevel(in, col, 2);
          break;
        case FT_PIXEL_MODE_GRAY4:
          out[col] = PackedLevel(in, col, 4);
          break;
        case FT_PIXEL_MODE_GRAY:
          out[col] = static_cast<uint8_t>(std::min(int{in[col]}, most_grey) * 255 / most_grey);
          break;
        case FT_PIXEL_MODE_LCD:
          out[col] = static_cast<uint8_t>((in[3 * col] + in[3 * col + 1] + in[3 * col + 2]) / 3);
          break;
        case FT_PIXEL_MODE_LCD_V: {
          const unsigned char* r0 = RowStart(bitmap, 3 * row);
          const unsigned char* r1 = RowStart(bitmap, 3 * row + 1);
          const unsigned char* r2 = RowStart(bitmap, 3 * row + 2);
          out[col] = static_cast<uint8_t>((r0[col] + r1[col] + r2[col]) / 3);
          break;
        }
        case FT_PIXEL_MODE_BGRA:
          out[col] = in[4 * col + 3];
          break;
        default:
          break;
      }
    }
  }
}

}  // namespace monostabil
