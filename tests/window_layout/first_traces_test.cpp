// The five oscillograms before the first START: flat 2-px blue lines on their axis rows, the
// black axis of the axis picture over the upper pixel row of each, and the timer off.
#include <gtest/gtest.h>

#include "frame_checks.h"
#include "support/headless_form.h"

namespace monostabil::testing {
namespace {

// The trace's pen covers window x 18..577: points at x 18..576 and the pen one pixel wider.
constexpr int kTraceFirstX = 18;
constexpr int kTraceLastX = 577;

struct AxisRow {
  const char* area;
  int row;          // the axis row, where the trace lies
  int axis_last_x;  // the last black pixel of the time axis on that row
  bool row_below_in_area;
};

// Ticks hang below every time axis at x 25, 35, ..., 565 and the vertical axis stands at
// x 575, so on the row below an axis those columns are black.
bool TickOrVerticalAxis(int x) {
  return x % 10 == 5 && x >= 25 && x <= 575;
}

class FirstTrace : public ::testing::TestWithParam<AxisRow> {};

TEST_P(FirstTrace, FlatLineOnItsAxisRowUnderTheBlackAxis) {
  const AxisRow& a = GetParam();
  HeadlessForm w;
  const Bitmap& f = w.host->Frame();

  // The axis row: black over the trace as far as the axis goes, the trace's blue beyond.
  for (int x = kTraceFirstX; x <= kTraceLastX; ++x) {
    EXPECT_EQ(f.At(x, a.row), x <= a.axis_last_x ? clBlack : clBlue) << "x " << x;
  }
  // The row below: the pen's second row, blue but for the ticks, or cut off where the row
  // lies outside the paint area.
  const int below = a.row + 1;
  for (int x = kTraceFirstX; x <= kTraceLastX; ++x) {
    if (a.row_below_in_area) {
      EXPECT_EQ(f.At(x, below), TickOrVerticalAxis(x) ? clBlack : clBlue) << "x " << x;
    } else {
      EXPECT_NE(f.At(x, below), clBlue) << "x " << x;
    }
  }
  // The line begins at x 18 and ends at x 577, and nothing blue lies above it.
  EXPECT_NE(f.At(kTraceFirstX - 1, below), clBlue);
  EXPECT_NE(f.At(kTraceLastX + 1, below), clBlue);
  EXPECT_EQ(CountPixels(f, Rect::FromInclusive(0, 608, a.row - 3, a.row - 1), clBlue), 0);
}

INSTANTIATE_TEST_SUITE_P(Areas, FirstTrace,
                         ::testing::Values(AxisRow{"PaintBox1", 296, 578, true},
                                           AxisRow{"PaintBox4", 392, 575, true},
                                           AxisRow{"PaintBox2", 419, 578, true},
                                           AxisRow{"PaintBox3", 513, 577, false},
                                           AxisRow{"PaintBox5", 569, 578, false}),
                         [](const auto& info) { return std::string(info.param.area); });

// The traces are the only blue of the lower part of the window: the three visible pen rows
// and the two pixels of the UC trace right of its axis.
TEST(FirstTraces, NoOtherBlueInTheOscillograms) {
  HeadlessForm w;
  const Bitmap& f = w.host->Frame();
  int per_row = 0;
  for (int x = kTraceFirstX; x <= kTraceLastX; ++x) {
    per_row += TickOrVerticalAxis(x) ? 0 : 1;
  }
  EXPECT_EQ(CountPixels(f, Rect::FromInclusive(0, 608, 289, 576), clBlue), 3 * per_row + 2);
}

TEST(FirstTraces, TimerIsOffAndNothingChangesWithTime) {
  HeadlessForm w;
  EXPECT_FALSE(w.form->Timer1->Enabled());
  EXPECT_EQ(w.form->Timer1->Interval(), 200);
  EXPECT_FALSE(w.form->NextTimerDue().has_value());
  const Bitmap before = w.host->Frame();
  w.host->TakeComposedRects();
  w.host->Advance(5000);
  EXPECT_EQ(w.host->Frame(), before);
  EXPECT_TRUE(w.host->TakeComposedRects().empty());
  EXPECT_EQ(w.form->Model().TickCount, 0);
}

}  // namespace
}  // namespace monostabil::testing
