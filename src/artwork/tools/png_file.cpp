/*
 * Enlarges a bitmap by copying pixels into a packed RGB buffer and hands it to libpng's simplified
 * writer, passing back its message on failure.
 */
#include "png_file.h"

#include <png.h>

#include <cstring>
#include <vector>

namespace monostabil {

bool WritePng(const Bitmap& bitmap, const std::string& path, int zoom, std::string* error) {
  const int width = bitmap.Width() * zoom;
  const int height = bitmap.Height() * zoom;
  std::vector<uint8_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 3);
  for (int y = 0; y < height; ++y) {
    // Output row y reads source row y / zoom; with zoom 3, rows 0..2 all copy source row 0.
    const uint8_t* src = bitmap.Row(y / zoom);
    uint8_t* dst = &pixels[static_cast<size_t>(y) * static_cast<size_t>(width) * 3];
    for (int x = 0; x < width; ++x) {
      std::memcpy(dst + x * 3, src + (x / zoom) * 3, 3);
    }
  }
  png_image image;
  // The simplified writer needs a zeroed png_image with its version set.
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGB;
  // The row stride of width * 3 bytes matches the packed buffer, and a zero return means failure.
  if (png_image_write_to_file(&image, path.c_str(), 0, pixels.data(), width * 3, nullptr) == 0) {
    *error = path + ": " + image.message;
    return false;
  }
  return true;
}

}  // namespace monostabil
