// Thirty students at one window: long random sequences of presses, releases, drags, double
// clicks, keys and time, idle or stalled, on the real window in the headless host. After
// every event the window's rules are checked; a sequence that breaks one is cut down to a
// short list of events that still breaks it, and that list is printed with its seed.
//
// MONOSTABIL_RANDOM_SEED and MONOSTABIL_RANDOM_SEQUENCES choose other seeds and more (or
// fewer) sequences, for a longer hunt or to replay one seed.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>

#include "sequence_run.h"
#include "shrink.h"
#include "window_watch.h"

namespace monostabil::testing {
namespace {

constexpr int kShards = 4;
constexpr uint64_t kDefaultSeed = 20240601;
constexpr int kDefaultSequences = 24;
constexpr int kEventsPerSequence = 4200;

constexpr int kShrinkTries = 1500;
constexpr auto kShrinkTime = std::chrono::seconds(180);

// The retained frame is compared with a fresh composition after every kFrameEvery-th event.
// Composing and ticking cost many times more in the unoptimised sanitizer build, which
// therefore composes afresh less often and lets fewer long runs of ticks pass.
#if defined(MONOSTABIL_SANITIZED)
constexpr TimeMix kTimeMix = TimeMix::kLight;
constexpr int kFrameEvery = 100;
#else
constexpr TimeMix kTimeMix = TimeMix::kFull;
constexpr int kFrameEvery = 50;
#endif

uint64_t EnvNumber(const char* name, uint64_t fallback) {
  const char* text = std::getenv(name);
  return text != nullptr && *text != '\0' ? std::strtoull(text, nullptr, 10) : fallback;
}

std::string EventList(const std::vector<WindowEvent>& events) {
  std::ostringstream out;
  for (size_t i = 0; i < events.size(); ++i) {
    out << "  " << i << ": " << Describe(events[i]) << '\n';
  }
  return out.str();
}

void Add(Coverage& total, const Coverage& c) {
  total.ticks += c.ticks;
  total.starts += c.starts;
  total.stops += c.stops;
  total.triggers += c.triggers;
  total.pulses_ended += c.pulses_ended;
  total.spinner_steps += c.spinner_steps;
  total.spinner_limits += c.spinner_limits;
  total.stall_ticks += c.stall_ticks;
  total.steps += c.steps;
}

// Runs one seeded sequence; on a fault, reports the seed and the shortest list found.
void RunSequence(uint64_t seed, int* events_run, Coverage* reached) {
  const std::vector<WindowEvent> events = RandomEvents(seed, kEventsPerSequence, kTimeMix);
  *events_run += static_cast<int>(events.size());
  std::printf("seed %llu: %zu events\n", static_cast<unsigned long long>(seed), events.size());
  const SequenceOutcome outcome = ReplayInChild(events, kFrameEvery, false);
  Add(*reached, outcome.reached);
  if (outcome.kind == SequenceOutcome::Kind::kHeld) {
    return;
  }
  std::vector<WindowEvent> failing = events;
  if (outcome.kind == SequenceOutcome::Kind::kBroken) {
    failing.resize(outcome.index + 1);
  }
  // Shrinking compares the frame after every event, so a cut never hides a stale pixel. Past
  // its time budget it keeps what it has.
  const auto deadline = std::chrono::steady_clock::now() + kShrinkTime;
  const std::function<bool(const std::vector<WindowEvent>&)> still_fails =
      [&](const std::vector<WindowEvent>& candidate) {
        return std::chrono::steady_clock::now() < deadline &&
               SameFault(ReplayInChild(candidate, 1, true), outcome);
      };
  const bool repeatable = still_fails(failing);
  const std::vector<WindowEvent> shortest =
      repeatable ? ShrinkSequence(failing, still_fails, kShrinkTries) : failing;
  // Once more with the child's reports shown, for the shortest list.
  const SequenceOutcome last = ReplayInChild(shortest, 1, false);
  const std::string where = outcome.kind == SequenceOutcome::Kind::kBroken
                                ? " after event " + std::to_string(outcome.index)
                                : "";
  ADD_FAILURE() << "seed " << seed << ": " << outcome.rule << where << ": " << outcome.detail
                << "\n"
                << (repeatable ? "" : "(the cut list did not fail again: not repeatable)\n")
                << "shortest event list (" << shortest.size() << " events, from a fresh window; "
                << "it ends with " << last.rule << ": " << last.detail << "):\n"
                << EventList(shortest) << "replay: MONOSTABIL_RANDOM_SEED=" << seed
                << " MONOSTABIL_RANDOM_SEQUENCES=1 reliability_tests "
                   "--gtest_filter='Shards/RandomWindowTest.*/0'";
}

class RandomWindowTest : public ::testing::TestWithParam<int> {};

TEST_P(RandomWindowTest, EveryEventKeepsTheWindowsRules) {
  const uint64_t base = EnvNumber("MONOSTABIL_RANDOM_SEED", kDefaultSeed);
  const int sequences =
      static_cast<int>(EnvNumber("MONOSTABIL_RANDOM_SEQUENCES", kDefaultSequences));
  const auto started = std::chrono::steady_clock::now();
  int events_run = 0;
  Coverage reached;
  for (int k = GetParam(); k < sequences; k += kShards) {
    RunSequence(base + static_cast<uint64_t>(k), &events_run, &reached);
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf(
      "shard %d: %d events in %.1f s; %lld ticks, %lld STARTs, %lld STOPs, %lld triggers taken, "
      "%lld pulses ended, %lld spinner steps (%lld onto a limit), %lld ticks after a stall, "
      "%lld steps while paused\n",
      GetParam(), events_run, seconds, reached.ticks, reached.starts, reached.stops,
      reached.triggers, reached.pulses_ended, reached.spinner_steps, reached.spinner_limits,
      reached.stall_ticks, reached.steps);
  RecordProperty("events", events_run);
  // A whole shard of sequences must have reached what it is meant to shake: pulses that ran
  // to their end, triggers taken, spinners pushed onto their limits, ticks brought by stalls,
  // steps while paused.
  if (events_run >= kEventsPerSequence * (kDefaultSequences / kShards)) {
    EXPECT_GE(reached.starts, 50);
    EXPECT_GE(reached.triggers, 50);
    EXPECT_GE(reached.pulses_ended, 10);
    EXPECT_GE(reached.spinner_limits, 100);
    EXPECT_GE(reached.stall_ticks, 50);
    EXPECT_GE(reached.steps, 20);
  }
}

INSTANTIATE_TEST_SUITE_P(Shards, RandomWindowTest, ::testing::Range(0, kShards));

// The shrinking that the reports rely on: it finds the few items that make a sequence fail.
TEST(ShrinkSequenceTest, CutsAFailingSequenceDownToTheItemsThatMatter) {
  struct Case {
    const char* what;
    std::vector<int> items;
    std::function<bool(const std::vector<int>&)> fails;
    std::vector<int> shortest;
  };
  std::vector<int> thousand(1000);
  for (int i = 0; i < 1000; ++i) {
    thousand[i] = i;
  }
  auto in_order = [](std::vector<int> wanted) {
    return [wanted](const std::vector<int>& items) {
      size_t next = 0;
      for (int item : items) {
        if (next < wanted.size() && item == wanted[next]) {
          ++next;
        }
      }
      return next == wanted.size();
    };
  };
  const Case cases[] = {
      {"three items in order among a thousand", thousand, in_order({17, 500, 900}), {17, 500, 900}},
      {"an item that must come before a repeat of another",
       {2, 5, 3, 8, 2, 9},
       in_order({3, 2}),
       {3, 2}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ShrinkSequence<int>(c.items, c.fails, kShrinkTries), c.shortest) << c.what;
  }
}

// Each rule of the watch catches the fault it is named after: the window is put in a state,
// damaged behind the handlers' back, and the watch must name the rule.
TEST(WindowWatchTest, EachRuleCatchesItsFault) {
  enum class Before { kStopped, kStartedOneTick, kStartedTwoTicks, kSettled };
  struct Case {
    const char* rule;
    Before before;
    std::function<void(HeadlessForm&)> damage;
    WindowEvent event;
  };
  const WindowEvent idle{EventKind::kAdvance};
  const WindowEvent stray_press{EventKind::kPress, 300, 400};
  auto model = [](HeadlessForm& w) -> CircuitModel& {
    return const_cast<CircuitModel&>(w.form->Model());
  };
  const Case cases[] = {
      {"stopped-look", Before::kStopped,
       [](HeadlessForm& w) { w.form->indicators.left.tint->SetVisible(true); }, idle},
      {"one-needle", Before::kStopped,
       [](HeadlessForm& w) { w.form->indicators.left.at_mid->SetVisible(true); }, idle},
      {"charge-bar", Before::kSettled,
       [](HeadlessForm& w) { w.form->indicators.Image59->SetTop(100); }, idle},
      {"labels", Before::kStopped, [](HeadlessForm& w) { w.form->Label4->SetCaption("400"); },
       idle},
      {"spinner-lock", Before::kStopped,
       [](HeadlessForm& w) { w.form->UpDown2->SetVisible(false); }, idle},
      {"panel2-look", Before::kStopped, [](HeadlessForm& w) { w.form->Panel2->SetCaption("STOP"); },
       idle},
      {"model-without-tick", Before::kSettled, [](HeadlessForm& w) { w.form->cas(); }, idle},
      {"trace-area", Before::kSettled, [&](HeadlessForm& w) { model(w).TraceUC[100].Y = 48; },
       idle},
      {"twin-strips", Before::kSettled,
       [](HeadlessForm& w) { w.form->overlays.Image16->SetVisible(true); }, idle},
      {"hidden-spinner", Before::kStartedOneTick,
       [](HeadlessForm& w) { w.form->UpDown1->SetPosition(100); }, idle},
      {"retained-frame", Before::kStopped,
       [](HeadlessForm& w) {
         const_cast<Bitmap&>(w.form->Frame()).Set(300, 100, Rgb{1, 2, 3});
       },
       idle},
      {"tick-count", Before::kSettled, [](HeadlessForm& w) { w.form->Timer1->SetInterval(100); },
       WindowEvent{EventKind::kAdvance, 0, 0, Key::kOther, 400}},
      {"timer-due", Before::kSettled, [](HeadlessForm& w) { w.form->Timer1->SetInterval(1000); },
       idle},
      {"stopped-model", Before::kStopped,
       [&](HeadlessForm& w) { model(w).CircuitState = StateTiming; }, idle},
      {"trigger-when-full", Before::kStartedTwoTicks,
       [&](HeadlessForm& w) {
         model(w).CircuitState = StateTiming;
         model(w).TraceUbe1[kNewest].Y = 30;
       },
       stray_press},
      {"input-model", Before::kSettled, [&](HeadlessForm& w) { model(w).TickCount += 1; },
       stray_press},
      {"tick-while-stopped", Before::kStopped, [](HeadlessForm& w) { w.form->Timer1->OnTimer(); },
       idle},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    HeadlessForm w;
    WindowWatch watch(w);
    std::vector<WindowEvent> run_up;
    const Rect panel2 = w.form->Panel2->WindowRect();
    const WindowEvent start_press{EventKind::kPress, panel2.left + 5, panel2.top + 5};
    const WindowEvent start_release{EventKind::kRelease, panel2.left + 5, panel2.top + 5};
    const int ticks = c.before == Before::kStartedOneTick    ? 1
                      : c.before == Before::kStartedTwoTicks ? 2
                                                             : 8;
    if (c.before != Before::kStopped) {
      run_up = {start_press, start_release,
                WindowEvent{EventKind::kAdvance, 0, 0, Key::kOther, 200 * ticks}};
    }
    for (const WindowEvent& e : run_up) {
      watch.BeforeEvent();
      Apply(w, e);
      const auto v = watch.AfterEvent(e, true);
      ASSERT_FALSE(v) << "the undamaged window broke " << v->rule << ": " << v->detail;
    }
    watch.BeforeEvent();
    c.damage(w);
    Apply(w, c.event);
    const auto v = watch.AfterEvent(c.event, true);
    ASSERT_TRUE(v) << "no rule broke";
    EXPECT_EQ(v->rule, c.rule) << v->detail;
  }
}

}  // namespace
}  // namespace monostabil::testing
