// window_icon_check PNG: reads a window's _NET_WM_ICON property as xprop prints it in decimal
// (xprop -notype -f _NET_WM_ICON 32c _NET_WM_ICON) from standard input, and exits 0 when it
// holds exactly one picture whose pixels are those of PNG, 1 with the first difference when
// they are not, 2 when either cannot be read.
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Picture {
  uint32_t width = 0;
  uint32_t height = 0;
  std::vector<uint32_t> argb;  // one cardinal a pixel, alpha in the top byte, as the property
};

bool ReadPng(const char* path, Picture* picture) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&image, path) == 0) {
    std::fprintf(stderr, "window_icon_check: cannot read %s: %s\n", path, image.message);
    return false;
  }
  image.format = PNG_FORMAT_RGBA;
  std::vector<uint8_t> rgba(PNG_IMAGE_SIZE(image));
  if (png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr) == 0) {
    std::fprintf(stderr, "window_icon_check: cannot read %s: %s\n", path, image.message);
    return false;
  }
  picture->width = image.width;
  picture->height = image.height;
  for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
    picture->argb.push_back(uint32_t{rgba[i + 3]} << 24 | uint32_t{rgba[i]} << 16 |
                            uint32_t{rgba[i + 1]} << 8 | rgba[i + 2]);
  }
  return true;
}

// "_NET_WM_ICON = 64, 64, 4289383140, ..." : width, height, then the pixels.
bool ParseProperty(const std::string& text, Picture* picture) {
  const size_t equals = text.find('=');
  if (equals == std::string::npos) {
    std::fprintf(stderr, "window_icon_check: no icon property in: %s\n", text.c_str());
    return false;
  }
  std::string numbers = text.substr(equals + 1);
  for (char& c : numbers) {
    c = c == ',' ? ' ' : c;
  }
  std::istringstream in(numbers);
  std::vector<uint64_t> values{std::istream_iterator<uint64_t>(in), {}};
  if (values.size() < 2 || values.size() != 2 + values[0] * values[1]) {
    std::fprintf(stderr, "window_icon_check: the property holds %zu numbers, not one picture\n",
                 values.size());
    return false;
  }
  picture->width = static_cast<uint32_t>(values[0]);
  picture->height = static_cast<uint32_t>(values[1]);
  picture->argb.assign(values.begin() + 2, values.end());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: window_icon_check PNG < xprop-output\n");
    return 2;
  }
  Picture expected;
  Picture shown;
  const std::string text{std::istreambuf_iterator<char>(std::cin), {}};
  if (!ReadPng(argv[1], &expected) || !ParseProperty(text, &shown)) {
    return 2;
  }
  if (shown.width != expected.width || shown.height != expected.height) {
    std::printf("the window's icon is %ux%u, the picture %ux%u\n", shown.width, shown.height,
                expected.width, expected.height);
    return 1;
  }
  for (size_t i = 0; i < expected.argb.size(); ++i) {
    if (shown.argb[i] != expected.argb[i]) {
      std::printf("the window's icon differs at (%zu, %zu): ARGB %08x, the picture %08x\n",
                  i % expected.width, i / expected.width, shown.argb[i], expected.argb[i]);
      return 1;
    }
  }
  std::printf("the window's icon is the %ux%u picture, pixel for pixel\n", shown.width,
              shown.height);
  return 0;
}
