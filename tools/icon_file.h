// A Windows icon file (.ico) that holds each of its sizes as a PNG image, as Windows Vista and
// later read them: one file gives Explorer, the title bar and the task bar the picture drawn
// for each size instead of one scaled.
#pragma once

#include <cstdint>
#include <vector>

namespace monostabil {

struct IconImage {
  int size = 0;              // width and height in pixels, 1 to 256
  std::vector<uint8_t> png;  // the image as a PNG file
};

// The .ico file's bytes: the header, one directory entry per image, then the images.
std::vector<uint8_t> EncodeIconFile(const std::vector<IconImage>& images);

}  // namespace monostabil
