// Where a view puts the form and how the pointer maps back: fitted and centred in full screen,
// at a zoom step from the window's corner, whole-number views recognised as such, and the
// rectangle a changed form rectangle asks to draw again kept small.
#include "platform/view/scaled_view.h"

#include <gtest/gtest.h>

namespace monostabil {
namespace {

constexpr int kFormWidth = 609;
constexpr int kFormHeight = 577;

TEST(ScaledView, FullScreenFitsAndCentresTheForm) {
  const struct {
    int screen_width;
    int screen_height;
    Rect shown;
    int whole;
  } cases[] = {
      // Height-bound: 1080 / 577, the form 1139.9 wide.
      {1920, 1080, {390, 0, 1139, 1080}, 0},
      {1218, 1154, {0, 0, 1218, 1154}, 2},
      {2000, 1154, {391, 0, 1218, 1154}, 2},
      // Width-bound, on a portrait screen.
      {1080, 1920, {0, 448, 1080, 1023}, 0},
      {3840, 2160, {780, 0, 2279, 2160}, 0},
      // A screen smaller than the form shows it smaller, whole.
      {600, 500, {(600 - 527) / 2, 0, 527, 500}, 0},
  };
  for (const auto& c : cases) {
    const View view = FittedView(kFormWidth, kFormHeight, c.screen_width, c.screen_height);
    EXPECT_EQ(ShownRect(view), c.shown) << c.screen_width << " x " << c.screen_height;
    EXPECT_EQ(WholeNumberZoom(view), c.whole) << c.screen_width << " x " << c.screen_height;
  }
}

TEST(ScaledView, ZoomStepsFromTheCorner) {
  const struct {
    double step;
    int shown_width;
    int shown_height;
    int whole;
  } cases[] = {
      {1.0, 609, 577, 1},   {1.25, 761, 721, 0},  {1.5, 913, 865, 0},
      {2.0, 1218, 1154, 2}, {2.5, 1522, 1442, 0}, {3.0, 1827, 1731, 3},
  };
  for (const auto& c : cases) {
    const View view = ZoomedView(c.step, kFormWidth, kFormHeight);
    EXPECT_EQ(ShownRect(view), (Rect{0, 0, c.shown_width, c.shown_height})) << c.step;
    EXPECT_EQ(WholeNumberZoom(view), c.whole) << c.step;
  }
}

TEST(ScaledView, WindowPixelsMapToTheFormPixelUnderTheirCentre) {
  const View three{3.0, Point{100, 50}, kFormWidth, kFormHeight, 3 * kFormWidth, 3 * kFormHeight};
  const View step = ZoomedView(1.5, kFormWidth, kFormHeight);  // 913 x 865
  const struct {
    View view;
    Point window;
    Point form;
  } cases[] = {
      {three, {100, 50}, {0, 0}},
      {three, {102, 52}, {0, 0}},
      {three, {103, 53}, {1, 1}},
      {three, {100 + 56 * 3 + 2, 50 + 36 * 3}, {56, 36}},
      // Left of and above the form is outside it, not its first column or row.
      {three, {99, 49}, {-1, -1}},
      {three, {97, 47}, {-1, -1}},
      {three, {96, 46}, {-2, -2}},
      {three, {100 + 3 * kFormWidth, 50 + 3 * kFormHeight}, {kFormWidth, kFormHeight}},
      // At 1.5 two form pixels take three window pixels: centres 0.5, 1.5, 2.5 fall on 0, 1, 1.
      {step, {0, 0}, {0, 0}},
      {step, {1, 1}, {1, 1}},
      {step, {2, 2}, {1, 1}},
      {step, {3, 3}, {2, 2}},
      {step, {912, 864}, {kFormWidth - 1, kFormHeight - 1}},
      {step, {913, 865}, {kFormWidth, kFormHeight}},
      {step, {-1, -1}, {-1, -1}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WindowToForm(c.view, c.window), c.form)
        << "scale " << c.view.scale << ", window (" << c.window.x << ", " << c.window.y << ")";
  }
}

TEST(ScaledView, AChangedRectangleRedrawsTheWindowPixelsItCovers) {
  const View two{2.0, Point{10, 20}, kFormWidth, kFormHeight, 2 * kFormWidth, 2 * kFormHeight};
  const View fitted = FittedView(kFormWidth, kFormHeight, 1920, 1080);  // 390, 0, 1139 x 1080
  // At a whole number exactly the squares of the rectangle, clipped to the form.
  EXPECT_EQ(WindowRectOf(two, Rect{5, 6, 3, 4}), (Rect{20, 32, 6, 8}));
  EXPECT_EQ(WindowRectOf(two, Rect{-5, -5, 7, 6}), (Rect{10, 20, 4, 2}));
  EXPECT_EQ(WindowRectOf(two, Rect{kFormWidth, 0, 5, 5}), Rect{});
  // Between whole numbers every window pixel it covers, even in part: form pixel (300, 200)
  // covers window x 951.1 to 953.0 and y 374.4 to 376.2.
  EXPECT_EQ(WindowRectOf(fitted, Rect{300, 200, 1, 1}), (Rect{951, 374, 2, 3}));
  EXPECT_EQ(WindowRectOf(fitted, Rect{0, 0, 1, 1}), (Rect{390, 0, 2, 2}));
  EXPECT_EQ(WindowRectOf(fitted, Rect{0, 0, kFormWidth, kFormHeight}), ShownRect(fitted));
}

}  // namespace
}  // namespace monostabil
