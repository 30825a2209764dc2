// A picture with an alpha channel, for what the desktop shows outside the window's client area
// (the window's icon). Straight (not premultiplied) R, G, B, A bytes, row by row from the top.
#pragma once

#include <cstdint>
#include <vector>

namespace monostabil {

struct RgbaPicture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // width * height * 4 bytes

  bool IsEmpty() const { return width <= 0 || height <= 0; }
};

}  // namespace monostabil
