// The operations outside the tick: creation fill, START, STOP and the trigger button, and what
// each of them leaves alone.
#include <gtest/gtest.h>

#include <vector>

#include "model/circuit_model.h"
#include "model_run.h"

namespace monostabil::test {
namespace {

struct TraceFill {
  const char* name = "";
  Trace CircuitModel::*trace = nullptr;
  int32_t rest_row = 0;
};

// The rest row of every trace, where it lies before the first START and after STOP.
const std::vector<TraceFill> kTraceFills = {
    {"Ug", &CircuitModel::TraceUg, 1},      {"Ube1", &CircuitModel::TraceUbe1, 5},
    {"Uce1", &CircuitModel::TraceUce1, 40}, {"UC", &CircuitModel::TraceUC, 40},
    {"Uce2", &CircuitModel::TraceUce2, 40},
};

void ExpectFlatTraces(const CircuitModel& model) {
  for (const TraceFill& fill : kTraceFills) {
    const Trace& trace = model.*fill.trace;
    for (int i = 0; i < kTracePoints; ++i) {
      ASSERT_EQ(trace[i].X, 2 * (i + 1)) << fill.name << " point " << i;
      ASSERT_EQ(trace[i].Y, fill.rest_row) << fill.name << " point " << i;
    }
  }
}

void ExpectSameModel(const CircuitModel& actual, const CircuitModel& expected) {
  for (const TraceFill& fill : kTraceFills) {
    const Trace& a = actual.*fill.trace;
    const Trace& e = expected.*fill.trace;
    for (int i = 0; i < kTracePoints; ++i) {
      ASSERT_EQ(a[i].X, e[i].X) << fill.name << " point " << i;
      ASSERT_EQ(a[i].Y, e[i].Y) << fill.name << " point " << i;
    }
  }
  EXPECT_EQ(actual.CircuitState, expected.CircuitState);
  EXPECT_EQ(actual.TickCount, expected.TickCount);
  EXPECT_EQ(actual.DashPhase, expected.DashPhase);
  EXPECT_EQ(LevelsOf(actual), LevelsOf(expected));
}

TEST(InitTracesTest, GivesFlatTracesAndTheCreationCounters) {
  CircuitModel model;
  InitTraces(model);
  ExpectFlatTraces(model);
  EXPECT_EQ(model.CircuitState, StatePowerUp);
  EXPECT_EQ(model.TickCount, 0);
  EXPECT_EQ(model.DashPhase, 0);
  EXPECT_EQ(LevelsOf(model), Levels{});
}

TEST(StartRunTest, SeedsTheCollectorSamplesAndRestartsTheCounters) {
  // START from the middle of a timing run, so that a stray write to anything else shows.
  CircuitModel model = SettledModel(kInitialSpinners);
  Trigger(model);
  Steps(model, kInitialSpinners, 11);
  CircuitModel expected = model;
  expected.TraceUce1[kNewest].Y = 30;
  expected.TraceUce2[kNewest].Y = 28;
  expected.TickCount = 0;
  expected.DashPhase = 1;

  StartRun(model);
  ExpectSameModel(model, expected);
}

// STOP refills the traces and empties the bar in any state, and leaves TickCount and every
// other level as the last tick left them.
TEST(StopRunTest, RefillsTracesAndKeepsTickCountAndTheOtherLevels) {
  struct StopRow {
    const char* when = "";
    int ticks_after_trigger = 0;
  };
  const std::vector<StopRow> rows = {
      {"settled in power-up", 0}, {"timing", 20}, {"recovery", 66}, {"settled in recovery", 80}};
  for (const StopRow& row : rows) {
    SCOPED_TRACE(row.when);
    CircuitModel model = SettledModel(kInitialSpinners);
    if (row.ticks_after_trigger > 0) {
      Trigger(model);
      Steps(model, kInitialSpinners, row.ticks_after_trigger);
    }
    const CircuitModel before = model;

    StopRun(model);
    ExpectFlatTraces(model);
    EXPECT_EQ(model.CircuitState, StatePowerUp);
    EXPECT_EQ(model.DashPhase, 1);
    EXPECT_EQ(model.TickCount, before.TickCount);
    Levels expected = LevelsOf(before);
    expected.bar = 0;
    EXPECT_EQ(LevelsOf(model), expected);
  }
}

TEST(TriggerTest, RefusedWhileTheTimerIsStopped) {
  CircuitModel model;
  InitTraces(model);
  Trigger(model);
  EXPECT_EQ(model.CircuitState, StatePowerUp);
  EXPECT_EQ(model.TraceUbe1[kNewest].Y, 5);

  // STOP from the settled state, where a trigger was just accepted a moment earlier.
  CircuitModel stopped = SettledModel(kInitialSpinners);
  ASSERT_TRUE(FullyCharged(stopped));
  StopRun(stopped);
  Trigger(stopped);
  EXPECT_EQ(stopped.CircuitState, StatePowerUp);
  EXPECT_EQ(stopped.TraceUbe1[kNewest].Y, 5);

  // START again: the bar stays empty until the first tick charges it.
  StartRun(stopped);
  Trigger(stopped);
  EXPECT_EQ(stopped.CircuitState, StatePowerUp);
  EXPECT_EQ(stopped.TraceUbe1[kNewest].Y, 5);
}

TEST(TriggerTest, AcceptedInTheSettledStateWithoutTouchingTickCount) {
  CircuitModel model = SettledModel(kInitialSpinners);
  const CircuitModel before = model;
  Trigger(model);
  CircuitModel expected = before;
  expected.CircuitState = StateTiming;
  expected.TraceUbe1[kNewest].Y = 30;
  ExpectSameModel(model, expected);
}

// The capacitor current has no direction until a tick has run; STOP keeps the last one.
TEST(CapCurrentDirTest, ZeroUntilTheFirstTickThenKeptByStop) {
  CircuitModel model;
  InitTraces(model);
  StartRun(model);
  EXPECT_EQ(model.IndicatorLevels.CapCurrentDir, 0);
  Step(model, kInitialSpinners);
  EXPECT_EQ(model.IndicatorLevels.CapCurrentDir, -1);

  Steps(model, kInitialSpinners, 7);
  Trigger(model);
  Step(model, kInitialSpinners);
  ASSERT_EQ(model.IndicatorLevels.CapCurrentDir, +1);
  StopRun(model);
  StartRun(model);
  EXPECT_EQ(model.IndicatorLevels.CapCurrentDir, +1);
}

// The dashes march 1 to 8 and wrap, through every state and across a trigger.
TEST(DashPhaseTest, WrapsFromEightToOne) {
  CircuitModel model;
  InitTraces(model);
  StartRun(model);
  int32_t expected = 1;
  for (int tick = 1; tick <= 120; ++tick) {
    if (tick == 9) {
      Trigger(model);
    }
    Step(model, kInitialSpinners);
    expected = expected == 8 ? 1 : expected + 1;
    ASSERT_EQ(model.DashPhase, expected) << "tick " << tick;
  }
}

// Only the samples scroll; every point keeps its column through ticks in every state, the
// trigger, STOP and START.
TEST(TraceColumnsTest, NeverMove) {
  const auto expect_columns = [](const CircuitModel& model, const char* moment) {
    for (const TraceFill& fill : kTraceFills) {
      const Trace& trace = model.*fill.trace;
      for (int i = 0; i < kTracePoints; ++i) {
        ASSERT_EQ(trace[i].X, 2 * (i + 1)) << fill.name << " point " << i << ", " << moment;
      }
    }
  };
  CircuitModel model;
  InitTraces(model);
  for (int run = 0; run < 2; ++run) {
    StartRun(model);
    ASSERT_NO_FATAL_FAILURE(expect_columns(model, "after START"));
    for (int tick = 1; tick <= 90; ++tick) {
      if (tick == 8) {
        Trigger(model);
        ASSERT_NO_FATAL_FAILURE(expect_columns(model, "after the trigger"));
      }
      Step(model, kInitialSpinners);
      ASSERT_NO_FATAL_FAILURE(expect_columns(model, "after a tick"));
    }
    StopRun(model);
    ASSERT_NO_FATAL_FAILURE(expect_columns(model, "after STOP"));
  }
}

// A run started after STOP is indistinguishable from the first run: every point of every
// trace, the counters and the levels.
TEST(RestartTest, StartAfterStopRepeatsTheFirstRun) {
  constexpr int kTicksCompared = 12;
  CircuitModel first;
  InitTraces(first);
  StartRun(first);
  std::vector<CircuitModel> first_run;
  for (int tick = 0; tick < kTicksCompared; ++tick) {
    Step(first, kInitialSpinners);
    first_run.push_back(first);
  }

  const std::vector<int> stop_after_trigger = {0, 3, 30, 65, 67, 90};
  for (const int ticks : stop_after_trigger) {
    SCOPED_TRACE(::testing::Message() << "stopped " << ticks << " ticks after the trigger");
    CircuitModel model = SettledModel(kInitialSpinners);
    if (ticks > 0) {
      Trigger(model);
      Steps(model, kInitialSpinners, ticks);
    }
    StopRun(model);
    StartRun(model);
    for (int tick = 0; tick < kTicksCompared; ++tick) {
      SCOPED_TRACE(::testing::Message() << "tick " << tick + 1 << " of the new run");
      Step(model, {500, 100});
      ASSERT_NO_FATAL_FAILURE(ExpectSameModel(model, first_run[tick]));
    }
  }
}

}  // namespace
}  // namespace monostabil::test
