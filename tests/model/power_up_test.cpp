// Power-up after START: the capacitor charges with a time constant of one tick, T1 comes out
// of cut-off, and from the sixth tick on the circuit rests in its stable state. The sequence
// does not depend on the spinners, so every pair of spinner positions is run through it.
#include <gtest/gtest.h>

#include <vector>

#include "model/circuit_model.h"
#include "model_run.h"

namespace monostabil::test {
namespace {

struct PowerUpRow {
  int tick = 0;
  int32_t tick_count = 0;
  int32_t dash_phase = 0;
  NewestSamples samples;
};

// Ticks 1 to 6 of every run, then the settled samples while the dashes keep marching.
const std::vector<PowerUpRow> kPowerUpRows = {
    {1, 1, 2, {1, 3, 34, 21, 20}},  {2, 2, 3, {1, 3, 38, 14, 14}},  {3, 3, 4, {1, 3, 38, 11, 11}},
    {4, 4, 5, {1, 3, 38, 11, 11}},  {5, 5, 6, {1, 3, 38, 10, 10}},  {6, 0, 7, {1, 3, 38, 10, 10}},
    {7, 0, 8, {1, 3, 38, 10, 10}},  {8, 0, 1, {1, 3, 38, 10, 10}},  {9, 0, 2, {1, 3, 38, 10, 10}},
    {15, 0, 8, {1, 3, 38, 10, 10}}, {16, 0, 1, {1, 3, 38, 10, 10}}, {40, 0, 1, {1, 3, 38, 10, 10}},
};

TEST(PowerUpTest, FollowsTheChargingCurveAndSettlesForEverySpinnerPair) {
  for (const Spinners spinners : EverySpinnerPair()) {
    CircuitModel model;
    InitTraces(model);
    StartRun(model);
    int tick = 0;
    for (const PowerUpRow& row : kPowerUpRows) {
      while (tick < row.tick) {
        Step(model, spinners);
        ++tick;
      }
      SCOPED_TRACE(::testing::Message() << spinners << ", tick " << row.tick);
      EXPECT_EQ(model.CircuitState, StatePowerUp);
      EXPECT_EQ(model.TickCount, row.tick_count);
      EXPECT_EQ(model.DashPhase, row.dash_phase);
      EXPECT_EQ(Newest(model), row.samples);
      EXPECT_EQ(model.IndicatorLevels.CapCurrentDir, -1);
    }
  }
}

// The first tick reads the samples StartRun seeded and the rest row of UC; the tick's own
// samples land on the newest point and the seeds move one point to the left.
TEST(PowerUpTest, FirstTickStartsFromTheSeededSamples) {
  CircuitModel model;
  InitTraces(model);
  StartRun(model);
  Step(model, kInitialSpinners);
  EXPECT_EQ(model.TraceUce1[kNewest - 1].Y, 30);
  EXPECT_EQ(model.TraceUce2[kNewest - 1].Y, 28);
  EXPECT_EQ(model.TraceUC[kNewest - 1].Y, 40);
  EXPECT_EQ(model.TraceUce1[kNewest].Y, 34);
  EXPECT_EQ(model.TraceUce1[kNewest - 2].Y, 40);
}

}  // namespace
}  // namespace monostabil::test
