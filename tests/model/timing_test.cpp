// The timing run after a trigger: T1 cut off and T2 conducting while C recharges through R3
// with the time constant R3*C, then the switch back and the recovery through R4.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/circuit_model.h"
#include "model_run.h"

namespace monostabil::test {
namespace {

struct TimingRow {
  int tick = 0;  // ticks after the trigger
  int32_t state = 0;
  int32_t tick_count = 0;
  NewestSamples samples;
};

// R3 300 kOhm, C 50 uF, triggered in the settled state.
const std::vector<TimingRow> kInitialSpinnerRun = {
    {1, 2, 1, {30, 34, 10, 11, 38}},  {2, 2, 2, {30, 33, 10, 12, 38}},
    {3, 2, 3, {30, 33, 10, 12, 38}},  {4, 2, 4, {1, 32, 10, 13, 38}},
    {10, 2, 10, {1, 28, 10, 17, 38}}, {20, 2, 20, {1, 21, 10, 24, 38}},
    {40, 2, 40, {1, 10, 10, 35, 38}}, {64, 2, 64, {1, 1, 10, 44, 38}},
    {65, 3, 0, {1, 3, 38, 44, 38}},   {66, 3, 1, {1, 3, 38, 23, 20}},
    {67, 3, 2, {1, 3, 38, 15, 14}},   {68, 3, 3, {1, 3, 38, 12, 11}},
    {69, 3, 4, {1, 3, 38, 11, 11}},   {70, 3, 5, {1, 3, 38, 10, 10}},
    {71, 3, 0, {1, 3, 38, 10, 10}},   {72, 3, 0, {1, 3, 38, 10, 10}},
    {100, 3, 0, {1, 3, 38, 10, 10}},
};

TEST(TimingRunTest, InitialSpinnersGiveTheListedSamples) {
  const std::vector<TickRecord> run = RunAfterTrigger(kInitialSpinners, 100);
  ASSERT_EQ(run[0].state, StateTiming);
  for (const TimingRow& row : kInitialSpinnerRun) {
    SCOPED_TRACE(::testing::Message() << "tick " << row.tick << " after the trigger");
    EXPECT_EQ(run[row.tick].state, row.state);
    EXPECT_EQ(run[row.tick].tick_count, row.tick_count);
    EXPECT_EQ(run[row.tick].samples, row.samples);
  }
}

// The ticks between the listed rows: the pulse on Ug lasts three samples, T1 and T2 hold
// their rows, Ube1 mirrors UC, UC climbs without a step back until the switch, and the
// recovery falls back to the rest rows within five ticks.
TEST(TimingRunTest, InitialSpinnersRunIsConsistentBetweenTheListedRows) {
  const std::vector<TickRecord> run = RunAfterTrigger(kInitialSpinners, 100);
  for (int tick = 1; tick <= 64; ++tick) {
    SCOPED_TRACE(::testing::Message() << "timing tick " << tick);
    const TickRecord& now = run[tick];
    EXPECT_EQ(now.state, StateTiming);
    EXPECT_EQ(now.tick_count, tick);
    EXPECT_EQ(now.samples.ug, tick <= 3 ? 30 : 1);
    EXPECT_EQ(now.samples.uce1, 10);
    EXPECT_EQ(now.samples.uce2, 38);
    EXPECT_EQ(now.samples.ube1 + now.samples.uc, 45);
    EXPECT_GE(now.samples.uc, tick == 1 ? 11 : run[tick - 1].samples.uc);
    EXPECT_LE(now.samples.uc, 44);
    EXPECT_EQ(now.levels.cap_dir, +1);
  }
  for (int tick = 65; tick <= 100; ++tick) {
    SCOPED_TRACE(::testing::Message() << "recovery tick " << tick);
    const TickRecord& now = run[tick];
    EXPECT_EQ(now.state, StateRecovery);
    EXPECT_EQ(now.samples.ug, 1);
    EXPECT_EQ(now.samples.ube1, 3);
    EXPECT_EQ(now.samples.uce1, 38);
    EXPECT_LE(now.samples.uc, run[tick - 1].samples.uc);
    EXPECT_EQ(now.levels.cap_dir, -1);
    if (tick >= 70) {
      EXPECT_EQ(now.samples.uc, 10);
      EXPECT_EQ(now.samples.uce2, 10);
    }
  }
}

// The charging curve of the timing run for a trigger that finds TickCount at 0, evaluated
// here on its own: the tick forms this value and then the recovery overwrites it, so the
// model never shows it.
int32_t ChargingCurve(int32_t tick_count, int32_t r3c) {
  const double share = 1.0 - std::exp(-200.0 * tick_count / r3c);
  return 10 + static_cast<int32_t>(std::nearbyint(60.0 * share));
}

struct SwitchRow {
  Spinners spinners;
  int switching_tick = 0;
  int32_t v = 0;
};

const std::vector<SwitchRow> kSwitchRows = {
    {{100, 10}, 5, 48},  {{100, 20}, 9, 46},    {{100, 40}, 18, 46},
    {{200, 20}, 18, 46}, {{100, 100}, 43, 45},  {{200, 50}, 43, 45},
    {{300, 50}, 65, 45}, {{300, 100}, 129, 45}, {{500, 100}, 214, 45},
};

TEST(TimingRunTest, SwitchesBackInTheTickSetByR3TimesC) {
  for (const SwitchRow& row : kSwitchRows) {
    SCOPED_TRACE(::testing::Message() << row.spinners);
    const int32_t r3c = row.spinners.r3 * row.spinners.c;
    const std::vector<TickRecord> run = RunAfterTrigger(row.spinners, row.switching_tick + 10);
    ASSERT_EQ(run[0].state, StateTiming);

    int first_recovery_tick = 0;
    for (int tick = 1; tick < static_cast<int>(run.size()) && first_recovery_tick == 0; ++tick) {
      if (run[tick].state == StateRecovery) {
        first_recovery_tick = tick;
      }
    }
    EXPECT_EQ(first_recovery_tick, row.switching_tick);
    // Foretold before the run, and from any tick of it, as the run then keeps it.
    EXPECT_EQ(TimingSwitchTick(0, row.spinners.r3, row.spinners.c), row.switching_tick);
    EXPECT_EQ(TimingSwitchTick(row.switching_tick / 2, row.spinners.r3, row.spinners.c),
              row.switching_tick);

    // The switching tick ends with the first recovery samples, all at TickCount 0.
    const TickRecord& switching = run[row.switching_tick];
    EXPECT_EQ(switching.tick_count, 0);
    EXPECT_EQ(switching.samples, (NewestSamples{1, 3, 38, 44, 38}));

    // The tick before still shows the curve, and the curve crosses 44 in the switching tick.
    EXPECT_EQ(run[row.switching_tick - 1].samples.uc, ChargingCurve(row.switching_tick - 1, r3c));
    EXPECT_EQ(ChargingCurve(row.switching_tick, r3c), row.v);
    EXPECT_GT(row.v, 44);
  }
}

TEST(TimingRunTest, ShortestTimeConstantChargesInFourVisibleSamples) {
  const std::vector<TickRecord> run = RunAfterTrigger({100, 10}, 5);
  const std::vector<int32_t> expected_uc = {21, 30, 37, 43, 44};
  for (int tick = 1; tick <= 5; ++tick) {
    EXPECT_EQ(run[tick].samples.uc, expected_uc[tick - 1]) << "tick " << tick;
  }
}

// Trigger writes its 30 into the newest Ube1 point; the next tick shifts it to point 278,
// just before the first sample of the timing run.
TEST(TimingRunTest, TriggerSampleSitsJustBeforeTheFirstTimingSample) {
  CircuitModel model = SettledModel(kInitialSpinners);
  Trigger(model);
  EXPECT_EQ(model.TraceUbe1[kNewest].Y, 30);
  EXPECT_EQ(model.TraceUbe1[kNewest - 1].Y, 3);
  Step(model, kInitialSpinners);
  EXPECT_EQ(model.TraceUbe1[kNewest - 1].Y, 30);
  EXPECT_EQ(model.TraceUbe1[kNewest].Y, 34);
  EXPECT_EQ(model.TraceUbe1[kNewest - 2].Y, 3);
}

// The spinners are read in every tick: a change bends the curve from that tick on while
// TickCount runs on, and a short enough time constant ends the run at once.
TEST(TimingRunTest, SpinnerChangeDuringTheRunBendsTheCurve) {
  CircuitModel model = SettledModel(kInitialSpinners);
  Trigger(model);
  Steps(model, kInitialSpinners, 20);
  ASSERT_EQ(model.TraceUC[kNewest].Y, 24);

  Step(model, {500, 100});
  EXPECT_EQ(model.CircuitState, StateTiming);
  EXPECT_EQ(model.TickCount, 21);
  EXPECT_EQ(model.TraceUC[kNewest].Y, 15);

  Step(model, kInitialSpinners);
  EXPECT_EQ(model.TickCount, 22);
  EXPECT_EQ(model.TraceUC[kNewest].Y, 25);

  Step(model, {100, 10});
  EXPECT_EQ(model.CircuitState, StateRecovery);
  EXPECT_EQ(model.TickCount, 0);
  EXPECT_EQ(Newest(model), (NewestSamples{1, 3, 38, 44, 38}));
}

// Where the trigger comes in the tick in which UC first reaches 10, TickCount is still 5.
enum class ChargingPhase { kPowerUp, kRecovery };

// Runs to the fifth tick of power-up or of recovery, the first with a full bar.
CircuitModel ModelInFifthChargingTick(ChargingPhase phase, Spinners spinners) {
  CircuitModel model;
  InitTraces(model);
  StartRun(model);
  if (phase == ChargingPhase::kPowerUp) {
    Steps(model, spinners, 5);
  } else {
    Steps(model, spinners, 8);
    Trigger(model);
    // A timing run ends within 214 ticks for every spinner pair.
    for (int tick = 0; tick < 300 && model.CircuitState != StateRecovery; ++tick) {
      Step(model, spinners);
    }
    Steps(model, spinners, 5);
  }
  return model;
}

const char* Name(ChargingPhase phase) {
  return phase == ChargingPhase::kPowerUp ? "power-up" : "recovery";
}

TEST(LateTriggerTest, RunStartsAtTickCountSixAndSwitchesFiveTicksEarlier) {
  for (const ChargingPhase phase : {ChargingPhase::kPowerUp, ChargingPhase::kRecovery}) {
    SCOPED_TRACE(Name(phase));
    CircuitModel model = ModelInFifthChargingTick(phase, kInitialSpinners);
    ASSERT_EQ(model.TickCount, 5);
    ASSERT_TRUE(FullyCharged(model));
    Trigger(model);
    ASSERT_EQ(model.CircuitState, StateTiming);

    Step(model, kInitialSpinners);
    EXPECT_EQ(model.TickCount, 6);
    EXPECT_EQ(Newest(model), (NewestSamples{1, 30, 10, 15, 38}));

    int tick = 1;
    bool pulse_seen = false;
    while (model.CircuitState == StateTiming && tick < 100) {
      Step(model, kInitialSpinners);
      ++tick;
      pulse_seen = pulse_seen || model.TraceUg[kNewest].Y == 30;
    }
    EXPECT_FALSE(pulse_seen);
    EXPECT_EQ(tick, 60);
    EXPECT_EQ(Newest(model), (NewestSamples{1, 3, 38, 44, 38}));
  }
}

// With R3*C = 1000 the first timing tick already passes 44 while UC still rests at 10, so
// the recovery has nothing to discharge and the circuit is settled within that tick.
TEST(LateTriggerTest, ShortestTimeConstantSettlesWithinTheFirstTimingTick) {
  for (const ChargingPhase phase : {ChargingPhase::kPowerUp, ChargingPhase::kRecovery}) {
    SCOPED_TRACE(Name(phase));
    CircuitModel model = ModelInFifthChargingTick(phase, {100, 10});
    ASSERT_EQ(model.TickCount, 5);
    Trigger(model);
    ASSERT_EQ(model.CircuitState, StateTiming);

    Step(model, {100, 10});
    EXPECT_EQ(model.CircuitState, StateRecovery);
    EXPECT_EQ(model.TickCount, 0);
    EXPECT_EQ(Newest(model), (NewestSamples{1, 3, 38, 10, 10}));
    EXPECT_EQ(model.IndicatorLevels.CapCurrentDir, -1);
    EXPECT_TRUE(FullyCharged(model));
  }
}

struct SecondTriggerRow {
  Spinners spinners;
  int timing_ticks = 0;  // ticks of the run before the second trigger
  bool accepted = false;
};

// A second trigger is accepted only while the run's first samples still round to UC 10.
const std::vector<SecondTriggerRow> kSecondTriggerRows = {
    {{300, 80}, 1, true},   {{400, 60}, 1, true},   {{500, 50}, 1, true},  {{500, 100}, 1, true},
    {{500, 100}, 2, true},  {{500, 100}, 3, false}, {{300, 80}, 2, false}, {{300, 70}, 1, false},
    {{200, 100}, 1, false}, {{100, 10}, 1, false},
};

TEST(SecondTriggerTest, AcceptedOnlyWhileTheBarIsStillFull) {
  for (const SecondTriggerRow& row : kSecondTriggerRows) {
    SCOPED_TRACE(::testing::Message()
                 << row.spinners << " after " << row.timing_ticks << " timing ticks");
    CircuitModel model = SettledModel(row.spinners);
    Trigger(model);
    Steps(model, row.spinners, row.timing_ticks);
    ASSERT_EQ(model.CircuitState, StateTiming);
    const NewestSamples before = Newest(model);

    Trigger(model);
    EXPECT_EQ(model.CircuitState, StateTiming);
    EXPECT_EQ(model.TickCount, row.timing_ticks);
    EXPECT_EQ(model.TraceUbe1[kNewest].Y, row.accepted ? 30 : before.ube1);
    EXPECT_EQ(model.TraceUC[kNewest].Y, before.uc);

    // The run goes on where it was, whether the trigger was taken or not.
    Step(model, row.spinners);
    EXPECT_EQ(model.TickCount, row.timing_ticks + 1);
    EXPECT_EQ(model.TraceUbe1[kNewest - 1].Y, row.accepted ? 30 : before.ube1);
  }
}

}  // namespace
}  // namespace monostabil::test
