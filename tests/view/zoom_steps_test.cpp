// The zoom steps of the desktop window: the steps in order, the largest that fits a room (also
// where a shown size rounds), and the desktop's scale read from its sources, malformed ones
// ignored.
#include "platform/view/zoom_steps.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/view/desktop_scale.h"

namespace monostabil {
namespace {

// The form's size in pixels. A shown size drops its fraction, so at 1.25 it is 761 x 721 (609 ×
// 1.25 = 761.25, 577 × 1.25 = 721.25), the sizes the room cases below sit on.
constexpr int kFormWidth = 609;
constexpr int kFormHeight = 577;

TEST(ZoomSteps, GoUpAndDownThroughTheSteps) {
  const double steps[] = {1.0, 1.25, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0};
  // Walks each pair of neighbouring steps and checks both directions: Next climbs from the lower
  // one and Previous comes back from the upper one.
  for (size_t i = 0; i + 1 < std::size(steps); ++i) {
    EXPECT_EQ(NextZoomStep(steps[i]), steps[i + 1]) << steps[i];
    EXPECT_EQ(PreviousZoomStep(steps[i + 1]), steps[i]) << steps[i + 1];
  }
  // The lowest step has nothing below it, so it stays where it is.
  EXPECT_EQ(PreviousZoomStep(1.0), 1.0);
  // From a scale between steps (a fitted window) to the step beyond it.
  EXPECT_EQ(NextZoomStep(1.7), 2.0);
  // A scale between steps goes to the step on either side of it: 1.7 lies between 1.5 and 2.0.
  EXPECT_EQ(PreviousZoomStep(1.7), 1.5);
  EXPECT_EQ(NextZoomStep(3.4), 4.0);
  EXPECT_EQ(PreviousZoomStep(3.4), 3.0);
  EXPECT_EQ(PreviousZoomStep(4.6), 4.0);
  // A scale below every step still comes back to 1.0.
  EXPECT_EQ(PreviousZoomStep(0.5), 1.0);
}

TEST(ZoomSteps, StepAtOrBelowAScale) {
  const struct {
    double scale;
    double step;
  } cases[] = {
      {1.0, 1.0},     {0.75, 1.0},       {144.0 / 96, 1.5},
      {1.4999, 1.25}, {168.0 / 96, 1.5}, {2.0, 2.0},
      {2.9, 2.5},     {3.0, 3.0},        {3.99, 3.0},
      {7.2, 7.0},     {-2.0, 1.0},       {std::numeric_limits<double>::quiet_NaN(), 1.0},
  };
  // 1.4999 falls just short of 1.5 and so gets 1.25. 168 / 96 = 1.75 gets 1.5. 7.2 gets 7.0, so
  // there are whole-number steps above 6. A negative scale and NaN both give 1.0.
  for (const auto& c : cases) {
    EXPECT_EQ(ZoomStepAtOrBelow(c.scale), c.step) << c.scale;
  }
}

TEST(ZoomSteps, LargestStepThatFitsTheRoom) {
  const struct {
    int room_width;
    int room_height;
    double step;
  } cases[] = {
      {609, 577, 1.0},   {760, 2000, 1.0},  {761, 721, 1.25},  {761, 720, 1.0},
      {913, 865, 1.5},   {1218, 1154, 2.0}, {1920, 1040, 1.5}, {2560, 1400, 2.0},
      {3840, 2100, 3.0}, {7680, 4280, 7.0}, {400, 300, 1.0},   {0, 0, 1.0},
  };
  // 761 x 720 misses 1.25 by one row, since 721 rows are needed. 1920 x 1040 cannot take 2.0,
  // which needs 1154 rows, so it gets 1.5. Rooms smaller than the form still get 1.0.
  for (const auto& c : cases) {
    EXPECT_EQ(LargestStepThatFits(kFormWidth, kFormHeight, c.room_width, c.room_height), c.step)
        << c.room_width << " x " << c.room_height;
  }
}

TEST(DesktopScale, SourcesInOrderOfTrust) {
  const struct {
    const char* what;
    DesktopScaleSources sources;
    double scale;
  } cases[] = {
      {"nothing", {}, 1.0},
      {"Xft.dpi 192", {0, "Xft.antialias:\t1\nXft.dpi:\t192\nXft.hinting:\t1\n", "", 0}, 2.0},
      {"Xft.dpi last line, no newline", {0, "Xft.rgba:\trgb\nXft.dpi: 144", "", 0}, 1.5},
      {"Xft.dpi with a fraction", {0, "Xft.dpi:\t120.0\n", "", 0}, 1.25},
      {"GDK_SCALE alone", {0, "", "2", 0}, 2.0},
      {"GDK_SCALE beside Xft.dpi 96", {0, "Xft.dpi:\t96\n", "2", 0}, 2.0},
      {"Xft.dpi larger than GDK_SCALE", {0, "Xft.dpi:\t288\n", "2", 0}, 3.0},
      {"X sources beat SDL's physical DPI", {0, "Xft.dpi:\t96\n", "", 163.0}, 1.0},
      {"SDL only when no X source", {0, "", "", 144.0}, 1.5},
      {"Windows beats the rest", {120.0, "Xft.dpi:\t192\n", "3", 200.0}, 1.25},
      {"another resource ending in dpi", {0, "Xft.dpiX:\t192\n*.dpi:\t192\n", "", 0}, 1.0},
      {"malformed Xft.dpi", {0, "Xft.dpi:\tabc\n", "", 120.0}, 1.25},
      {"empty Xft.dpi", {0, "Xft.dpi:\n", "", 0}, 1.0},
      {"negative Xft.dpi", {0, "Xft.dpi:\t-192\n", "", 0}, 1.0},
      {"Xft.dpi with a decimal comma", {0, "Xft.dpi:\t144,0\n", "", 0}, 1.0},
      {"malformed GDK_SCALE", {0, "", "2x", 0}, 1.0},
      {"fractional GDK_SCALE", {0, "", "1.5", 0}, 1.0},
      {"GDK_SCALE 0", {0, "", "0", 144.0}, 1.5},
      {"SDL without a DPI", {0, "", "", std::numeric_limits<double>::quiet_NaN()}, 1.0},
      {"Windows without a DPI", {-1, "", "", 0}, 1.0},
  };
  // Trust goes in this order. First the Windows DPI over 96. Then the larger of Xft.dpi over 96
  // and a whole, positive GDK_SCALE. Then SDL's DPI over 96. A source that does not parse falls
  // through to the next one, as GDK_SCALE 0 does to SDL's 144.
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(DesktopScale(c.sources), c.scale) << c.what;
  }
}

}  // namespace
}  // namespace monostabil
