// The whole-number zoom of the desktop window: the largest zoom that fits, the form centred in
// full screen, clicks mapped back to the form pixel under them, and the enlarged copy checked
// against the plain way of enlarging (every window pixel read from the form pixel under it).
#include "platform/view/zoom_view.h"

#include <gtest/gtest.h>

#include <vector>

namespace monostabil {
namespace {

constexpr int kFormWidth = 609;
constexpr int kFormHeight = 577;

TEST(ZoomView, LargestZoomThatFits) {
  struct Case {
    int room_width;
    int room_height;
    int zoom;
  };
  const Case cases[] = {
      {1024, 768, 1},  {1218, 1154, 2}, {1217, 2000, 1}, {1920, 1080, 1},
      {2560, 1440, 2}, {3840, 2160, 3}, {1827, 1731, 3}, {400, 300, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LargestZoom(kFormWidth, kFormHeight, c.room_width, c.room_height), c.zoom)
        << c.room_width << " x " << c.room_height;
  }
}

TEST(ZoomView, FullScreenCentresTheForm) {
  const ZoomView view = CentredView(kFormWidth, kFormHeight, 2560, 1440);
  EXPECT_EQ(view.zoom, 2);
  EXPECT_EQ(view.origin, (Point{(2560 - 1218) / 2, (1440 - 1154) / 2}));
  // A screen smaller than the form shows it at 1x from a corner outside the screen.
  const ZoomView small = CentredView(kFormWidth, kFormHeight, 600, 500);
  EXPECT_EQ(small.zoom, 1);
  EXPECT_EQ(small.origin, (Point{-4, -38}));
}

TEST(ZoomView, ClicksMapToTheFormPixelUnderThem) {
  const ZoomView view{3, Point{100, 50}};
  EXPECT_EQ(WindowToForm(view, Point{100, 50}), (Point{0, 0}));
  EXPECT_EQ(WindowToForm(view, Point{102, 52}), (Point{0, 0}));
  EXPECT_EQ(WindowToForm(view, Point{103, 53}), (Point{1, 1}));
  EXPECT_EQ(WindowToForm(view, Point{100 + 56 * 3 + 2, 50 + 36 * 3}), (Point{56, 36}));
  // Left of and above the form is outside it, not its first column or row.
  EXPECT_EQ(WindowToForm(view, Point{99, 49}), (Point{-1, -1}));
  EXPECT_EQ(WindowToForm(view, Point{97, 47}), (Point{-1, -1}));
  EXPECT_EQ(WindowToForm(view, Point{96, 46}), (Point{-2, -2}));
  // At 1x from the corner every point is itself.
  EXPECT_EQ(WindowToForm(ZoomView{}, Point{-5, 700}), (Point{-5, 700}));
  EXPECT_EQ(FormToWindow(view, Rect{1, 2, 3, 4}), (Rect{103, 56, 9, 12}));
}

TEST(ZoomView, EnlargedCopyEqualsReadingEachPixelFromTheForm) {
  Bitmap frame(7, 5);
  for (int y = 0; y < frame.Height(); ++y) {
    for (int x = 0; x < frame.Width(); ++x) {
      frame.Set(x, y, Rgb{static_cast<uint8_t>(x * 30), static_cast<uint8_t>(y * 40), 7});
    }
  }
  const PixelLayout layout{16, 8, 0, 0xFF000000u};
  struct Case {
    ZoomView view;
    Rect form_rect;
    int window_width;
    int window_height;
  };
  const Case cases[] = {
      {{1, {0, 0}}, {0, 0, 7, 5}, 7, 5},
      {{2, {0, 0}}, {0, 0, 7, 5}, 14, 10},
      {{3, {4, 2}}, {1, 1, 4, 3}, 30, 20},
      {{2, {0, 0}}, {0, 0, 7, 5}, 9, 7},      // a window smaller than the enlarged form
      {{3, {-4, -2}}, {0, 0, 7, 5}, 16, 12},  // the form partly left of and above it
  };
  for (const Case& c : cases) {
    const int pitch = c.window_width * 4 + 8;
    std::vector<uint8_t> pixels(static_cast<size_t>(pitch) * c.window_height, 0xAB);
    CopyEnlarged(frame, c.form_rect, c.view, layout, pixels.data(), pitch, c.window_width,
                 c.window_height);
    for (int y = 0; y < c.window_height; ++y) {
      for (int x = 0; x < c.window_width; ++x) {
        const uint8_t* p = &pixels[static_cast<size_t>(y) * pitch + static_cast<size_t>(x) * 4];
        const uint32_t got = p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t{p[3]} << 24);
        const Point f = WindowToForm(c.view, Point{x, y});
        uint32_t expected = 0xABABABABu;  // untouched
        if (c.form_rect.Contains(f.x, f.y)) {
          const Rgb rgb = frame.At(f.x, f.y);
          expected = 0xFF000000u | (uint32_t{rgb.r} << 16) | (uint32_t{rgb.g} << 8) | rgb.b;
        }
        ASSERT_EQ(got, expected) << "zoom " << c.view.zoom << ", window pixel (" << x << ", " << y
                                 << ")";
      }
    }
  }
}

}  // namespace
}  // namespace monostabil
