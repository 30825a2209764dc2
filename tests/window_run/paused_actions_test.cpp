// What an action does while the run is paused: it shows at once or it is refused, and a pulse
// under way is never changed by a spinner. A trigger taken while paused shows on the traces
// and locks the arrows at once; the arrows follow the circuit after every pause, trigger and
// step, so R3 and C change only while no pulse is under way.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "run_window.h"

namespace monostabil::testing {
namespace {

// START, four seconds of running (the capacitor is full, the circuit rests), then pause.
void PausedAtRest(HeadlessForm& w) {
  Type(w, Key::kLetterS);
  w.Ticks(20);
  Type(w, Key::kLetterP);
}

// The spinner keys of the fault report: R3 up twice, C up four times.
void TurnBothSpinners(HeadlessForm& w) {
  Type(w, Key::kUp);
  Type(w, Key::kUp);
  for (int i = 0; i < 4; ++i) {
    Type(w, Key::kRight);
  }
}

bool SameTraces(const CircuitModel& a, const CircuitModel& b) {
  for (const Trace CircuitModel::*trace :
       {&CircuitModel::TraceUg, &CircuitModel::TraceUbe1, &CircuitModel::TraceUce1,
        &CircuitModel::TraceUC, &CircuitModel::TraceUce2}) {
    if (std::memcmp((a.*trace).data(), (b.*trace).data(), sizeof(Trace)) != 0) {
      return false;
    }
  }
  return true;
}

// The oscillograms' part of the frame, below the diagram and the control panel.
Bitmap Oscillograms(const Bitmap& frame) {
  Bitmap part(frame.Width(), frame.Height() - 292, clWhite);
  for (int y = 0; y < part.Height(); ++y) {
    for (int x = 0; x < part.Width(); ++x) {
      part.Set(x, y, frame.At(x, y + 292));
    }
  }
  return part;
}

TEST(PausedWindow, ATriggerShowsAtOnceAndLocksTheArrows) {
  HeadlessForm w;
  PausedAtRest(w);
  ASSERT_TRUE(TraceAt(w.host->Frame(), kNewestX, kUbe1Top, 3));
  Type(w, Key::kLetterI);
  ASSERT_EQ(w.form->Model().CircuitState, StateTiming) << "the trigger was not taken";
  EXPECT_TRUE(TraceAt(w.host->Frame(), kNewestX, kUbe1Top, 30)) << "Ube1 does not show the trigger";
  EXPECT_FALSE(w.form->UpDown1->Visible());
  EXPECT_FALSE(w.form->UpDown2->Visible());

  // Neither keys nor clicks on the arrows change R3 or C now.
  const Bitmap triggered = w.host->Frame();
  TurnBothSpinners(w);
  ClickArrow(w, *w.form->UpDown1, UpDownButton::btPrev);
  ClickArrow(w, *w.form->UpDown2, UpDownButton::btNext);
  EXPECT_EQ(w.form->UpDown1->Position(), 300);
  EXPECT_EQ(w.form->UpDown2->Position(), 50);
  EXPECT_EQ(w.form->Label4->Caption(), "300");
  EXPECT_EQ(w.form->Label6->Caption(), "50");
  EXPECT_EQ(w.form->Label11->Caption(), "10,4 s");
  EXPECT_EQ(w.host->Frame(), triggered);

  // The first step shows the pulse (T2 lit) and the arrows stay locked.
  Type(w, Key::kLetterK);
  EXPECT_TRUE(w.form->indicators.right.tint->Visible());
  Type(w, Key::kDown);
  EXPECT_EQ(w.form->UpDown1->Position(), 300);
  EXPECT_EQ(w.form->Label11->Caption(), "10,4 s");
}

// A trigger refused while paused (the capacitor still charging) changes nothing at all.
TEST(PausedWindow, ARefusedTriggerChangesNothing) {
  HeadlessForm w;
  Type(w, Key::kLetterS);
  w.Ticks(2);
  Type(w, Key::kLetterP);
  const Bitmap before = w.host->Frame();
  Type(w, Key::kLetterI);
  EXPECT_EQ(w.form->Model().CircuitState, StatePowerUp);
  EXPECT_EQ(w.host->Frame(), before);
}

// Paused, triggered and stepped through the whole pulse with the spinner keys pressed before
// every step: the pulse is that of a run that nobody touched, tick for tick.
TEST(PausedWindow, SpinnerKeysBetweenStepsLeaveThePulseAlone) {
  HeadlessForm stepped;
  HeadlessForm untouched;
  PausedAtRest(stepped);
  Type(stepped, Key::kLetterI);
  Type(untouched, Key::kLetterS);
  untouched.Ticks(20);
  Type(untouched, Key::kLetterI);
  int step = 0;
  while (stepped.form->Model().CircuitState == StateTiming && step < 200) {
    TurnBothSpinners(stepped);
    Type(stepped, Key::kDown);
    Type(stepped, Key::kLeft);
    Type(stepped, Key::kLetterK);
    untouched.Ticks(1);
    ++step;
    SCOPED_TRACE("step " + std::to_string(step));
    ASSERT_TRUE(SameTraces(stepped.form->Model(), untouched.form->Model()));
    ASSERT_EQ(stepped.form->Model().CircuitState, untouched.form->Model().CircuitState);
    EXPECT_EQ(Oscillograms(stepped.host->Frame()), Oscillograms(untouched.host->Frame()));
  }
  EXPECT_EQ(step, 65) << "the pulse of 300 kOhm and 50 uF ends in its 65th tick";
  EXPECT_EQ(stepped.form->Label11->Caption(), "10,4 s");
}

// Whether the R3 arrow works right after the window was brought to a paused moment: the
// arrows follow the circuit at once, not one tick later.
struct ArrowCase {
  const char* name;
  std::function<void(HeadlessForm&)> to_the_moment;
  bool r3_changes;
};

TEST(PausedWindow, TheArrowsFollowTheCircuitAtOnce) {
  const ArrowCase cases[] = {
      {"paused at rest", PausedAtRest, true},
      {"paused while powering up",
       [](HeadlessForm& w) {
         Type(w, Key::kLetterS);
         w.Ticks(3);
         Type(w, Key::kLetterP);
       },
       false},
      // Running, the arrows stay a tick after a trigger; pausing there locks them.
      {"paused one tick into a pulse",
       [](HeadlessForm& w) {
         Type(w, Key::kLetterS);
         w.Ticks(20);
         Type(w, Key::kLetterI);
         w.Ticks(1);
         ASSERT_TRUE(w.form->UpDown1->Visible()) << "the running window's lag is gone";
         Type(w, Key::kLetterP);
       },
       false},
      // After the pulse the bar fills again; the step that fills it frees the arrows.
      {"stepped until the bar is full again",
       [](HeadlessForm& w) {
         PausedAtRest(w);
         Type(w, Key::kLetterI);
         for (int step = 0; step < 200; ++step) {
           Type(w, Key::kLetterK);
           if (w.form->Model().CircuitState == StateRecovery && FullyCharged(w.form->Model())) {
             return;
           }
         }
         FAIL() << "the bar never filled again";
       },
       true},
  };
  for (const ArrowCase& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessForm w;
    c.to_the_moment(w);
    ASSERT_TRUE(w.form->Paused());
    Type(w, Key::kUp);
    EXPECT_EQ(w.form->UpDown1->Position(), c.r3_changes ? 400 : 300);
    EXPECT_EQ(w.form->Label4->Caption(), c.r3_changes ? "400" : "300");
  }
}

}  // namespace
}  // namespace monostabil::testing
