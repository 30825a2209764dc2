// app_icon OUT_DIR SIZE...: draws the program's icon from the window's own diagram and writes
// it as OUT_DIR/monostabil-SIZE.png for each SIZE (16 to 1024 pixels square), with an alpha
// channel so the rounded corners show the desktop behind them.
//
// app_icon OUT.ico SIZE...: the same pictures (16 to 256 pixels) in one Windows icon file,
// each size as a PNG image, for the Windows program's icon resource.
//
// The picture is the one the window shows as its icon (artwork/app_icon.h).
#include "artwork/app_icon.h"

#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "icon_file.h"
#include "window/desktop_program.h"

namespace {

// The largest picture an icon file's directory can describe.
constexpr int kLargestIconFileSize = 256;

void AppendPngBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

// The icon as the bytes of a PNG file.
bool EncodeRgbaPng(const monostabil::RgbaPicture& icon, std::vector<uint8_t>* out,
                   std::string* error) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  if (png == nullptr || info == nullptr) {
    png_destroy_write_struct(&png, &info);
    *error = "libpng could not start";
    return false;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    *error = "libpng failed encoding the icon";
    return false;
  }
  png_set_write_fn(png, out, &AppendPngBytes, nullptr);
  png_set_IHDR(png, info, static_cast<png_uint_32>(icon.width),
               static_cast<png_uint_32>(icon.height), 8, PNG_COLOR_TYPE_RGB_ALPHA,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < icon.height; ++y) {
    png_write_row(png, const_cast<png_bytep>(&icon.rgba[static_cast<size_t>(y) * icon.width * 4]));
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

bool WriteBytes(const std::vector<uint8_t>& bytes, const std::string& path, std::string* error) {
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
  if (!file) {
    *error = "cannot open " + path + " for writing";
    return false;
  }
  if (std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size() ||
      std::fflush(file.get()) != 0) {
    *error = "cannot write " + path;
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: app_icon OUT_DIR|OUT.ico SIZE...\n");
    return 2;
  }
  const std::string out = argv[1];
  const bool icon_file = out.ends_with(".ico");
  const int largest = icon_file ? kLargestIconFileSize : 1024;
  std::vector<int> sizes;
  for (int i = 2; i < argc; ++i) {
    char* end = nullptr;
    const long size = std::strtol(argv[i], &end, 10);
    if (end == argv[i] || *end != '\0' || size < 16 || size > largest) {
      std::fprintf(stderr, "app_icon: SIZE must be a whole number from 16 to %d, not %s\n", largest,
                   argv[i]);
      return 2;
    }
    sizes.push_back(static_cast<int>(size));
  }
  std::string error;
  const monostabil::Artwork& art = monostabil::DesktopProgram("app_icon").Pictures();
  std::vector<monostabil::IconImage> images;
  for (int size : sizes) {
    monostabil::IconImage image{size, {}};
    bool ok = EncodeRgbaPng(monostabil::DrawAppIcon(art, size), &image.png, &error);
    if (ok && !icon_file) {
      ok = WriteBytes(image.png, out + "/monostabil-" + std::to_string(size) + ".png", &error);
    }
    if (!ok) {
      std::fprintf(stderr, "app_icon: %s\n", error.c_str());
      return 1;
    }
    images.push_back(std::move(image));
  }
  if (icon_file && !WriteBytes(monostabil::EncodeIconFile(images), out, &error)) {
    std::fprintf(stderr, "app_icon: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
