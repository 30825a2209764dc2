// The timer on the virtual clock: one interval to the first event, no events made up after
// a stall, switching it off or on from its own handler, and handlers that make or destroy
// other timers.
#include "toolkit/timer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "toolkit_bench.h"

namespace monostabil::testing {
namespace {

struct TimerBench {
  TimerBench() {
    timer.SetInterval(200);
    timer.OnTimer = [this] {
      ++ticks;
      if (on_tick) {
        on_tick();
      }
    };
  }
  ToolkitBench bench;
  TTimer timer{bench.form};
  int ticks = 0;
  std::function<void()> on_tick;
};

TEST(Timer, FirstTickComesOneIntervalAfterEnabling) {
  TimerBench t;
  t.bench.host.Advance(70);  // enabling at an odd time: the interval counts from here
  t.timer.SetEnabled(true);
  t.bench.host.Advance(199);
  EXPECT_EQ(t.ticks, 0);
  t.bench.host.Advance(1);
  EXPECT_EQ(t.ticks, 1);
}

// The same while the loop is busy: the form itself must not take 199 ms for 200.
TEST(Timer, FirstTickAfterAStallOfOneIntervalNotBefore) {
  TimerBench t;
  t.timer.SetEnabled(true);
  t.bench.host.Stall(199);
  EXPECT_EQ(t.ticks, 0);
  t.bench.host.Stall(1);
  EXPECT_EQ(t.ticks, 1);
}

TEST(Timer, EveryIntervalWhileIdle) {
  TimerBench t;
  t.timer.SetEnabled(true);
  t.bench.host.Advance(1000);
  EXPECT_EQ(t.ticks, 5);
  t.bench.host.Advance(199);
  EXPECT_EQ(t.ticks, 5);
}

TEST(Timer, StallGivesOneTickAndTheIntervalRestartsAfterIt) {
  TimerBench t;
  t.timer.SetEnabled(true);
  t.bench.host.Stall(1000);
  EXPECT_EQ(t.ticks, 1);
  t.bench.host.Advance(199);
  EXPECT_EQ(t.ticks, 1);
  t.bench.host.Advance(1);
  EXPECT_EQ(t.ticks, 2);
}

// Each event handled up to 199 ms late: the next still falls due an interval after the one
// before was due, so a minute holds exactly 300 events and the rhythm does not drift.
TEST(Timer, LateEventsKeepTheRhythm) {
  TimerBench t;
  t.timer.SetEnabled(true);
  for (int k = 1; k <= 300; ++k) {
    const int64_t due = *t.bench.form.NextTimerDue();
    EXPECT_EQ(due, 200 * k);
    t.bench.host.Advance(due - 1 - t.bench.host.Now());
    t.bench.host.Stall(1 + (k * 37) % 199);  // fires once, 0 to 198 ms late
    ASSERT_EQ(t.ticks, k);
  }
  EXPECT_EQ(*t.bench.form.NextTimerDue(), 60200);
}

TEST(Timer, DisabledByItsHandlerTicksNoMore) {
  TimerBench t;
  t.on_tick = [&t] { t.timer.SetEnabled(false); };
  t.timer.SetEnabled(true);
  t.bench.host.Advance(1000);
  EXPECT_EQ(t.ticks, 1);
  EXPECT_FALSE(t.bench.form.NextTimerDue().has_value());
}

TEST(Timer, ReenablingRestartsTheInterval) {
  TimerBench t;
  t.timer.SetEnabled(true);
  t.bench.host.Advance(150);
  t.timer.SetEnabled(false);
  t.bench.host.Advance(100);  // past the old due time at 200
  EXPECT_EQ(t.ticks, 0);
  t.timer.SetEnabled(true);  // at 250
  t.bench.host.Advance(199);
  EXPECT_EQ(t.ticks, 0);
  t.bench.host.Advance(1);
  EXPECT_EQ(t.ticks, 1);
}

TEST(Timer, SwitchedOffAndOnInItsHandlerStartsAFreshInterval) {
  TimerBench t;
  t.on_tick = [&t] {
    t.timer.SetEnabled(false);
    t.timer.SetEnabled(true);
  };
  t.timer.SetEnabled(true);
  t.bench.host.Advance(1000);
  EXPECT_EQ(t.ticks, 5);
}

// Time that passes with the timers held back (the clock moves, nothing fires), as while the
// browser page is out of sight: after RestartTimers the next event is one whole interval
// away, not due at once; a timer that is off stays off.
TEST(Timer, RestartAfterHeldBackTimeGivesOneWholeInterval) {
  TimerBench t;
  TTimer idle{t.bench.form};
  idle.SetInterval(50);
  t.timer.SetEnabled(true);
  t.bench.host.Advance(350);  // ticks at 200, next due at 400
  t.bench.clock.Set(5000);
  t.bench.form.RestartTimers();
  EXPECT_EQ(t.bench.form.NextTimerDue(), 5200);
  EXPECT_FALSE(idle.Enabled());
  t.bench.host.Advance(199);
  EXPECT_EQ(t.ticks, 1);
  t.bench.host.Advance(1);
  EXPECT_EQ(t.ticks, 2);
}

// Three timers due at the same moment; a handler may destroy or make timers. Whatever the
// handlers do, every timer that is due and still there fires once, a destroyed one is never
// touched (the sanitizer build sees a touch), and one made during the round waits for its
// own interval.
struct TimerRound {
  TimerRound() {
    for (int i = 0; i < 3; ++i) {
      timers.push_back(std::make_unique<TTimer>(bench.form));
      timers[i]->SetInterval(200);
      timers[i]->SetEnabled(true);
      timers[i]->OnTimer = [this, i] {
        fired.push_back(i);
        if (on_fire[i]) {
          on_fire[i]();
        }
      };
    }
  }
  ToolkitBench bench;
  std::vector<std::unique_ptr<TTimer>> timers;
  std::function<void()> on_fire[3];
  std::vector<int> fired;
};

TEST(Timer, AHandlerThatDestroysAnEarlierTimerLeavesTheRestFiring) {
  TimerRound round;
  round.on_fire[1] = [&round] { round.timers[0].reset(); };
  round.bench.host.Stall(200);  // one round of due timers
  EXPECT_EQ(round.fired, (std::vector<int>{0, 1, 2}));
  round.bench.host.Stall(200);
  EXPECT_EQ(round.fired, (std::vector<int>{0, 1, 2, 1, 2}));
}

TEST(Timer, AHandlerThatDestroysALaterTimerOrMakesOneFiresNeither) {
  TimerRound round;
  std::unique_ptr<TTimer> made;
  int made_ticks = 0;
  round.on_fire[0] = [&] {
    round.timers[1].reset();
    // A slow handler: the clock has gone past the round's time when the new timer starts.
    round.bench.clock.Set(round.bench.clock.NowMs() + 150);
    made = std::make_unique<TTimer>(round.bench.form);
    made->SetInterval(1);
    made->SetEnabled(true);
    made->OnTimer = [&made_ticks] { ++made_ticks; };
  };
  round.bench.host.Stall(200);
  EXPECT_EQ(round.fired, (std::vector<int>{0, 2}));
  EXPECT_EQ(made_ticks, 0);
  round.bench.host.Stall(1);
  EXPECT_EQ(made_ticks, 1);
}

}  // namespace
}  // namespace monostabil::testing
