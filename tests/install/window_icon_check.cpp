// window_icon_check PNG...: reads a window's _NET_WM_ICON property as xprop prints it in decimal
// (xprop -notype -f _NET_WM_ICON 32c _NET_WM_ICON) from standard input, and exits 0 when it
// holds exactly the pictures of the PNGs, in their order, pixel for pixel, 1 with the first
// difference when it does not, 2 when either cannot be read.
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

// "_NET_WM_ICON = 64, 64, 4289383140, ..." : for each picture its width, height, then its
// pixels.
bool ParseProperty(const std::string& text, std::vector<Picture>* pictures) {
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
  for (size_t at = 0; at < values.size();) {
    if (values.size() - at < 2 || values.size() - at - 2 < values[at] * values[at + 1]) {
      std::fprintf(stderr, "window_icon_check: the property's %zu numbers end inside a picture\n",
                   values.size());
      return false;
    }
    Picture picture;
    picture.width = static_cast<uint32_t>(values[at]);
    picture.height = static_cast<uint32_t>(values[at + 1]);
    const size_t first = at + 2;
    at = first + size_t{picture.width} * picture.height;
    picture.argb.assign(values.begin() + static_cast<ptrdiff_t>(first),
                        values.begin() + static_cast<ptrdiff_t>(at));
    pictures->push_back(std::move(picture));
  }
  return true;
}

// 0 when the shown picture is the expected one, 1 (with the first difference) when not.
int Compare(const Picture& shown, const Picture& expected) {
  if (shown.width != expected.width || shown.height != expected.height) {
    std::printf("the window's icon is %ux%u, the picture %ux%u\n", shown.width, shown.height,
                expected.width, expected.height);
    return 1;
  }
  for (size_t i = 0; i < expected.argb.size(); ++i) {
    if (shown.argb[i] != expected.argb[i]) {
      std::printf("the window's %ux%u icon differs at (%zu, %zu): ARGB %08x, the picture %08x\n",
                  shown.width, shown.height, i % expected.width, i / expected.width, shown.argb[i],
                  expected.argb[i]);
      return 1;
    }
  }
  std::printf("the window's icon is the %ux%u picture, pixel for pixel\n", shown.width,
              shown.height);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: window_icon_check PNG... < xprop-output\n");
    return 2;
  }
  std::vector<Picture> expected(static_cast<size_t>(argc - 1));
  std::vector<Picture> shown;
  const std::string text{std::istreambuf_iterator<char>(std::cin), {}};
  for (int i = 1; i < argc; ++i) {
    if (!ReadPng(argv[i], &expected[static_cast<size_t>(i - 1)])) {
      return 2;
    }
  }
  if (!ParseProperty(text, &shown)) {
    return 2;
  }
  if (shown.size() != expected.size()) {
    std::printf("the window has %zu icons, not %zu\n", shown.size(), expected.size());
    return 1;
  }
  for (size_t i = 0; i < shown.size(); ++i) {
    if (Compare(shown[i], expected[i]) != 0) {
      return 1;
    }
  }
  return 0;
}
