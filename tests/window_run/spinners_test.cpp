// The R3 and C spinners, the pulse-length label and the trigger button on the real window:
// the limits, every pulse-length text, the lock that hides the spinners while the capacitor
// is not full, and the second trigger that a long time constant lets in.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "run_window.h"
#include "window/pulse_length.h"

namespace monostabil::testing {
namespace {

// The pulse length tau * ln 2 for every pair of positions: rows R3 100..500 kOhm, columns
// C 10..100 uF.
const std::array<std::array<const char*, 10>, 5> kPulseTexts = {{
    {"0,7 s", "1,4 s", "2,1 s", "2,8 s", "3,5 s", "4,2 s", "4,9 s", "5,5 s", "6,2 s", "6,9 s"},
    {"1,4 s", "2,8 s", "4,2 s", "5,5 s", "6,9 s", "8,3 s", "9,7 s", "11,1 s", "12,5 s", "13,9 s"},
    {"2,1 s", "4,2 s", "6,2 s", "8,3 s", "10,4 s", "12,5 s", "14,6 s", "16,6 s", "18,7 s",
     "20,8 s"},
    {"2,8 s", "5,5 s", "8,3 s", "11,1 s", "13,9 s", "16,6 s", "19,4 s", "22,2 s", "25,0 s",
     "27,7 s"},
    {"3,5 s", "6,9 s", "10,4 s", "13,9 s", "17,3 s", "20,8 s", "24,3 s", "27,7 s", "31,2 s",
     "34,7 s"},
}};

// R3 100..500 picks row 0..4 and C 10..100 picks column 0..9, so only multiples of 100 and 10 in
// those ranges are meant; 300 kOhm and 50 uF give row 2, column 4, "10,4 s".
const char* ExpectedText(int r3, int c) {
  return kPulseTexts[r3 / 100 - 1][c / 10 - 1];
}

// Each test gets a fresh window in its default state (R3 300, C 50); Label4, Label6 and Label11
// carry the R3, C and pulse-length texts the tests read.
class SpinnersTest : public ::testing::Test {
 protected:
  const Bitmap& Frame() { return w.host->Frame(); }
  TUpDown& R3() { return *w.form->UpDown1; }
  TUpDown& C() { return *w.form->UpDown2; }
  std::string R3Text() { return w.form->Label4->Caption(); }
  std::string CText() { return w.form->Label6->Caption(); }
  std::string PulseText() { return w.form->Label11->Caption(); }
  void Click(TUpDown& spinner, UpDownButton arrow, int times = 1) {
    ClickArrowTimes(w, spinner, arrow, times);
  }

  HeadlessForm w;
};

// Checks the text function directly for all 50 pairs, without going through the window.
TEST(PulseLengthTextTest, EveryPairOfPositionsGivesItsText) {
  for (int16_t r3 = 100; r3 <= 500; r3 += 100) {
    for (int16_t c = 10; c <= 100; c += 10) {
      EXPECT_EQ(PulseLengthText(r3, c), ExpectedText(r3, c)) << r3 << " kOhm, " << c << " uF";
    }
  }
  // 400 kOhm times 90 uF is 36 s, times ln 2 about 24.95 s, so 250 tenths, which the table shows
  // as "25,0 s".
  EXPECT_EQ(PulseLengthTenths(400, 90), 250);
}

TEST_F(SpinnersTest, ClickingThroughEveryPairShowsItsPulseLength) {
  EXPECT_EQ(PulseText(), "10,4 s");
  // From the defaults, two lower-arrow clicks take R3 from 300 to 100 and four take C from 50 to
  // 10.
  Click(R3(), UpDownButton::btPrev, 2);
  Click(C(), UpDownButton::btPrev, 4);
  ASSERT_EQ(R3().Position(), 100);
  ASSERT_EQ(C().Position(), 10);
  // Along each row of R3 and back along the next, so every click changes one spinner.
  for (int r3 = 100; r3 <= 500; r3 += 100) {
    if (r3 > 100) {
      const std::string c_text = CText();
      Click(R3(), UpDownButton::btNext);
      EXPECT_EQ(CText(), c_text) << "changing R3 rewrote the C label";
    }
    // Rows 100, 300 and 500 walk C up from 10 to 100, and rows 200 and 400 walk it back down, so
    // each new row starts where C already is and needs only an R3 click.
    const bool upward = (r3 / 100) % 2 == 1;
    for (int step = 0; step < 10; ++step) {
      if (step > 0) {
        const std::string r3_text = R3Text();
        Click(C(), upward ? UpDownButton::btNext : UpDownButton::btPrev);
        EXPECT_EQ(R3Text(), r3_text) << "changing C rewrote the R3 label";
      }
      // For example row 200, step 3: going down, C is 100 - 30 = 70.
      const int c = upward ? 10 + 10 * step : 100 - 10 * step;
      ASSERT_EQ(C().Position(), c);
      EXPECT_EQ(R3Text(), std::to_string(r3));
      EXPECT_EQ(CText(), std::to_string(c));
      EXPECT_EQ(PulseText(), ExpectedText(r3, c)) << r3 << " kOhm, " << c << " uF";
    }
  }
}

struct LimitCase {
  const char* name;
  // Picks UpDown1 or UpDown2 of the form; it is dereferenced on the fixture's window below.
  TUpDown* TForm1::*spinner;
  UpDownButton arrow;
  int clicks_to_limit;
  int16_t limit;
};

TEST_F(SpinnersTest, AnArrowAtItsLimitChangesNothing) {
  // All cases share one fixture window, so each click count starts where the case before left the
  // spinner: R3 goes 300 up 2 to 500, then down 4 to 100; C goes 50 up 5 to 100, then down 9 to
  // 10.
  const std::vector<LimitCase> cases = {
      {"R3 upper arrow at 500", &TForm1::UpDown1, UpDownButton::btNext, 2, 500},
      {"R3 lower arrow at 100", &TForm1::UpDown1, UpDownButton::btPrev, 4, 100},
      {"C upper arrow at 100", &TForm1::UpDown2, UpDownButton::btNext, 5, 100},
      {"C lower arrow at 10", &TForm1::UpDown2, UpDownButton::btPrev, 9, 10},
  };
  for (const LimitCase& c : cases) {
    SCOPED_TRACE(c.name);
    TUpDown& spinner = *(w.form.get()->*c.spinner);
    Click(spinner, c.arrow, c.clicks_to_limit);
    ASSERT_EQ(spinner.Position(), c.limit);
    // Texts and frame are taken at the limit, so the extra click must leave all of them, and the
    // whole window, as they were.
    const std::string texts[] = {R3Text(), CText(), PulseText()};
    const Bitmap before = Frame();
    Click(spinner, c.arrow);
    EXPECT_EQ(spinner.Position(), c.limit);
    EXPECT_EQ(R3Text(), texts[0]);
    EXPECT_EQ(CText(), texts[1]);
    EXPECT_EQ(PulseText(), texts[2]);
    EXPECT_TRUE(Frame() == before) << "the window changed";
  }
}

TEST_F(SpinnersTest, AClickBetweenStartAndTheFirstTickIsTaken) {
  w.ClickStartStop();
  // A click after START but before the first tick still counts: 300 kOhm times 60 uF is 18 s,
  // times ln 2 about 12.47 s, shown as "12,5 s"; after the tick the spinners hide and the text
  // stays.
  Click(C(), UpDownButton::btNext);
  EXPECT_EQ(C().Position(), 60);
  EXPECT_EQ(CText(), "60");
  EXPECT_EQ(PulseText(), "12,5 s");
  w.Ticks(1);
  EXPECT_FALSE(R3().Visible());
  EXPECT_FALSE(C().Visible());
  EXPECT_EQ(PulseText(), "12,5 s");
}

TEST_F(SpinnersTest, HiddenSpinnersDoNotReactAtTheirPlace) {
  // Inclusive corners (89, 110) and (107, 177); every pixel inside must match the hidden look
  // while an arrow is pressed.
  const Rect backdrop = Rect::FromInclusive(89, 110, 107, 177);
  w.ClickStartStop();
  w.Ticks(1);
  ASSERT_FALSE(R3().Visible());
  const Bitmap hidden_look = Frame();
  for (TUpDown* spinner : {&R3(), &C()}) {
    for (UpDownButton arrow : {UpDownButton::btNext, UpDownButton::btPrev}) {
      const Rect r = spinner->WindowRect();
      const int x = r.left + r.width / 2;
      const int y = arrow == UpDownButton::btNext ? r.top + 5 : r.Bottom() - 6;
      SCOPED_TRACE(::testing::Message() << spinner->Name() << " at (" << x << ", " << y << ")");
      w.host->Press(x, y);
      if (spinner == &R3() && arrow == UpDownButton::btNext) {
        // Held past the delay after which a visible spinner repeats its step; the spinners
        // stay hidden through these power-up ticks.
        w.host->Advance(500);
      }
      for (int py = backdrop.top; py < backdrop.Bottom(); ++py) {
        for (int px = backdrop.left; px < backdrop.Right(); ++px) {
          ASSERT_TRUE(Frame().At(px, py) == hidden_look.At(px, py))
              << "pressed look at (" << px << ", " << py << ")";
        }
      }
      w.host->Release(x, y);
    }
  }
  ASSERT_FALSE(R3().Visible());
  EXPECT_EQ(R3().Position(), 300);
  EXPECT_EQ(C().Position(), 50);
  EXPECT_EQ(R3Text(), "300");
  EXPECT_EQ(CText(), "50");
  EXPECT_EQ(PulseText(), "10,4 s");

  // Once back, the same click at the same place does step the spinner.
  w.Ticks(6);
  ASSERT_TRUE(R3().Visible());
  Click(R3(), UpDownButton::btNext);
  EXPECT_EQ(R3().Position(), 400);
  EXPECT_EQ(R3Text(), "400");
}

struct SecondTriggerCase {
  int16_t r3;
  int16_t c;
  // Whether a press of the trigger after timing tick 1, 2 and 3 is taken.
  std::array<bool, 3> taken_after_tick;
};

// Each case sets R3 and C by arrow clicks from 300 and 50, settles, triggers, runs 1 to 3 timing
// ticks and presses the trigger again; the greater R3 times C, the more of those ticks still take
// a second press.
TEST(SecondTriggerOnScreenTest, TakenOnlyWhileTheFirstTimingSamplesLeaveTheBarFull) {
  const std::vector<SecondTriggerCase> cases = {
      {300, 50, {false, false, false}},   // R3 * C = 15000
      {200, 100, {false, false, false}},  // 20000
      {300, 80, {true, false, false}},    // 24000
      {400, 60, {true, false, false}},    // 24000
      {500, 100, {true, true, false}},    // 50000
  };
  for (const SecondTriggerCase& c : cases) {
    for (int tick = 1; tick <= 3; ++tick) {
      SCOPED_TRACE(::testing::Message()
                   << c.r3 << " kOhm x " << c.c << " uF, after timing tick " << tick);
      HeadlessForm w;
      ClickArrowTimes(w, *w.form->UpDown1, c.r3 > 300 ? UpDownButton::btNext : UpDownButton::btPrev,
                      std::abs(c.r3 - 300) / 100);
      ClickArrowTimes(w, *w.form->UpDown2, c.c > 50 ? UpDownButton::btNext : UpDownButton::btPrev,
                      std::abs(c.c - 50) / 10);
      ASSERT_EQ(w.form->UpDown1->Position(), c.r3);
      ASSERT_EQ(w.form->UpDown2->Position(), c.c);
      StartAndSettle(w);
      w.ClickTrigger();
      w.Ticks(tick);
      const CircuitModel& model = w.form->Model();
      const int32_t ube1 = model.TraceUbe1[kNewest].Y;
      // The newest Ube1 sample must not already be 30, so a 30 after the second press can only
      // come from that press.
      ASSERT_NE(ube1, 30);

      w.ClickTrigger();
      const bool taken = c.taken_after_tick[tick - 1];
      EXPECT_EQ(model.TraceUbe1[kNewest].Y, taken ? 30 : ube1);
      EXPECT_EQ(model.CircuitState, StateTiming);
      // Either way the timing goes on: TickCount still equals the ticks run since the first
      // trigger.
      EXPECT_EQ(model.TickCount, tick) << "the second trigger restarted the timing";

      // A taken trigger's 30 shows after the next tick, one point left of the right end.
      w.Ticks(1);
      const Bitmap& frame = w.host->Frame();
      // After one more tick the taken 30 has moved one point left, which is two columns, to
      // kNewestX - 2.
      if (taken) {
        EXPECT_TRUE(TraceAt(frame, kNewestX - 2, kUbe1Top, 30));
      } else {
        EXPECT_TRUE(PixelIsNot(frame, kNewestX - 2, kUbe1Top + 30, kTraceBlue));
      }
      EXPECT_TRUE(TraceAt(frame, kNewestX, kUbe1Top, model.TraceUbe1[kNewest].Y));
    }
  }
}

}  // namespace
}  // namespace monostabil::testing
