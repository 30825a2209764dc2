// Reading the composed frame of the main window in tests: single pixels with a readable
// failure message, counts and runs of a colour, and the look of the meters, the transistor
// tints and the charge bar as the screen shows them.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>

#include "toolkit/bitmap.h"

namespace monostabil::testing {

inline std::string ColourText(Rgb c) {
  std::ostringstream out;
  out << "(" << int{c.r} << ", " << int{c.g} << ", " << int{c.b} << ")";
  return out.str();
}

// The pixel at window (x, y) has the colour `c`.
inline ::testing::AssertionResult PixelIs(const Bitmap& frame, int x, int y, Rgb c) {
  const Rgb seen = frame.At(x, y);
  if (seen == c) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << ColourText(seen)
                                       << ", expected " << ColourText(c);
}

inline ::testing::AssertionResult PixelIsNot(const Bitmap& frame, int x, int y, Rgb c) {
  const Rgb seen = frame.At(x, y);
  if (seen != c) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << "pixel (" << x << ", " << y << ") is " << ColourText(seen) << ", expected another";
}

// How many pixels of `area` (window coordinates) have the colour `c`.
inline int CountPixels(const Bitmap& frame, const Rect& area, Rgb c) {
  int count = 0;
  for (int y = area.top; y < area.Bottom(); ++y) {
    for (int x = area.left; x < area.Right(); ++x) {
      count += frame.At(x, y) == c ? 1 : 0;
    }
  }
  return count;
}

// How many pixels of colour `c` follow one another from (x, y) in the step (dx, dy), the
// start pixel included: the thickness of a strip read across it.
inline int RunLength(const Bitmap& frame, int x, int y, int dx, int dy, Rgb c) {
  int n = 0;
  while (frame.Bounds().Contains(x, y) && frame.At(x, y) == c) {
    ++n;
    x += dx;
    y += dy;
  }
  return n;
}

// The two meters: their needle controls stand at (kLeftMeterLeft, 168) and
// (kRightMeterLeft, 168).
inline constexpr int kLeftMeterLeft = 136;
inline constexpr int kRightMeterLeft = 540;

enum class Needle { kZero, kMid, kUcc, kUnclear };

inline std::ostream& operator<<(std::ostream& out, Needle n) {
  switch (n) {
    case Needle::kZero:
      return out << "needle at 0";
    case Needle::kMid:
      return out << "needle at mid-scale";
    case Needle::kUcc:
      return out << "needle at Ucc";
    case Needle::kUnclear:
      break;
  }
  return out << "no single needle";
}

// Which needle the meter at `meter_left` shows: the one whose shaft pixels are all red while
// the shafts of the other two show no red. Shaft pixels, inside the needle pictures: at 0 the
// foot (21..22, 27), the middle (11..12, 17) and the tip (0, 5); at mid-scale column 13 at rows
// 0, 17 and 28; at Ucc the mirror image of the needle at 0 without its cut-off tip.
inline Needle NeedleShown(const Bitmap& frame, int meter_left) {
  constexpr Rgb kRed{255, 0, 0};
  constexpr int kTop = 168;
  struct Dot {
    int x;
    int y;
  };
  const Dot zero[] = {{21, 27}, {22, 27}, {11, 17}, {12, 17}, {0, 5}};
  const Dot mid[] = {{13, 0}, {13, 17}, {13, 28}};
  const Dot ucc[] = {{4, 27}, {5, 27}, {14, 17}, {15, 17}, {21, 7}};
  auto all_red = [&](const auto& dots) {
    for (const Dot& d : dots) {
      if (frame.At(meter_left + d.x, kTop + d.y) != kRed) {
        return false;
      }
    }
    return true;
  };
  auto no_red = [&](const auto& dots) {
    for (const Dot& d : dots) {
      if (frame.At(meter_left + d.x, kTop + d.y) == kRed) {
        return false;
      }
    }
    return true;
  };
  if (all_red(zero) && no_red(mid) && no_red(ucc)) {
    return Needle::kZero;
  }
  if (all_red(mid) && no_red(zero) && no_red(ucc)) {
    return Needle::kMid;
  }
  if (all_red(ucc) && no_red(zero) && no_red(mid)) {
    return Needle::kUcc;
  }
  return Needle::kUnclear;
}

// The transistor whose tint is looked for: the pixels are white inside the circle of the
// symbol on the bare diagram and pale yellow under the tint.
enum class Transistor { kT1, kT2 };

inline bool TintShown(const Bitmap& frame, Transistor t) {
  constexpr Rgb kPaleYellow{255, 255, 128};
  // Two pixels inside the circle, clear of every line of the symbol; T2 is drawn as T1's
  // mirror image, 300 px further right.
  if (t == Transistor::kT1) {
    return frame.At(186, 175) == kPaleYellow && frame.At(190, 190) == kPaleYellow;
  }
  return frame.At(514, 175) == kPaleYellow && frame.At(510, 190) == kPaleYellow;
}

// The height of the red charge bar between the plates of C as the screen shows it: the red
// rows in x 444..450 counted upward from y 140; -1 when the bar is not a solid rectangle
// standing on y 140 (red above a gap, or a row not red across all seven columns).
inline int ChargeBarShown(const Bitmap& frame) {
  constexpr Rgb kRed{255, 0, 0};
  int height = 0;
  bool ended = false;
  for (int y = 140; y >= 112; --y) {
    int red = 0;
    for (int x = 444; x <= 450; ++x) {
      red += frame.At(x, y) == kRed ? 1 : 0;
    }
    if (red == 0) {
      ended = true;
      continue;
    }
    if (ended || red != 7) {
      return -1;
    }
    ++height;
  }
  return height;
}

}  // namespace monostabil::testing
