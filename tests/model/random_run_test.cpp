// Long runs of random clicks: triggers, STOP and START, and spinner changes at any moment,
// also while C recharges. After every tick the newest samples must lie on rows the circuit
// can produce and inside their paint areas, and the counters and levels in their ranges.
// Each run is seeded, so a failure names the seed that reproduces it.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "model/circuit_model.h"
#include "model_run.h"

namespace monostabil::test {
namespace {

struct TraceRows {
  const char* name = "";
  Trace CircuitModel::*trace = nullptr;
  int32_t area_height = 0;
  // Whether a tick can end with this newest sample, given the state the tick ends in.
  bool (*newest_allowed)(int32_t y, int32_t state) = nullptr;
  // Whether any point of the trace can hold this row: a tick's sample, a rest row of the
  // fill, or a seed written by START or the trigger.
  bool (*held_allowed)(int32_t y) = nullptr;
};

bool Between(int32_t y, int32_t low, int32_t high) {
  return y >= low && y <= high;
}

const std::vector<TraceRows> kTraceRows = {
    {"Ug", &CircuitModel::TraceUg, 41,
     [](int32_t y, int32_t state) { return y == 1 || (state == StateTiming && y == 30); },
     [](int32_t y) { return y == 1 || y == 30; }},
    {"Ube1", &CircuitModel::TraceUbe1, 43,
     [](int32_t y, int32_t state) { return state == StateTiming ? Between(y, 1, 35) : y == 3; },
     [](int32_t y) { return Between(y, 1, 35); }},
    {"Uce1", &CircuitModel::TraceUce1, 41,
     [](int32_t y, int32_t) { return y == 10 || y == 34 || y == 38; },
     [](int32_t y) { return y == 10 || y == 30 || y == 34 || y == 38 || y == 40; }},
    {"UC", &CircuitModel::TraceUC, 48, [](int32_t y, int32_t) { return Between(y, 10, 44); },
     [](int32_t y) { return Between(y, 10, 44); }},
    {"Uce2", &CircuitModel::TraceUce2, 41, [](int32_t y, int32_t) { return Between(y, 10, 38); },
     [](int32_t y) { return Between(y, 10, 38) || y == 40; }},
};

// Joins the parts of a fault description; built only once a fault is found, because a
// stream per tick would cost more than the tick itself in the sanitizer build.
template <typename... Parts>
std::string Describe(const Parts&... parts) {
  std::ostringstream out;
  (out << ... << parts);
  return out.str();
}

// Checks what a tick leaves; returns a description of the first fault, or an empty string.
std::string FaultAfterTick(const CircuitModel& model) {
  if (!Between(model.CircuitState, 1, 3)) {
    return Describe("CircuitState ", model.CircuitState);
  }
  for (const TraceRows& rows : kTraceRows) {
    const int32_t y = (model.*rows.trace)[kNewest].Y;
    if (!Between(y, 0, rows.area_height - 1) || !rows.newest_allowed(y, model.CircuitState)) {
      return Describe("newest ", rows.name, " sample ", y, " in state ", model.CircuitState);
    }
  }
  const IndicatorLevels& levels = model.IndicatorLevels;
  if (!Between(levels.ChargeBarHeight, 0, 25)) {
    return Describe("ChargeBarHeight ", levels.ChargeBarHeight);
  }
  if (FullyCharged(model) != (model.TraceUC[kNewest].Y == 10)) {
    return Describe("FullyCharged ", FullyCharged(model), " with UC ", model.TraceUC[kNewest].Y);
  }
  if (!Between(model.DashPhase, 1, 8)) {
    return Describe("DashPhase ", model.DashPhase);
  }
  if (levels.CapCurrentDir != -1 && levels.CapCurrentDir != 1) {
    return Describe("CapCurrentDir ", levels.CapCurrentDir);
  }
  return {};
}

// Checks every point of every trace: the columns never move and every row is one the
// circuit can hold. Too slow for every tick, so the run calls it now and then.
std::string FaultInTraces(const CircuitModel& model) {
  for (const TraceRows& rows : kTraceRows) {
    const Trace& trace = model.*rows.trace;
    for (int i = 0; i < kTracePoints; ++i) {
      if (trace[i].X != 2 * (i + 1) || !rows.held_allowed(trace[i].Y)) {
        return Describe(rows.name, " point ", i, " at (", trace[i].X, ", ", trace[i].Y, ")");
      }
    }
  }
  return {};
}

// What a run went through, so that a run that missed the interesting paths does not pass.
struct RunCoverage {
  int ticks = 0;
  int accepted_triggers = 0;
  int triggers_during_timing = 0;
  int refused_triggers = 0;
  int spinner_changes_during_timing = 0;
  int stops = 0;
};

class RandomRun {
 public:
  explicit RandomRun(uint32_t seed) : random_(seed), pairs_(EverySpinnerPair()) {
    InitTraces(model_);
    spinners_ = kInitialSpinners;
  }

  // Plays `ticks` timer events with random clicks between them; stops at the first fault.
  std::string Play(int ticks) {
    std::string fault = FaultInTraces(model_);
    StartRun(model_);
    while (fault.empty() && coverage_.ticks < ticks) {
      const double click = Uniform();
      if (click < 0.04) {
        fault = ClickTrigger();
      } else if (click < 0.06) {
        ChangeSpinners();
      } else if (click < 0.0615) {
        fault = StopAndStartAgain();
      } else {
        Step(model_, spinners_);
        ++coverage_.ticks;
        fault = FaultAfterTick(model_);
        if (fault.empty() && coverage_.ticks % 997 == 0) {
          fault = FaultInTraces(model_);
        }
      }
    }
    return fault;
  }

  const RunCoverage& Coverage() const { return coverage_; }

 private:
  double Uniform() { return std::uniform_real_distribution<double>(0.0, 1.0)(random_); }

  void ChangeSpinners() {
    const auto index = std::uniform_int_distribution<size_t>(0, pairs_.size() - 1)(random_);
    spinners_ = pairs_[index];
    if (model_.CircuitState == StateTiming) {
      ++coverage_.spinner_changes_during_timing;
    }
  }

  // The trigger is taken exactly when the bar is full, and then only switches to timing and
  // marks the Ube1 trace.
  std::string ClickTrigger() {
    const bool full = FullyCharged(model_);
    const int32_t state = model_.CircuitState;
    const int32_t tick_count = model_.TickCount;
    const int32_t ube1 = model_.TraceUbe1[kNewest].Y;
    Trigger(model_);
    const int32_t expected_state = full ? StateTiming : state;
    const int32_t expected_ube1 = full ? 30 : ube1;
    if (model_.CircuitState != expected_state || model_.TickCount != tick_count ||
        model_.TraceUbe1[kNewest].Y != expected_ube1) {
      return Describe("trigger with bar ", model_.IndicatorLevels.ChargeBarHeight, " in state ",
                      state, " left state ", model_.CircuitState, ", TickCount ", model_.TickCount,
                      ", Ube1 ", model_.TraceUbe1[kNewest].Y);
    }
    if (full) {
      ++coverage_.accepted_triggers;
      coverage_.triggers_during_timing += state == StateTiming ? 1 : 0;
    } else {
      ++coverage_.refused_triggers;
    }
    return {};
  }

  // STOP, a few clicks while the timer is off (triggers must be refused), then START.
  std::string StopAndStartAgain() {
    StopRun(model_);
    ++coverage_.stops;
    if (model_.CircuitState != StatePowerUp || model_.DashPhase != 1 ||
        model_.IndicatorLevels.ChargeBarHeight != 0) {
      return "STOP left state, DashPhase or the bar behind";
    }
    const int clicks = std::uniform_int_distribution<int>(0, 3)(random_);
    for (int i = 0; i < clicks; ++i) {
      if (Uniform() < 0.5) {
        if (std::string fault = ClickTrigger(); !fault.empty()) {
          return fault;
        }
      } else {
        ChangeSpinners();
      }
    }
    if (model_.CircuitState != StatePowerUp) {
      return "a trigger was taken while the timer was stopped";
    }
    if (std::string fault = FaultInTraces(model_); !fault.empty()) {
      return "after STOP: " + fault;
    }
    StartRun(model_);
    return {};
  }

  std::mt19937 random_;
  std::vector<Spinners> pairs_;
  Spinners spinners_;
  CircuitModel model_;
  RunCoverage coverage_;
};

// About fifty thousand ticks in all: the sanitizer build spends most of its time in the
// tick itself, and this keeps the test to a second or two there.
TEST(RandomRunTest, EveryTickStaysWithinTheCircuitsRows) {
  constexpr int kTicksPerSeed = 8000;
  const std::vector<uint32_t> seeds = {1u, 42u, 1234u, 99991u, 3141592u, 20251217u};
  int triggers_during_timing = 0;
  for (const uint32_t seed : seeds) {
    RandomRun run(seed);
    const std::string fault = run.Play(kTicksPerSeed);
    ASSERT_TRUE(fault.empty()) << "seed " << seed << ", tick " << run.Coverage().ticks << ": "
                               << fault;

    const RunCoverage& coverage = run.Coverage();
    EXPECT_EQ(coverage.ticks, kTicksPerSeed) << "seed " << seed;
    EXPECT_GT(coverage.accepted_triggers, 30) << "seed " << seed;
    EXPECT_GT(coverage.refused_triggers, 30) << "seed " << seed;
    EXPECT_GT(coverage.spinner_changes_during_timing, 30) << "seed " << seed;
    EXPECT_GT(coverage.stops, 3) << "seed " << seed;
    triggers_during_timing += coverage.triggers_during_timing;
  }
  // A second trigger is taken only in the first tick or two of a slow run, so it is rare.
  EXPECT_GT(triggers_during_timing, 0);
}

}  // namespace
}  // namespace monostabil::test
