/*
 * Writes a bitmap to a file as an 8-bit RGB PNG through libpng, and reports any failure as false
 * with an optional error message. The file is closed by its unique_ptr on every return, and the
 * libpng structures are destroyed on each path.
 */
#include <png.h>

#include <cstdio>
#include <memory>

#include "platform/headless/headless_host.h"

namespace monostabil {

bool WritePng(const Bitmap& bitmap, const std::string& path, std::string* error) {
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
  if (!file) {
    if (error != nullptr) {
      *error = "cannot open " + path + " for writing";
    }
    return false;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  if (png == nullptr || info == nullptr) {
    png_destroy_write_struct(&png, &info);
    if (error != nullptr) {
      *error = "libpng could not start";
    }
    return false;
  }
  // libpng reports its errors by jumping back here, so this branch runs when any later libpng call
  // fails.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    if (error != nullptr) {
      *error = "libpng failed writing " + path;
    }
    return false;
  }
  png_init_io(png, file.get());
  png_set_IHDR(png, info, static_cast<png_uint_32>(bitmap.Width()),
               static_cast<png_uint_32>(bitmap.Height()), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < bitmap.Height(); ++y) {
    // With 8-bit RGB set in the header, libpng reads three bytes per pixel from each row.
    png_write_row(png, const_cast<png_bytep>(bitmap.Row(y)));
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace monostabil
