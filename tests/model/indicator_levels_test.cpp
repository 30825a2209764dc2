// The levels the diagram shows, derived from the newest samples: the charge bar between the
// plates, the plus mark, and the strip thickness of each current.
#include <gtest/gtest.h>

#include <vector>

#include "model/circuit_model.h"
#include "model_run.h"

namespace monostabil::test {
namespace {

// A model whose newest samples are set directly, as a tick would have left them.
CircuitModel ModelWithNewest(int32_t uc, int32_t uce1, int32_t uce2) {
  CircuitModel model;
  InitTraces(model);
  model.TraceUC[kNewest].Y = uc;
  model.TraceUce1[kNewest].Y = uce1;
  model.TraceUce2[kNewest].Y = uce2;
  return model;
}

struct BarRow {
  int32_t uc = 0;
  int32_t bar = 0;
};

// Every UC sample a tick can leave, 10 to 44.
const std::vector<BarRow> kBarRows = {
    {10, 25}, {11, 24}, {12, 23}, {13, 22}, {14, 22}, {15, 21}, {16, 20}, {17, 19}, {18, 18},
    {19, 18}, {20, 17}, {21, 16}, {22, 15}, {23, 14}, {24, 14}, {25, 13}, {26, 12}, {27, 11},
    {28, 10}, {29, 10}, {30, 9},  {31, 8},  {32, 7},  {33, 6},  {34, 6},  {35, 5},  {36, 4},
    {37, 3},  {38, 2},  {39, 2},  {40, 1},  {41, 0},  {42, 1},  {43, 2},  {44, 2},
};

TEST(ChargeBarTest, HeightFollowsTheDistanceOfUcFromTheMiddleRow) {
  for (const BarRow& row : kBarRows) {
    SCOPED_TRACE(::testing::Message() << "UC " << row.uc);
    CircuitModel model = ModelWithNewest(row.uc, 38, 10);
    DeriveIndicators(model);
    EXPECT_EQ(model.IndicatorLevels.ChargeBarHeight, row.bar);
    // Only a full bar stops the capacitor current and lets a trigger in.
    EXPECT_EQ(FullyCharged(model), row.uc == 10);
    EXPECT_EQ(model.IndicatorLevels.CapCurrentLevel, row.uc == 10 ? 0 : 2);
    // The plus mark moves to the left plate only below the middle row of the paint area.
    EXPECT_EQ(model.IndicatorLevels.LeftPlatePositive, row.uc >= 42);
  }
}

struct CollectorRow {
  int32_t sample = 0;
  int32_t level = 0;
};

// The collector current steps with every ten rows the sample lies below row 10.
const std::vector<CollectorRow> kCollectorRows = {
    {10, 0}, {14, 0}, {19, 0}, {20, 2}, {28, 2}, {29, 2}, {30, 4}, {34, 4}, {38, 4}, {39, 4},
};

TEST(CollectorLevelTest, BothTransistorsStepWithTheirSample) {
  for (const CollectorRow& row : kCollectorRows) {
    SCOPED_TRACE(::testing::Message() << "sample " << row.sample);
    const int32_t base = row.level != 0 ? 2 : 0;

    CircuitModel t1 = ModelWithNewest(10, row.sample, 10);
    DeriveIndicators(t1);
    EXPECT_EQ(t1.IndicatorLevels.T1CollectorLevel, row.level);
    EXPECT_EQ(t1.IndicatorLevels.T1BaseLevel, base);
    EXPECT_EQ(t1.IndicatorLevels.T2CollectorLevel, 0);

    CircuitModel t2 = ModelWithNewest(10, 10, row.sample);
    DeriveIndicators(t2);
    EXPECT_EQ(t2.IndicatorLevels.T2CollectorLevel, row.level);
    EXPECT_EQ(t2.IndicatorLevels.T2BaseLevel, base);
    EXPECT_EQ(t2.IndicatorLevels.T1CollectorLevel, 0);
  }
}

// The levels through one whole cycle with R3 300 kOhm and C 50 uF: power-up from START,
// a trigger in the settled state, the timing run and the recovery.
struct CycleRow {
  const char* phase = "";
  int first_tick = 0;  // ticks after START, the trigger coming after tick kTriggerAfter
  int last_tick = 0;
  int32_t uc = 0;
  Levels levels;
};

constexpr int kTriggerAfter = 8;
constexpr int AfterTrigger(int ticks_after_trigger) {
  return kTriggerAfter + ticks_after_trigger;
}

const std::vector<CycleRow> kCycleRows = {
    {"power-up 1", 1, 1, 21, {16, 2, -1, false, 4, 2, 2, 2}},
    {"power-up 2", 2, 2, 14, {22, 2, -1, false, 4, 2, 0, 0}},
    {"power-up 3 and 4", 3, 4, 11, {24, 2, -1, false, 4, 2, 0, 0}},
    {"power-up 5 and later", 5, kTriggerAfter, 10, {25, 0, -1, false, 4, 2, 0, 0}},
    {"timing 1", AfterTrigger(1), AfterTrigger(1), 11, {24, 2, +1, false, 0, 0, 4, 2}},
    {"timing 64", AfterTrigger(64), AfterTrigger(64), 44, {2, 2, +1, true, 0, 0, 4, 2}},
    {"switching tick", AfterTrigger(65), AfterTrigger(65), 44, {2, 2, -1, true, 4, 2, 4, 2}},
    {"recovery 1", AfterTrigger(66), AfterTrigger(66), 23, {14, 2, -1, false, 4, 2, 2, 2}},
    {"recovery 2", AfterTrigger(67), AfterTrigger(67), 15, {21, 2, -1, false, 4, 2, 0, 0}},
    {"recovery 5 and later",
     AfterTrigger(70),
     AfterTrigger(90),
     10,
     {25, 0, -1, false, 4, 2, 0, 0}},
};

TEST(IndicatorCycleTest, LevelsThroughPowerUpTimingAndRecovery) {
  CircuitModel model;
  InitTraces(model);
  StartRun(model);
  std::vector<TickRecord> run{RecordOf(model)};
  for (int tick = 1; tick <= AfterTrigger(90); ++tick) {
    Step(model, kInitialSpinners);
    run.push_back(RecordOf(model));
    if (tick == kTriggerAfter) {
      Trigger(model);
      ASSERT_EQ(model.CircuitState, StateTiming);
    }
  }
  for (const CycleRow& row : kCycleRows) {
    for (int tick = row.first_tick; tick <= row.last_tick; ++tick) {
      SCOPED_TRACE(::testing::Message() << row.phase << ", tick " << tick << " after START");
      EXPECT_EQ(run[tick].samples.uc, row.uc);
      EXPECT_EQ(run[tick].levels, row.levels);
    }
  }
}

}  // namespace
}  // namespace monostabil::test
