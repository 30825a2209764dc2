// The form drawn into window pixels as a view shows it. The sharp bilinear drawing is checked
// against the slow obvious way (enlarge by N, then scale down bilinearly); drawing rectangle
// by rectangle, or only what a changed form rectangle asks, against drawing the whole window;
// and the promises a user sees: lines keep one weight, edges blur by at most a pixel, and the
// pointer lands on the form pixel drawn under it.
#include "platform/view/draw_scaled.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace monostabil {
namespace {

constexpr PixelLayout kArgb{16, 8, 0, 0xFF000000u};
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kUntouched = 0xABABABABu;

Bitmap RandomFrame(int width, int height, unsigned seed) {
  std::mt19937 random(seed);
  Bitmap frame(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      frame.Set(x, y,
                Rgb{static_cast<uint8_t>(random()), static_cast<uint8_t>(random()),
                    static_cast<uint8_t>(random())});
    }
  }
  return frame;
}

// A window's 32-bit pixels, rows padded as a surface's may be.
struct Window {
  Window(int w, int h) : width(w), height(h), pitch(w * 4 + 12), bytes(pitch * h, 0xAB) {}

  void Draw(const Bitmap& frame, const View& view, const Rect& rect) {
    DrawScaled(frame, view, rect, WindowPixels{bytes.data(), pitch, width, height, kArgb});
  }
  uint32_t At(int x, int y) const {
    uint32_t v;
    std::memcpy(&v, &bytes[static_cast<size_t>(y) * pitch + static_cast<size_t>(x) * 4], 4);
    return v;
  }
  friend bool operator==(const Window&, const Window&) = default;

  int width;
  int height;
  int pitch;
  std::vector<uint8_t> bytes;
};

uint32_t Argb(Rgb c) {
  return 0xFF000000u | (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b;
}

int Channel(uint32_t pixel, int shift) {
  return static_cast<int>((pixel >> shift) & 0xFF);
}

// The slow obvious way: the form enlarged `whole` times as a picture of its own, then each
// window pixel interpolated bilinearly from it at its centre, held at the picture's edges;
// white around the form.
std::vector<uint32_t> Reference(const Bitmap& frame, const View& view, int window_width,
                                int window_height) {
  const int whole = std::max((view.shown_width + view.form_width - 1) / view.form_width,
                             (view.shown_height + view.form_height - 1) / view.form_height);
  Bitmap enlarged(view.form_width * whole, view.form_height * whole);
  for (int ey = 0; ey < enlarged.Height(); ++ey) {
    for (int ex = 0; ex < enlarged.Width(); ++ex) {
      enlarged.Set(ex, ey, frame.At(ex / whole, ey / whole));
    }
  }
  const auto sample = [](int u, int enlarged_length, int shown_length) {
    const double s = (u + 0.5) * enlarged_length / shown_length - 0.5;
    return std::clamp(s, 0.0, enlarged_length - 1.0);
  };
  std::vector<uint32_t> pixels;
  for (int y = 0; y < window_height; ++y) {
    for (int x = 0; x < window_width; ++x) {
      if (!ShownRect(view).Contains(x, y)) {
        pixels.push_back(kWhite);
        continue;
      }
      const double sx = sample(x - view.origin.x, enlarged.Width(), view.shown_width);
      const double sy = sample(y - view.origin.y, enlarged.Height(), view.shown_height);
      const int x0 = static_cast<int>(sx);
      const int y0 = static_cast<int>(sy);
      const int x1 = std::min(x0 + 1, enlarged.Width() - 1);
      const int y1 = std::min(y0 + 1, enlarged.Height() - 1);
      const double fx = sx - x0;
      const double fy = sy - y0;
      uint32_t pixel = 0xFF000000u;
      for (const int shift : {16, 8, 0}) {
        const auto at = [&](int ex, int ey) { return Channel(Argb(enlarged.At(ex, ey)), shift); };
        const double top = at(x0, y0) * (1 - fx) + at(x1, y0) * fx;
        const double bottom = at(x0, y1) * (1 - fx) + at(x1, y1) * fx;
        pixel |= static_cast<uint32_t>(std::lround(top * (1 - fy) + bottom * fy)) << shift;
      }
      pixels.push_back(pixel);
    }
  }
  return pixels;
}

// Several views of small forms, whole-number and not, from the corner, centred, and smaller
// than the form.
struct ViewCase {
  std::string what;
  View view;
  int window_width;
  int window_height;
};

std::vector<ViewCase> ViewCases(int form_width, int form_height) {
  std::vector<ViewCase> cases;
  for (const double step : {1.0, 1.25, 1.5, 2.0, 2.5, 3.0, 4.0}) {
    const View view = ZoomedView(step, form_width, form_height);
    cases.push_back({"step " + std::to_string(step), view, view.shown_width, view.shown_height});
  }
  for (const auto& [w, h] : {std::pair{80, 50}, {50, 80}, {20, 30}, {3 * form_width, 100}}) {
    cases.push_back({"fitted " + std::to_string(w) + " x " + std::to_string(h),
                     FittedView(form_width, form_height, w, h), w, h});
  }
  return cases;
}

TEST(DrawScaled, EqualsEnlargingThenScalingDownTheSlowWay) {
  const Bitmap frame = RandomFrame(23, 17, 1);
  std::vector<ViewCase> cases = ViewCases(23, 17);
  // The real form's size full screen, where the products run into the millions.
  const Bitmap form = RandomFrame(609, 577, 2);
  cases.push_back(
      {"609 x 577 full screen 1920 x 1080", FittedView(609, 577, 1920, 1080), 1920, 1080});
  for (const ViewCase& c : cases) {
    const Bitmap& source = c.view.form_width == 609 ? form : frame;
    Window window(c.window_width, c.window_height);
    window.Draw(source, c.view, Rect{0, 0, c.window_width, c.window_height});
    const std::vector<uint32_t> expected =
        Reference(source, c.view, c.window_width, c.window_height);
    // At a whole number nothing is interpolated, so nothing may differ.
    const int tolerance = WholeNumberZoom(c.view) > 0 ? 0 : 1;
    int worst = 0;
    for (int y = 0; y < c.window_height; ++y) {
      for (int x = 0; x < c.window_width; ++x) {
        const uint32_t reference = expected[static_cast<size_t>(y) * c.window_width + x];
        for (const int shift : {24, 16, 8, 0}) {
          worst = std::max(worst,
                           std::abs(Channel(window.At(x, y), shift) - Channel(reference, shift)));
        }
      }
    }
    EXPECT_LE(worst, tolerance) << c.what;
  }
}

TEST(DrawScaled, AnyRectangleDrawsWhatTheWholeWindowDraws) {
  const Bitmap frame = RandomFrame(23, 17, 3);
  for (const ViewCase& c : ViewCases(23, 17)) {
    Window whole(c.window_width, c.window_height);
    whole.Draw(frame, c.view, Rect{0, 0, c.window_width, c.window_height});
    // Tiles of odd sizes that cut the form's squares and the smoothing's pairs anywhere.
    for (const auto& [tile_width, tile_height] : {std::pair{1, 1}, {7, 5}, {13, 3}}) {
      Window tiled(c.window_width, c.window_height);
      for (int y = 0; y < c.window_height; y += tile_height) {
        for (int x = 0; x < c.window_width; x += tile_width) {
          tiled.Draw(frame, c.view, Rect{x, y, tile_width, tile_height});
        }
      }
      EXPECT_TRUE(tiled == whole) << c.what << ", tiles " << tile_width << " x " << tile_height;
    }
  }
}

TEST(DrawScaled, RedrawingWhatAChangedRectangleAsksGivesTheNewWindow) {
  const Bitmap before = RandomFrame(23, 17, 4);
  const Rect changes[] = {
      {0, 0, 1, 1}, {22, 16, 1, 1}, {5, 7, 1, 1}, {3, 2, 9, 4}, {0, 8, 23, 1}, {11, 0, 2, 17},
  };
  for (const ViewCase& c : ViewCases(23, 17)) {
    for (const Rect& change : changes) {
      Bitmap after = before;
      const Bitmap patch = RandomFrame(change.width, change.height, 5);
      for (int y = 0; y < change.height; ++y) {
        for (int x = 0; x < change.width; ++x) {
          after.Set(change.left + x, change.top + y, patch.At(x, y));
        }
      }
      Window redrawn(c.window_width, c.window_height);
      redrawn.Draw(before, c.view, Rect{0, 0, c.window_width, c.window_height});
      redrawn.Draw(after, c.view, WindowRectOf(c.view, change));
      Window fresh(c.window_width, c.window_height);
      fresh.Draw(after, c.view, Rect{0, 0, c.window_width, c.window_height});
      EXPECT_TRUE(redrawn == fresh) << c.what << ", form rectangle " << change.left << ", "
                                    << change.top << ", " << change.width << " x " << change.height;
    }
  }
}

// Darkness of one window row, in window pixels of full black.
double RowDarkness(const Window& window, int y) {
  double darkness = 0;
  for (int x = 0; x < window.width; ++x) {
    darkness += (255 - Channel(window.At(x, y), 8)) / 255.0;
  }
  return darkness;
}

TEST(DrawScaled, LinesKeepOneWeightAndEdgesBlurByOnePixel) {
  constexpr int kWidth = 40;
  constexpr int kHeight = 3;
  for (const double step : {1.25, 1.5, 2.5}) {
    const View view = ZoomedView(step, kWidth, kHeight);
    const int y = view.shown_height / 2;
    double lightest = kWidth;
    double darkest = 0;
    for (int column = 1; column < kWidth - 1; ++column) {
      // A black line one form pixel wide, wherever it falls among the window pixels.
      Bitmap line(kWidth, kHeight);
      line.Fill(Rect{column, 0, 1, kHeight}, clBlack);
      Window window(view.shown_width, view.shown_height);
      window.Draw(line, view, ShownRect(view));
      lightest = std::min(lightest, RowDarkness(window, y));
      darkest = std::max(darkest, RowDarkness(window, y));
      // An edge between black and white: at most one window pixel of grey between.
      Bitmap edge(kWidth, kHeight);
      edge.Fill(Rect{0, 0, column, kHeight}, clBlack);
      window.Draw(edge, view, ShownRect(view));
      int grey = 0;
      for (int x = 0; x < window.width; ++x) {
        const int g = Channel(window.At(x, y), 8);
        grey += g != 0 && g != 255 ? 1 : 0;
      }
      EXPECT_LE(grey, 1) << "step " << step << ", edge at form column " << column;
    }
    // The line's ink stays near `step` window pixels wherever it falls. Nearest neighbour
    // would draw it one and two pixels wide by turns (at 2.5 two and three), half a pixel or
    // more from `step`.
    EXPECT_NEAR(lightest, step, 0.2) << "step " << step;
    EXPECT_NEAR(darkest, step, 0.2) << "step " << step;
  }
}

TEST(DrawScaled, ThePointerLandsOnTheFormPixelDrawnUnderIt) {
  constexpr int kWidth = 9;
  constexpr int kHeight = 7;
  for (const ViewCase& c : ViewCases(kWidth, kHeight)) {
    if (c.view.scale < 1) {
      continue;  // smaller than 1:1 some form pixels are drawn under no window pixel
    }
    for (int fy = 0; fy < kHeight; ++fy) {
      for (int fx = 0; fx < kWidth; ++fx) {
        // One black form pixel on white: the window pixels that map to it are where it is
        // drawn, at least a quarter black, and its darkest window pixel maps back to it.
        Bitmap frame(kWidth, kHeight);
        frame.Set(fx, fy, clBlack);
        Window window(c.window_width, c.window_height);
        window.Draw(frame, c.view, Rect{0, 0, c.window_width, c.window_height});
        Point darkest{-1, -1};
        int darkest_value = 256;
        for (int y = 0; y < c.window_height; ++y) {
          for (int x = 0; x < c.window_width; ++x) {
            const int value = Channel(window.At(x, y), 8);
            if (value < darkest_value) {
              darkest_value = value;
              darkest = Point{x, y};
            }
            if (WindowToForm(c.view, Point{x, y}) == Point{fx, fy}) {
              ASSERT_LE(value, 191) << c.what << ", form (" << fx << ", " << fy << "), window ("
                                    << x << ", " << y << ")";
            }
          }
        }
        EXPECT_EQ(WindowToForm(c.view, darkest), (Point{fx, fy})) << c.what;
      }
    }
  }
}

TEST(CopyUnscaled, WritesTheRectangleAsRgbaBytesAndNothingElse) {
  const Bitmap frame = RandomFrame(11, 6, 6);
  const int pitch = 11 * 4 + 8;
  std::vector<uint8_t> bytes(static_cast<size_t>(pitch) * 6, 0xAB);
  const Rect rect{3, 1, 6, 4};
  CopyUnscaled(frame, Rect{3, 1, 6, 4}, kRgbaBytes, bytes.data(), pitch);
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 11; ++x) {
      const uint8_t* p = &bytes[static_cast<size_t>(y) * pitch + static_cast<size_t>(x) * 4];
      const Rgb c = frame.At(x, y);
      const std::vector<uint8_t> expected = rect.Contains(x, y)
                                                ? std::vector<uint8_t>{c.r, c.g, c.b, 0xFF}
                                                : std::vector<uint8_t>{0xAB, 0xAB, 0xAB, 0xAB};
      ASSERT_EQ(std::vector<uint8_t>(p, p + 4), expected) << "(" << x << ", " << y << ")";
    }
  }
}

}  // namespace
}  // namespace monostabil
