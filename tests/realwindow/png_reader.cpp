/*
 * Decodes a PNG file with libpng's simplified read API into a Bitmap, copying one row at a time.
 */
#include "png_reader.h"

#include <png.h>

#include <cstring>
#include <vector>

namespace monostabil {

std::optional<Bitmap> ReadPng(const std::string& path, std::string* error) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&image, path.c_str()) == 0) {
    *error = "cannot read " + path + ": " + image.message;
    return std::nullopt;
  }
  // Requesting PNG_FORMAT_RGB makes libpng convert any stored format to three bytes per pixel,
  // dropping alpha.
  image.format = PNG_FORMAT_RGB;
  std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
  // A row stride of 0 means tightly packed rows, which the loop below copies at the bitmap's own
  // stride.
  if (png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) == 0) {
    *error = "cannot decode " + path + ": " + image.message;
    png_image_free(&image);
    return std::nullopt;
  }
  Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
  const size_t stride = static_cast<size_t>(bitmap.Stride());
  for (int y = 0; y < bitmap.Height(); ++y) {
    std::memcpy(bitmap.Row(y), &pixels[static_cast<size_t>(y) * stride], stride);
  }
  return bitmap;
}

}  // namespace monostabil
