// The meters, transistor tints, charge bar and plus marks as the screen shows them for the
// levels of a tick, at START and at STOP.
#include <gtest/gtest.h>

#include <vector>

#include "animation/indicators.h"
#include "support/frame_probe.h"
#include "support/headless_form.h"

namespace monostabil::testing {
namespace {

// Colours the plus-mark probes expect. The pixel under a shown mark reads black, and the pixel at
// the other plate reads white.
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};

// Each test gets a fresh headless form and default levels. Apply pushes the levels into the form's
// indicator pictures, and Frame reads back what the host drew. The members must stay in this
// order, because indicators binds to a control inside window.
class IndicatorPicturesTest : public ::testing::Test {
 protected:
  void Apply() { ApplyIndicatorPictures(levels, indicators); }
  const Bitmap& Frame() { return window.host->Frame(); }

  HeadlessForm window;
  IndicatorControls& indicators = window.form->indicators;
  IndicatorLevels levels;
};

// The expected look for one collector level: which of the three needle pictures is visible,
// whether the tint shows, and the needle read from the frame. The table runs 0, 2, 4, 2, 0, so
// each change is checked both upward and downward.
struct MeterRow {
  int32_t level;
  bool zero;
  bool mid;
  bool ucc;
  bool tint;
  Needle needle;
};

// Full collector current puts the needle at 0 and tints the transistor; none puts it at Ucc.
const std::vector<MeterRow> kMeterRows = {
    {0, false, false, true, false, Needle::kUcc}, {2, false, true, false, false, Needle::kMid},
    {4, true, false, false, true, Needle::kZero}, {2, false, true, false, false, Needle::kMid},
    {0, false, false, true, false, Needle::kUcc},
};

// Pointers to members pick a side's meter controls and level field, so one test body covers T1 and
// T2. meter_left is the frame column where NeedleShown looks.
struct MeterSide {
  const char* name;
  MeterControls IndicatorControls::*meter;
  int32_t IndicatorLevels::*level;
  int meter_left;
  Transistor transistor;
};

const MeterSide kSides[] = {
    {"left meter, T1", &IndicatorControls::left, &IndicatorLevels::T1CollectorLevel, kLeftMeterLeft,
     Transistor::kT1},
    {"right meter, T2", &IndicatorControls::right, &IndicatorLevels::T2CollectorLevel,
     kRightMeterLeft, Transistor::kT2},
};

TEST_F(IndicatorPicturesTest, EachMeterAndTintFollowsItsCollectorLevel) {
  for (const MeterSide& side : kSides) {
    // The other side is found by address. It is held at level 4 (needle at 0, tint on) the whole
    // time, so any cross-wiring between the meters shows as a change on that side. Levels are not
    // reset between sides: the first side's field, left at 0, becomes 4 here on the second pass.
    const MeterSide& other = &side == &kSides[0] ? kSides[1] : kSides[0];
    levels.*other.level = 4;
    for (const MeterRow& row : kMeterRows) {
      levels.*side.level = row.level;
      Apply();
      SCOPED_TRACE(::testing::Message() << side.name << ", level " << row.level);
      const MeterControls& m = indicators.*side.meter;
      EXPECT_EQ(m.at_zero->Visible(), row.zero);
      EXPECT_EQ(m.at_mid->Visible(), row.mid);
      EXPECT_EQ(m.at_ucc->Visible(), row.ucc);
      EXPECT_EQ(m.tint->Visible(), row.tint);
      EXPECT_EQ(NeedleShown(Frame(), side.meter_left), row.needle);
      EXPECT_EQ(TintShown(Frame(), side.transistor), row.tint);
      // The other meter keeps full current.
      EXPECT_EQ(NeedleShown(Frame(), other.meter_left), Needle::kZero);
      EXPECT_TRUE(TintShown(Frame(), other.transistor));
    }
  }
}

// Levels 6, 1 and -2 are not among the table's 0, 2 and 4. After each in-table level, an
// out-of-table one must change neither a control's visibility nor a single pixel.
TEST_F(IndicatorPicturesTest, ALevelOutsideTheTableLeavesMeterAndTintAsTheyWere) {
  for (const MeterSide& side : kSides) {
    for (int32_t before : {0, 2, 4}) {
      for (int32_t odd : {6, 1, -2}) {
        levels.*side.level = before;
        Apply();
        const MeterControls& m = indicators.*side.meter;
        const bool was[] = {m.at_zero->Visible(), m.at_mid->Visible(), m.at_ucc->Visible(),
                            m.tint->Visible()};
        // This is a copy, not a reference, so it keeps the old picture after the next Apply
        // redraws the frame.
        const Bitmap look = Frame();
        levels.*side.level = odd;
        Apply();
        SCOPED_TRACE(::testing::Message() << side.name << ": level " << before << " then " << odd);
        EXPECT_EQ(m.at_zero->Visible(), was[0]);
        EXPECT_EQ(m.at_mid->Visible(), was[1]);
        EXPECT_EQ(m.at_ucc->Visible(), was[2]);
        EXPECT_EQ(m.tint->Visible(), was[3]);
        EXPECT_TRUE(Frame() == look);
      }
    }
  }
}

// Heights rise 0..25 one by one, then fall 25, 20, ..., 0, so shrinking is checked too. The bar's
// bottom stays at y 141 and its top is 141 - h. For example, h 20 gives a top of 121 and a height
// of 20.
TEST_F(IndicatorPicturesTest, ChargeBarStandsOnTheLowerPlateEndAndGrowsUpward) {
  std::vector<int32_t> heights;
  for (int32_t h = 0; h <= 25; ++h) {
    heights.push_back(h);
  }
  for (int32_t h = 25; h >= 0; h -= 5) {
    heights.push_back(h);
  }
  for (int32_t h : heights) {
    levels.ChargeBarHeight = h;
    Apply();
    SCOPED_TRACE(::testing::Message() << "ChargeBarHeight " << h);
    const TImage& bar = *indicators.Image59;
    EXPECT_EQ(bar.Bounds(), (Rect{444, 141 - h, 7, h}));
    EXPECT_EQ(ChargeBarShown(Frame()), h);
  }
}

TEST_F(IndicatorPicturesTest, ExactlyOnePlusMarkStandsAtThePositivePlate) {
  // The plate flips true, false, true, so both marks are checked appearing and disappearing.
  for (bool left : {true, false, true}) {
    levels.LeftPlatePositive = left;
    Apply();
    SCOPED_TRACE(left ? "left plate positive" : "right plate positive");
    EXPECT_EQ(indicators.Image62->Visible(), left);
    EXPECT_EQ(indicators.Image63->Visible(), !left);
    // The upright bar of the plus: columns 4..5 of the mark.
    EXPECT_TRUE(PixelIs(Frame(), 434, 104, left ? kBlack : kWhite));
    EXPECT_TRUE(PixelIs(Frame(), 460, 104, left ? kWhite : kBlack));
  }
  // A bar of height 0 still comes with a plus mark.
  levels.ChargeBarHeight = 0;
  levels.LeftPlatePositive = false;
  Apply();
  EXPECT_EQ(ChargeBarShown(Frame()), 0);
  EXPECT_TRUE(indicators.Image63->Visible());
}

// A running look: T1 full, T2 at mid current, the bar partly charged, plus at the left plate.
void ApplyRunningLook(IndicatorLevels& levels, IndicatorControls& indicators) {
  levels.T1CollectorLevel = 4;
  levels.T2CollectorLevel = 2;
  levels.ChargeBarHeight = 20;
  levels.LeftPlatePositive = true;
  ApplyIndicatorPictures(levels, indicators);
}

// The running look is applied first, so START has something to leave alone. T1's tint stays (level
// 4), T2's stays off (level 2), and the bar (20) and the left plus are kept.
TEST_F(IndicatorPicturesTest, StartPutsBothNeedlesAtMidScaleAndTouchesNothingElse) {
  ApplyRunningLook(levels, indicators);
  ShowStartIndicators(indicators);
  const Bitmap& frame = Frame();
  EXPECT_EQ(NeedleShown(frame, kLeftMeterLeft), Needle::kMid);
  EXPECT_EQ(NeedleShown(frame, kRightMeterLeft), Needle::kMid);
  EXPECT_TRUE(TintShown(frame, Transistor::kT1));
  EXPECT_FALSE(TintShown(frame, Transistor::kT2));
  EXPECT_EQ(ChargeBarShown(frame), 20);
  EXPECT_TRUE(indicators.Image62->Visible());
  EXPECT_FALSE(indicators.Image63->Visible());
}

TEST_F(IndicatorPicturesTest, StopGivesTheStartUpLookWithTheBarTopKept) {
  // This is taken before any Apply, so it is the fixture's start-up picture, with both needles at
  // 0.
  const Bitmap at_start_up = Frame();
  EXPECT_EQ(NeedleShown(at_start_up, kLeftMeterLeft), Needle::kZero);
  EXPECT_EQ(NeedleShown(at_start_up, kRightMeterLeft), Needle::kZero);

  ApplyRunningLook(levels, indicators);
  // T2 is raised to full current so both tints are on before STOP. The assertion guards that
  // premise, so a STOP that ignores T2's tint cannot pass by accident.
  levels.T2CollectorLevel = 4;
  ApplyIndicatorPictures(levels, indicators);
  ASSERT_TRUE(TintShown(Frame(), Transistor::kT2));

  ShowStopIndicators(indicators);
  EXPECT_EQ(indicators.Image59->Height(), 0);
  // The running look left the bar at height 20, so its top was 141 - 20 = 121. STOP zeroes the
  // height but keeps that top.
  EXPECT_EQ(indicators.Image59->Top(), 121);
  for (TImage* hidden : {indicators.Image62, indicators.Image63, indicators.left.tint,
                         indicators.right.tint, indicators.left.at_mid, indicators.left.at_ucc,
                         indicators.right.at_mid, indicators.right.at_ucc}) {
    EXPECT_FALSE(hidden->Visible()) << hidden->Name();
  }
  EXPECT_TRUE(indicators.left.at_zero->Visible());
  EXPECT_TRUE(indicators.right.at_zero->Visible());
  // With every picture back as at start-up, the whole frame must equal the first snapshot, pixel
  // for pixel.
  EXPECT_TRUE(Frame() == at_start_up) << "STOP leaves an indicator on the diagram";
}

}  // namespace
}  // namespace monostabil::testing
