// What a presenter draws through ScaledTarget: the whole window once after a view is set, then
// only the window pixels the changed form rectangles cover, cut to the window; and a window
// kept up to date that way, through changes of the frame and of the view, equals the frame
// drawn afresh.
#include "platform/view/scaled_target.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace monostabil {
namespace {

constexpr int kFormWidth = 23;
constexpr int kFormHeight = 17;

// SetView makes the next Plan cover the whole window, whatever changed; each Plan after that
// covers only the changed rectangles.
TEST(ScaledTarget, PlansTheWholeWindowAfterANewViewThenWhatChanged) {
  // Each case gives form rectangles that changed and the window rectangles expected for them. At
  // 125 % the change {1, 1, 2, 1} spans window x 1.25 to 3.75 and y 1.25 to 2.5, so it touches
  // columns 1..3 and rows 1..2, giving {1, 1, 3, 2}. Fitted into 66 x 34, the form is drawn at 2
  // and 46 wide, centred from x 10, so {0, 0, 1, 1} becomes {10, 0, 2, 2}. At 200 % in a 20 x 12
  // window, {8, 4, 4, 4} becomes {16, 8, 8, 8} and is cut to {16, 8, 4, 4}.
  const struct {
    const char* what;
    View view;
    WindowSize window;
    std::vector<Rect> changed;
    std::vector<Rect> planned;
  } cases[] = {
      {"1:1", ZoomedView(1.0, kFormWidth, kFormHeight), {40, 30}, {{2, 3, 4, 5}}, {{2, 3, 4, 5}}},
      {"200 %",
       ZoomedView(2.0, kFormWidth, kFormHeight),
       {60, 40},
       {{2, 3, 4, 5}},
       {{4, 6, 8, 10}}},
      {"fitted and centred: moved by the origin",
       FittedView(kFormWidth, kFormHeight, 66, 34),
       {66, 34},
       {{0, 0, 1, 1}},
       {{10, 0, 2, 2}}},
      {"125 %: every window pixel the rectangle covers even in part",
       ZoomedView(1.25, kFormWidth, kFormHeight),
       {40, 30},
       {{1, 1, 2, 1}},
       {{1, 1, 3, 2}}},
      {"a window cropped below the form: cut to it",
       ZoomedView(2.0, kFormWidth, kFormHeight),
       {20, 12},
       {{8, 4, 4, 4}, {2, 2, 3, 3}},
       {{16, 8, 4, 4}, {4, 4, 6, 6}}},
      {"a change the cropped window does not show: left out",
       ZoomedView(2.0, kFormWidth, kFormHeight),
       {20, 12},
       {{12, 8, 2, 2}, {0, 0, 1, 1}},
       {{0, 0, 2, 2}}},
  };
  for (const auto& c : cases) {
    ScaledTarget target;
    target.SetView(c.view);
    // A fresh target with its view just set owes the whole window.
    EXPECT_TRUE(target.WholeWindowDue()) << c.what;
    EXPECT_EQ(target.Plan(c.changed, c.window),
              (std::vector<Rect>{{0, 0, c.window.width, c.window.height}}))
        << c.what;
    EXPECT_TRUE(target.PlannedWholeWindow()) << c.what;
    EXPECT_FALSE(target.WholeWindowDue()) << c.what;
    // The same changes, planned again, now come back as their own window rectangles.
    EXPECT_EQ(target.Plan(c.changed, c.window), c.planned) << c.what;
    EXPECT_FALSE(target.PlannedWholeWindow()) << c.what;
  }
}

// A fixed seed gives the same frame on every run; the red, green and blue of each pixel come from
// three successive draws, cut to their low byte.
Bitmap RandomFrame(unsigned seed) {
  std::mt19937 random(seed);
  Bitmap frame(kFormWidth, kFormHeight);
  for (int y = 0; y < kFormHeight; ++y) {
    for (int x = 0; x < kFormWidth; ++x) {
      frame.Set(x, y,
                Rgb{static_cast<uint8_t>(random()), static_cast<uint8_t>(random()),
                    static_cast<uint8_t>(random())});
    }
  }
  return frame;
}

TEST(ScaledTarget, AWindowKeptByPlansEqualsTheFrameDrawnAfresh) {
  constexpr WindowSize kWindow{64, 44};
  const View views[] = {
      ZoomedView(1.0, kFormWidth, kFormHeight),
      ZoomedView(1.5, kFormWidth, kFormHeight),
      FittedView(kFormWidth, kFormHeight, kWindow.width, kWindow.height),
      ZoomedView(2.0, kFormWidth, kFormHeight),
  };
  const Rect changes[] = {{0, 0, 1, 1}, {5, 7, 6, 3}, {22, 16, 1, 1}};
  // Pixels that no plan draws keep this fill, so they differ from the fresh window that a full
  // draw writes everywhere.
  std::vector<uint32_t> kept(size_t{kWindow.width} * kWindow.height, 0xABABABABu);
  // The pitch is exactly four bytes per pixel, so the rows have no padding.
  const WindowPixels kept_pixels{reinterpret_cast<uint8_t*>(kept.data()), kWindow.width * 4,
                                 kWindow.width, kWindow.height};
  ScaledTarget target;
  Bitmap frame = RandomFrame(1);
  unsigned seed = 2;
  for (const View& view : views) {
    // A new view makes the next Plan cover the whole window again, so nothing drawn under the old
    // view is left over.
    target.SetView(view);
    for (const Rect& change : changes) {
      // The frame changes in `change` alone, as the form composes it.
      const Bitmap patch = RandomFrame(seed++);
      // The patch is as large as the form, so each changed pixel takes the patch's pixel at the
      // same place.
      for (int y = change.top; y < change.Bottom(); ++y) {
        for (int x = change.left; x < change.Right(); ++x) {
          frame.Set(x, y, patch.At(x, y));
        }
      }
      // Only the rectangles that Plan returns are drawn into the kept window.
      for (const Rect& r : target.Plan({change}, kWindow)) {
        target.Draw(frame, r, kept_pixels);
      }
      std::vector<uint32_t> fresh(kept.size(), 0);
      DrawScaled(frame, view, Rect{0, 0, kWindow.width, kWindow.height},
                 WindowPixels{reinterpret_cast<uint8_t*>(fresh.data()), kWindow.width * 4,
                              kWindow.width, kWindow.height});
      // Stops at the first view and change where the kept window differs, as later steps build on
      // the kept pixels.
      ASSERT_EQ(kept, fresh) << "scale " << view.scale << ", change at " << change.left << ", "
                             << change.top;
    }
  }
}

}  // namespace
}  // namespace monostabil
