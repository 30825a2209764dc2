// Small helpers for checking regions of a composed frame.
#pragma once

#include <ostream>

#include "support/frame_probe.h"
#include "toolkit/bitmap.h"

namespace monostabil {

// Lets GoogleTest print colours readably.
inline void PrintTo(const Rgb& c, std::ostream* os) {
  *os << "(" << int{c.r} << ", " << int{c.g} << ", " << int{c.b} << ")";
}

namespace testing {

inline bool AllOf(const Bitmap& frame, const Rect& area, Rgb c) {
  return CountPixels(frame, area, c) == area.Area();
}

// The part of `frame` inside `area`, as a bitmap of its own.
inline Bitmap Crop(const Bitmap& frame, const Rect& area) {
  Bitmap out(area.width, area.height);
  for (int y = 0; y < area.height; ++y) {
    for (int x = 0; x < area.width; ++x) {
      out.Set(x, y, frame.At(area.left + x, area.top + y));
    }
  }
  return out;
}

}  // namespace testing
}  // namespace monostabil
