// START and STOP on the real window: what each leaves on the screen, the traces that STOP
// does not repaint, the capacitor strips placed with the last current direction, and the
// clicks on the START/STOP panel that switch once or not at all.
#include <gtest/gtest.h>

#include <vector>

#include "animation/overlays.h"
#include "run_window.h"
#include "support/overlay_list.h"

namespace monostabil::testing {
namespace {

class StartStopTest : public ::testing::Test {
 protected:
  const Bitmap& Frame() { return w.host->Frame(); }
  const CircuitModel& Model() { return w.form->Model(); }
  OverlayControls& overlays() { return w.form->overlays; }
  bool Running() { return w.form->Timer1->Enabled(); }
  Point Panel2Middle() {
    const Rect r = w.form->Panel2->WindowRect();
    return {r.left + r.width / 2, r.top + r.height / 2};
  }

  HeadlessForm w;
};

// Which way the capacitor strip right of C was placed, read from its first dash on row 128:
// standing still it starts at x 461, flowing right at 457, flowing left at 465.
struct CapacitorDashes {
  bool at_457;
  bool at_461;
  bool at_470;
};

CapacitorDashes ReadCapacitorDashes(const Bitmap& frame) {
  return {frame.At(458, 128) == kStripBlueColour, frame.At(461, 128) == kStripBlueColour,
          frame.At(470, 128) == kStripBlueColour};
}

TEST_F(StartStopTest, FirstStartShowsTheCapacitorStripsStandingAtTheirDesignEnds) {
  w.ClickStartStop();
  EXPECT_EQ(Model().IndicatorLevels.CapCurrentDir, 0);
  EXPECT_EQ(overlays().Image43->Bounds(), (Rect{390, 128, 49, 2}));
  EXPECT_EQ(overlays().Image2->Bounds(), (Rect{461, 128, 47, 2}));
  const CapacitorDashes dashes = ReadCapacitorDashes(Frame());
  EXPECT_FALSE(dashes.at_457);
  EXPECT_TRUE(dashes.at_461);
  EXPECT_FALSE(dashes.at_470);
  EXPECT_TRUE(PixelIs(Frame(), 390, 128, kStripBlueColour));
}

struct LaterStartCase {
  const char* stopped_in;
  bool trigger;
  int32_t dir;
  Rect image2;
  CapacitorDashes dashes;
};

TEST_F(StartStopTest, LaterStartPlacesTheStripsWithTheLastCurrentDirection) {
  const std::vector<LaterStartCase> cases = {
      {"the timing state", true, 1, {457, 128, 51, 2}, {true, true, false}},
      {"the settled state", false, -1, {465, 128, 43, 2}, {false, false, true}},
  };
  for (const LaterStartCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "STOP in " << c.stopped_in);
    HeadlessForm window;
    StartAndSettle(window);
    if (c.trigger) {
      window.ClickTrigger();
      window.Ticks(3);
    }
    // The last tick of the run leaves its bounds at some phase; START places them anew.
    window.Ticks(1);
    const int32_t phase_before_stop = window.form->Model().DashPhase;
    window.ClickStartStop();
    window.host->Advance(600);
    window.ClickStartStop();
    ASSERT_NE(phase_before_stop, 1);
    const OverlayControls& o = window.form->overlays;
    EXPECT_EQ(window.form->Model().IndicatorLevels.CapCurrentDir, c.dir);
    EXPECT_EQ(o.Image2->Bounds(), c.image2);
    EXPECT_EQ(o.Image43->Bounds(), (Rect{390, 128, 49, 2}));
    const CapacitorDashes dashes = ReadCapacitorDashes(window.host->Frame());
    EXPECT_EQ(dashes.at_457, c.dashes.at_457);
    EXPECT_EQ(dashes.at_461, c.dashes.at_461);
    EXPECT_EQ(dashes.at_470, c.dashes.at_470);

    // START places every strip where a tick of phase 1 with the same direction does.
    CircuitModel phase_one;
    InitTraces(phase_one);
    StartRun(phase_one);
    phase_one.IndicatorLevels.CapCurrentDir = c.dir;
    HeadlessForm reference;
    PlaceOverlays(phase_one, reference.form->overlays);
    const OverlayControls& r = reference.form->overlays;
    for (const StripRow& n : kStrips) {
      EXPECT_EQ((o.*n.control)->Bounds(), (r.*n.control)->Bounds()) << n.name;
    }
  }
}

TEST_F(StartStopTest, StopBeforeTheFirstTickResetsWithoutATick) {
  const Bitmap at_start_up = Frame();
  w.ClickStartStop();
  w.host->Advance(100);
  ClickStartStopAside(w);
  w.host->Advance(1000);
  EXPECT_FALSE(Running());
  EXPECT_EQ(w.form->Panel2->Caption(), "START");
  EXPECT_EQ(Model().TickCount, 0);
  EXPECT_EQ(Model().DashPhase, 1);
  EXPECT_EQ(Model().CircuitState, StatePowerUp);
  EXPECT_EQ(Model().IndicatorLevels.ChargeBarHeight, 0);
  EXPECT_EQ(Model().TraceUce1[kNewest].Y, 40);
  EXPECT_EQ(Model().TraceUce2[kNewest].Y, 40);
  EXPECT_TRUE(w.form->UpDown1->Visible());
  EXPECT_TRUE(w.form->UpDown2->Visible());
  EXPECT_EQ(NeedleShown(Frame(), kLeftMeterLeft), Needle::kZero);
  EXPECT_EQ(NeedleShown(Frame(), kRightMeterLeft), Needle::kZero);
  // The diagram looks as at start-up: no strip, both needles at 0.
  const Rect diagram{120, 8, 489, 257};
  for (int y = diagram.top; y < diagram.Bottom(); ++y) {
    for (int x = diagram.left; x < diagram.Right(); ++x) {
      ASSERT_TRUE(Frame().At(x, y) == at_start_up.At(x, y)) << "at (" << x << ", " << y << ")";
    }
  }
}

TEST_F(StartStopTest, StopLeavesTheLastTracesUntilTheWindowIsExposed) {
  const Rect uce1_area{16, kUce1Top, 562, 41};
  StartAndSettle(w);
  w.ClickTrigger();
  w.Ticks(4);
  ASSERT_TRUE(TraceAt(Frame(), kNewestX, kUce1Top, 10));
  ASSERT_TRUE(TraceAt(Frame(), kNewestX, kUce2Top, 38));
  ASSERT_FALSE(w.form->UpDown1->Visible());

  w.ClickStartStop();
  w.host->Advance(1000);
  // The spinners are free again while stopped.
  EXPECT_TRUE(w.form->UpDown1->Visible());
  EXPECT_TRUE(w.form->UpDown2->Visible());
  EXPECT_EQ(Model().TraceUce1[kNewest].Y, 40);
  // The model is reset, the screen still shows the traces of the last tick.
  EXPECT_TRUE(TraceAt(Frame(), kNewestX, kUce1Top, 10));
  EXPECT_TRUE(TraceAt(Frame(), kNewestX, kUce2Top, 38));
  EXPECT_TRUE(TraceAt(Frame(), kNewestX, kUcTop, 13));

  w.host->Expose();
  // The reset traces lie on the axis rows; Uce1's bottom row is hidden under its axis.
  EXPECT_EQ(CountPixels(Frame(), uce1_area, kTraceBlue), 0);
  EXPECT_TRUE(PixelIsNot(Frame(), kNewestX, kUce2Top + 38, kTraceBlue));
  EXPECT_TRUE(TraceAt(Frame(), kNewestX, kUcTop, 41));
  EXPECT_TRUE(PixelIsNot(Frame(), kNewestX, kUcTop + 13, kTraceBlue));

  // The next START shows the flat traces with the start samples at their right ends.
  w.ClickStartStop();
  EXPECT_TRUE(TraceAt(Frame(), kNewestX, kUce1Top, 30));
  EXPECT_TRUE(TraceAt(Frame(), kNewestX, kUce2Top, 28));
  EXPECT_TRUE(PixelIsNot(Frame(), kNewestX - 4, kUce2Top + 38, kTraceBlue));
}

TEST_F(StartStopTest, StartAfterStopRepeatsThePowerUpFrameByFrame) {
  w.ClickStartStop();
  std::vector<Bitmap> first_run;
  for (int tick = 1; tick <= 6; ++tick) {
    w.Ticks(1);
    first_run.push_back(Frame());
  }
  w.Ticks(2);
  w.ClickTrigger();
  w.Ticks(7);
  ASSERT_EQ(Model().CircuitState, StateTiming);
  w.ClickStartStop();
  w.host->Advance(700);

  w.ClickStartStop();
  // Until the first tick: the start look again.
  EXPECT_EQ(NeedleShown(Frame(), kLeftMeterLeft), Needle::kMid);
  EXPECT_EQ(NeedleShown(Frame(), kRightMeterLeft), Needle::kMid);
  EXPECT_FALSE(TintShown(Frame(), Transistor::kT2));
  EXPECT_EQ(ChargeBarShown(Frame()), 0);
  EXPECT_EQ(RunLength(Frame(), overlays().Image1->Left(), 25, 0, 1, kRed), 2);
  EXPECT_EQ(RunLength(Frame(), overlays().Image16->Left(), 25, 0, 1, kStripBlueColour), 0);
  for (int tick = 1; tick <= 6; ++tick) {
    w.Ticks(1);
    EXPECT_TRUE(Frame() == first_run[tick - 1]) << "power-up tick " << tick << " looks different";
  }
}

TEST_F(StartStopTest, DoubleClickOnStartStopSwitchesOnce) {
  const Point p = Panel2Middle();
  w.host->Click(p.x, p.y);
  w.host->Click(p.x, p.y);
  EXPECT_TRUE(Running());
  EXPECT_EQ(w.form->Panel2->Caption(), "STOP");
  w.Ticks(3);
  EXPECT_EQ(Model().TickCount, 3);

  w.host->Click(p.x, p.y);
  w.host->Click(p.x, p.y);
  EXPECT_FALSE(Running());
  EXPECT_EQ(w.form->Panel2->Caption(), "START");

  // Two clicks further apart than a double-click switch twice.
  w.host->Advance(1000);
  w.host->Click(p.x, p.y);
  w.host->Advance(600);
  w.host->Click(p.x, p.y);
  EXPECT_FALSE(Running());
  EXPECT_EQ(Model().TickCount, 3);
}

TEST_F(StartStopTest, PressReleasedOutsideTheButtonDoesNothing) {
  const Point p = Panel2Middle();
  for (bool running : {false, true}) {
    SCOPED_TRACE(running ? "while running" : "while stopped");
    w.host->Press(p.x, p.y);
    w.host->Move(150, 100);
    w.host->Release(150, 100);
    EXPECT_EQ(Running(), running);
    EXPECT_EQ(w.form->Panel2->Caption(), running ? "STOP" : "START");
    w.host->Advance(1000);
    // A proper click still switches.
    w.host->Click(p.x, p.y);
    EXPECT_EQ(Running(), !running);
  }
}

}  // namespace
}  // namespace monostabil::testing
