// app_icon OUT_DIR SIZE...: draws the program's icon from the window's own diagram and writes
// it as OUT_DIR/monostabil-SIZE.png for each SIZE (16 to 1024 pixels square), with an alpha
// channel so the rounded corners show the desktop behind them.
//
// The picture is the one the window shows as its icon (artwork/app_icon.h).
#include "artwork/app_icon.h"

#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "window/desktop_program.h"

namespace {

bool WriteRgbaPng(const monostabil::RgbaPicture& icon, const std::string& path,
                  std::string* error) {
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
  if (!file) {
    *error = "cannot open " + path + " for writing";
    return false;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  if (png == nullptr || info == nullptr) {
    png_destroy_write_struct(&png, &info);
    *error = "libpng could not start";
    return false;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    *error = "libpng failed writing " + path;
    return false;
  }
  png_init_io(png, file.get());
  png_set_IHDR(png, info, static_cast<png_uint_32>(icon.width),
               static_cast<png_uint_32>(icon.height), 8, PNG_COLOR_TYPE_RGB_ALPHA,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < icon.height; ++y) {
    png_write_row(png, const_cast<png_bytep>(&icon.rgba[static_cast<size_t>(y) * icon.width * 4]));
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  if (std::fflush(file.get()) != 0) {
    *error = "cannot write " + path;
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: app_icon OUT_DIR SIZE...\n");
    return 2;
  }
  std::vector<int> sizes;
  for (int i = 2; i < argc; ++i) {
    char* end = nullptr;
    const long size = std::strtol(argv[i], &end, 10);
    if (end == argv[i] || *end != '\0' || size < 16 || size > 1024) {
      std::fprintf(stderr, "app_icon: SIZE must be a whole number from 16 to 1024, not %s\n",
                   argv[i]);
      return 2;
    }
    sizes.push_back(static_cast<int>(size));
  }
  std::string error;
  const monostabil::Artwork& art = monostabil::DesktopProgram("app_icon").Pictures();
  const std::string folder = argv[1];
  for (int size : sizes) {
    const std::string path = folder + "/monostabil-" + std::to_string(size) + ".png";
    if (!WriteRgbaPng(monostabil::DrawAppIcon(art, size), path, &error)) {
      std::fprintf(stderr, "app_icon: %s\n", error.c_str());
      return 1;
    }
  }
  return 0;
}
