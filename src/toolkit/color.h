// 24-bit colours and the named colours the window uses.
#pragma once

#include <cstdint>

namespace monostabil {

struct Rgb {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb clWhite{255, 255, 255};
inline constexpr Rgb clBlack{0, 0, 0};
inline constexpr Rgb clSkyBlue{166, 202, 240};
inline constexpr Rgb clSilver{192, 192, 192};
inline constexpr Rgb clBlue{0, 0, 255};
// The system colours of the button face and of window text, as a classic desktop shows them.
inline constexpr Rgb clBtnFace{236, 233, 216};
inline constexpr Rgb clWindowText{0, 0, 0};

// Mixes `fg` over `bg` with coverage 0..255, rounding to the nearest level.
constexpr Rgb Blend(Rgb bg, Rgb fg, int coverage) {
  auto mix = [coverage](int b, int f) {
    return static_cast<uint8_t>(b + ((f - b) * coverage + (f >= b ? 127 : -127)) / 255);
  };
  return Rgb{mix(bg.r, fg.r), mix(bg.g, fg.g), mix(bg.b, fg.b)};
}

}  // namespace monostabil
