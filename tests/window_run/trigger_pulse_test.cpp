// One trigger pulse on the real window with R3 = 300 kOhm and C = 50 uF, read from the frame:
// START, the power-up, the trigger, the timing run, the switch back and the recovery.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "artwork/colors.h"
#include "run_window.h"
#include "toolkit/bevel.h"

namespace monostabil::testing {
namespace {

class TriggerPulseTest : public ::testing::Test {
 protected:
  const Bitmap& Frame() { return w.host->Frame(); }
  TForm1& form() { return *w.form; }
  OverlayControls& overlays() { return w.form->overlays; }
  bool SpinnersVisible() { return form().UpDown1->Visible() && form().UpDown2->Visible(); }
  bool SpinnersHidden() { return !form().UpDown1->Visible() && !form().UpDown2->Visible(); }

  // The thickness of a red or blue strip read across it at its moving end.
  int HorizontalThickness(const TImage& strip, Rgb colour) {
    return RunLength(Frame(), strip.Left(), strip.Top(), 0, 1, colour);
  }
  int UprightThickness(const TImage& strip, Rgb colour) {
    return RunLength(Frame(), strip.Left(), strip.Top(), 1, 0, colour);
  }
  int BlueInCapacitorStrips() {
    return CountPixels(Frame(), Rect::FromInclusive(390, 438, 128, 131), kStripBlueColour) +
           CountPixels(Frame(), Rect::FromInclusive(461, 507, 128, 131), kStripBlueColour);
  }
  int BlueAlongR4() {
    return CountPixels(Frame(), Rect::FromInclusive(510, 513, 24, 54), kStripBlueColour) +
           CountPixels(Frame(), Rect::FromInclusive(510, 513, 102, 126), kStripBlueColour);
  }

  HeadlessForm w;
};

TEST_F(TriggerPulseTest, StartShowsThinStripsMidScaleNeedlesAndASilverStopButton) {
  // Stopped: raised edge, light at the top left.
  EXPECT_EQ(form().Panel2->Caption(), "START");
  EXPECT_TRUE(PixelIs(Frame(), 27, 24, clBtnHighlight));
  EXPECT_TRUE(PixelIs(Frame(), 85, 48, clBtnShadow));
  EXPECT_TRUE(PixelIs(Frame(), 31, 28, clBtnFace));

  w.ClickStartStop();
  EXPECT_TRUE(form().Timer1->Enabled());
  EXPECT_EQ(form().Panel2->Caption(), "STOP");
  EXPECT_TRUE(form().Panel2->BevelOuter() == BevelStyle::kLowered);
  // Lowered: the shadow moves to the top left.
  EXPECT_TRUE(PixelIs(Frame(), 27, 24, clBtnShadow));
  EXPECT_TRUE(PixelIs(Frame(), 85, 48, clBtnHighlight));
  EXPECT_TRUE(PixelIs(Frame(), 31, 28, clSilver));

  // Phase 1: the top rail strip starts at x 207, two pixels thick, with a dash of 8.
  EXPECT_EQ(overlays().Image1->Left(), 207);
  EXPECT_EQ(HorizontalThickness(*overlays().Image1, kRed), 2);
  EXPECT_EQ(RunLength(Frame(), 207, 25, 1, 0, kRed), 8);
  EXPECT_EQ(overlays().Image12->Top(), 27);
  EXPECT_EQ(UprightThickness(*overlays().Image12, kRed), 2);
  EXPECT_EQ(UprightThickness(*overlays().Image25, kRed), 2);
  EXPECT_EQ(HorizontalThickness(*overlays().Image35, kStripBlueColour), 2);
  // The strips along the rails to the terminals are always 4 thick.
  EXPECT_EQ(HorizontalThickness(*overlays().Image7, kRed), 4);
  EXPECT_EQ(HorizontalThickness(*overlays().Image29, kRed), 4);

  // Both needles straight up: the left one along x 149 from y 196 to 168.
  for (int y = 168; y <= 196; ++y) {
    EXPECT_TRUE(PixelIs(Frame(), 149, y, kRed));
    EXPECT_TRUE(PixelIs(Frame(), 553, y, kRed));
  }
  EXPECT_EQ(NeedleShown(Frame(), kLeftMeterLeft), Needle::kMid);
  EXPECT_EQ(NeedleShown(Frame(), kRightMeterLeft), Needle::kMid);
  EXPECT_FALSE(TintShown(Frame(), Transistor::kT1));
  EXPECT_FALSE(TintShown(Frame(), Transistor::kT2));
  EXPECT_EQ(ChargeBarShown(Frame()), 0);

  // The traces are repainted with the start samples at their right ends.
  EXPECT_TRUE(TraceAt(Frame(), kNewestX, kUce1Top, 30));
  EXPECT_TRUE(TraceAt(Frame(), kNewestX, kUce2Top, 28));
  EXPECT_TRUE(SpinnersVisible());
}

struct PowerUpRow {
  int tick;
  int bar;
  bool spinners;
  Needle right_needle;
  int uce1;
  int uc;
  int uce2;
  bool capacitor_strips;
  bool charging_strips;
};

TEST_F(TriggerPulseTest, PowerUpFillsTheBarAndSettlesWithT1Conducting) {
  const std::vector<PowerUpRow> rows = {
      {1, 16, false, Needle::kMid, 34, 21, 20, true, false},
      {2, 22, false, Needle::kUcc, 38, 14, 14, true, true},
      {3, 24, false, Needle::kUcc, 38, 11, 11, true, true},
      {4, 24, false, Needle::kUcc, 38, 11, 11, true, true},
      {5, 25, false, Needle::kUcc, 38, 10, 10, false, false},
      {6, 25, true, Needle::kUcc, 38, 10, 10, false, false},
      {7, 25, true, Needle::kUcc, 38, 10, 10, false, false},
  };
  w.ClickStartStop();
  for (const PowerUpRow& row : rows) {
    w.Ticks(1);
    SCOPED_TRACE(::testing::Message() << "power-up tick " << row.tick);
    ASSERT_EQ(w.form->Model().TickCount, row.tick < 6 ? row.tick : 0);
    const Bitmap& frame = Frame();
    EXPECT_EQ(ChargeBarShown(frame), row.bar);
    EXPECT_EQ(SpinnersVisible(), row.spinners);
    EXPECT_EQ(SpinnersHidden(), !row.spinners);
    EXPECT_EQ(NeedleShown(frame, kLeftMeterLeft), Needle::kZero);
    EXPECT_TRUE(TintShown(frame, Transistor::kT1));
    EXPECT_TRUE(PixelIs(frame, 186, 175, kTintYellow));
    EXPECT_EQ(NeedleShown(frame, kRightMeterLeft), row.right_needle);
    EXPECT_FALSE(TintShown(frame, Transistor::kT2));
    // T1's collector current: the red strips 4 thick.
    EXPECT_EQ(HorizontalThickness(*overlays().Image1, kRed), 4);
    EXPECT_EQ(UprightThickness(*overlays().Image19, kRed), 4);
    EXPECT_EQ(HorizontalThickness(*overlays().Image6, kRed), 4);
    EXPECT_EQ(BlueInCapacitorStrips() > 0, row.capacitor_strips);
    EXPECT_EQ(BlueAlongR4() > 0, row.charging_strips);
    // The newest samples at the right end of each oscillogram; Ug on its axis row shows
    // below the axis.
    EXPECT_TRUE(TraceAt(frame, kNewestX, kUgTop, 2));
    EXPECT_TRUE(TraceAt(frame, kNewestX, kUbe1Top, 3));
    EXPECT_TRUE(TraceAt(frame, kNewestX, kUce1Top, row.uce1));
    EXPECT_TRUE(TraceAt(frame, kNewestX, kUcTop, row.uc));
    EXPECT_TRUE(TraceAt(frame, kNewestX, kUce2Top, row.uce2));
    // The plus mark stays at the right plate.
    EXPECT_TRUE(PixelIs(frame, 460, 104, clBlack));
    EXPECT_TRUE(PixelIs(frame, 434, 104, clWhite));
  }
}

struct TimingRow {
  int tick;
  int ug;
  int ube1;
  int uc;
  bool spinners;
};

TEST_F(TriggerPulseTest, TimingRunTurnsT1OffAndRechargesTheCapacitor) {
  StartAndSettle(w);
  const Bitmap before_trigger = Frame();
  w.ClickTrigger();
  EXPECT_EQ(w.form->Model().CircuitState, StateTiming);
  EXPECT_TRUE(Frame() == before_trigger) << "the trigger itself repaints nothing";

  const std::vector<TimingRow> rows = {
      {1, 30, 34, 11, true},  {2, 30, 33, 12, false}, {3, 30, 33, 12, false}, {4, 1, 32, 13, false},
      {10, 1, 28, 17, false}, {20, 1, 21, 24, false}, {40, 1, 10, 35, false}, {64, 1, 1, 44, false},
  };
  int done = 0;
  for (const TimingRow& row : rows) {
    w.Ticks(row.tick - done);
    done = row.tick;
    SCOPED_TRACE(::testing::Message() << "timing tick " << row.tick);
    ASSERT_EQ(w.form->Model().CircuitState, StateTiming);
    const Bitmap& frame = Frame();
    // T1 off and T2 on: the left needle at Ucc, the right one at 0, T2 tinted.
    EXPECT_EQ(NeedleShown(frame, kLeftMeterLeft), Needle::kUcc);
    EXPECT_EQ(NeedleShown(frame, kRightMeterLeft), Needle::kZero);
    EXPECT_FALSE(TintShown(frame, Transistor::kT1));
    EXPECT_TRUE(TintShown(frame, Transistor::kT2));
    EXPECT_TRUE(PixelIs(frame, 514, 175, kTintYellow));
    EXPECT_EQ(SpinnersVisible(), row.spinners);
    EXPECT_EQ(SpinnersHidden(), !row.spinners);
    // Blue strips take the place of the red ones on the top rail and R1's leads.
    EXPECT_EQ(CountPixels(frame, Rect::FromInclusive(195, 507, 25, 28), kRed), 0);
    EXPECT_EQ(HorizontalThickness(*overlays().Image16, kStripBlueColour), 2);
    EXPECT_EQ(HorizontalThickness(*overlays().Image17, kStripBlueColour), 2);
    EXPECT_EQ(UprightThickness(*overlays().Image20, kStripBlueColour), 2);
    EXPECT_EQ(UprightThickness(*overlays().Image22, kStripBlueColour), 2);
    for (int y = 25; y <= 26; ++y) {
      EXPECT_TRUE(PixelIs(frame, overlays().Image16->Left(), y, kStripBlueColour));
    }
    // T2's collector current, red and 4 thick; the capacitor current flows right.
    EXPECT_EQ(UprightThickness(*overlays().Image21, kRed), 4);
    EXPECT_EQ(w.form->Model().IndicatorLevels.CapCurrentDir, 1);
    EXPECT_EQ(HorizontalThickness(*overlays().Image2, kStripBlueColour), 2);
    EXPECT_EQ(BlueAlongR4(), 0);
    // The traces' right ends.
    EXPECT_TRUE(TraceAt(frame, kNewestX, kUgTop, row.ug == 1 ? 2 : row.ug));
    EXPECT_TRUE(TraceAt(frame, kNewestX, kUbe1Top, row.ube1));
    EXPECT_TRUE(TraceAt(frame, kNewestX, kUce1Top, 10));
    EXPECT_TRUE(TraceAt(frame, kNewestX, kUcTop, row.uc));
    EXPECT_TRUE(TraceAt(frame, kNewestX, kUce2Top, 38));
    EXPECT_EQ(ChargeBarShown(frame), w.form->Model().IndicatorLevels.ChargeBarHeight);
    // The plus mark moves to the left plate only at the end of the run.
    const bool left_plus = row.uc >= 42;
    EXPECT_TRUE(PixelIs(frame, 434, 104, left_plus ? clBlack : clWhite));
    EXPECT_TRUE(PixelIs(frame, 460, 104, left_plus ? clWhite : clBlack));

    if (row.tick == 1) {
      // The trigger's own 30 in Ube1 lies just before the first timing sample.
      EXPECT_TRUE(TraceAt(frame, kNewestX - 2, kUbe1Top, 30));
    }
    if (row.tick == 4) {
      // Ug: a pulse of three samples of 30 ending one point before the right end.
      for (int x : {570, 572, 574}) {
        EXPECT_TRUE(TraceAt(frame, x, kUgTop, 30)) << "x " << x;
      }
      EXPECT_TRUE(PixelIsNot(frame, 568, kUgTop + 30, kTraceBlue));
      EXPECT_TRUE(PixelIsNot(frame, kNewestX, kUgTop + 30, kTraceBlue));
    }
    if (row.tick == 20) {
      const std::string path = std::string(MONOSTABIL_TEST_OUTPUT_DIR) + "/timing_run.png";
      std::string error;
      EXPECT_TRUE(WritePng(frame, path, &error)) << error;
    }
  }
}

struct RecoveryRow {
  int tick;
  int uc;
  int uce2;
  int bar;
  Needle right_needle;
  bool spinners;
};

TEST_F(TriggerPulseTest, SwitchingTickFlipsBackAndTheCircuitRecoversToRest) {
  StartAndSettle(w);
  w.ClickTrigger();
  w.Ticks(64);
  ASSERT_EQ(w.form->Model().CircuitState, StateTiming);
  w.Ticks(1);
  ASSERT_EQ(w.form->Model().CircuitState, StateRecovery);
  {
    SCOPED_TRACE("switching tick 65");
    const Bitmap& frame = Frame();
    // Both transistors conduct for this one tick.
    EXPECT_EQ(NeedleShown(frame, kLeftMeterLeft), Needle::kZero);
    EXPECT_EQ(NeedleShown(frame, kRightMeterLeft), Needle::kZero);
    EXPECT_TRUE(TintShown(frame, Transistor::kT1));
    EXPECT_TRUE(TintShown(frame, Transistor::kT2));
    EXPECT_TRUE(TraceAt(frame, kNewestX, kUce1Top, 38));
    EXPECT_TRUE(TraceAt(frame, kNewestX, kUcTop, 44));
    EXPECT_TRUE(TraceAt(frame, kNewestX, kUce2Top, 38));
    EXPECT_TRUE(TraceAt(frame, kNewestX, kUbe1Top, 3));
    EXPECT_EQ(ChargeBarShown(frame), 2);
    EXPECT_TRUE(PixelIs(frame, 434, 104, clBlack));
    EXPECT_TRUE(PixelIs(frame, 460, 104, clWhite));
    // The red top rail is back and its blue twin gone; the capacitor current flows left.
    EXPECT_FALSE(overlays().Image16->Visible());
    EXPECT_EQ(HorizontalThickness(*overlays().Image1, kRed), 4);
    EXPECT_EQ(w.form->Model().IndicatorLevels.CapCurrentDir, -1);
    EXPECT_TRUE(SpinnersHidden());
  }
  const std::vector<RecoveryRow> rows = {
      {66, 23, 20, 14, Needle::kMid, false}, {67, 15, 14, 21, Needle::kUcc, false},
      {68, 12, 11, 23, Needle::kUcc, false}, {69, 11, 11, 24, Needle::kUcc, false},
      {70, 10, 10, 25, Needle::kUcc, false}, {71, 10, 10, 25, Needle::kUcc, true},
      {75, 10, 10, 25, Needle::kUcc, true},
  };
  int done = 65;
  for (const RecoveryRow& row : rows) {
    w.Ticks(row.tick - done);
    done = row.tick;
    SCOPED_TRACE(::testing::Message() << "tick " << row.tick << " after the trigger");
    EXPECT_EQ(w.form->Model().CircuitState, StateRecovery);
    const Bitmap& frame = Frame();
    EXPECT_EQ(ChargeBarShown(frame), row.bar);
    EXPECT_EQ(NeedleShown(frame, kLeftMeterLeft), Needle::kZero);
    EXPECT_EQ(NeedleShown(frame, kRightMeterLeft), row.right_needle);
    EXPECT_TRUE(TintShown(frame, Transistor::kT1));
    EXPECT_FALSE(TintShown(frame, Transistor::kT2));
    EXPECT_TRUE(TraceAt(frame, kNewestX, kUcTop, row.uc));
    EXPECT_TRUE(TraceAt(frame, kNewestX, kUce2Top, row.uce2));
    EXPECT_TRUE(TraceAt(frame, kNewestX, kUce1Top, 38));
    EXPECT_EQ(SpinnersVisible(), row.spinners);
    EXPECT_TRUE(PixelIs(frame, 460, 104, clBlack));
  }
  // At rest again a new trigger is taken.
  w.ClickTrigger();
  EXPECT_EQ(w.form->Model().CircuitState, StateTiming);
}

}  // namespace
}  // namespace monostabil::testing
