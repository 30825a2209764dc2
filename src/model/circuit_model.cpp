#include "model/circuit_model.h"

#include <cmath>
#include <cstdlib>

namespace monostabil {
namespace {

// The rest row of each trace: where it lies before the first START and after STOP.
constexpr int32_t kFillUg = 1;
constexpr int32_t kFillUbe1 = 5;
constexpr int32_t kFillUce1 = 40;
constexpr int32_t kFillUC = 40;
constexpr int32_t kFillUce2 = 40;

constexpr int32_t kFullBar = 25;

void Fill(Trace& trace, int32_t y) {
  for (int i = 0; i < kTracePoints; ++i) {
    trace[i] = TracePoint{2 * (i + 1), y};
  }
}

void FillAll(CircuitModel& model) {
  Fill(model.TraceUg, kFillUg);
  Fill(model.TraceUbe1, kFillUbe1);
  Fill(model.TraceUce1, kFillUce1);
  Fill(model.TraceUC, kFillUC);
  Fill(model.TraceUce2, kFillUce2);
}

// Moves every sample one point to the left; the newest sample keeps its value, so the
// previous and the new sample are equal until the tick writes the new one.
void Shift(Trace& trace) {
  for (int i = 1; i < kTracePoints; ++i) {
    trace[i - 1].Y = trace[i].Y;
  }
}

int32_t& New(Trace& trace) {
  return trace[kNewest].Y;
}
int32_t Prev(const Trace& trace) {
  return trace[kNewest - 1].Y;
}

// Share of a one-tick exponential that has passed after `ticks` ticks, scaled and rounded.
int32_t Settled(double scale, int32_t ticks) {
  return RoundHalfEven(scale * (1.0 - std::exp(-static_cast<double>(ticks))));
}

void PowerUpBlock(CircuitModel& m) {
  New(m.TraceUg) = 1;
  New(m.TraceUbe1) = 3;
  New(m.TraceUce1) = Prev(m.TraceUce1) >= 37 ? 38 : Prev(m.TraceUce1) + 4;
  if (Prev(m.TraceUC) <= 10) {
    New(m.TraceUC) = 10;
    m.TickCount = 0;
  } else {
    New(m.TraceUC) = 40 - Settled(30, m.TickCount);
  }
  New(m.TraceUce2) = Prev(m.TraceUce2) <= 10 ? 10 : 38 - Settled(28, m.TickCount);
  m.IndicatorLevels.CapCurrentDir = -1;
}

// The UC sample of a timing run after `tick_count` ticks; above kTimingEnd the run ends.
int32_t TimingSample(int32_t tick_count, int16_t R3, int16_t C) {
  // Both products are formed as 32-bit integers; only the quotient is a double.
  const int32_t elapsed = -kTickMs * tick_count;
  const int32_t tau = static_cast<int32_t>(R3) * static_cast<int32_t>(C);
  const double q = static_cast<double>(elapsed) / static_cast<double>(tau);
  return 10 + RoundHalfEven(60.0 * (1.0 - std::exp(q)));
}

constexpr int32_t kTimingEnd = 44;

void TimingBlock(CircuitModel& m, int16_t R3, int16_t C) {
  New(m.TraceUg) = m.TickCount < 4 ? 30 : 1;
  New(m.TraceUce1) = 10;
  const int32_t v = TimingSample(m.TickCount, R3, C);
  New(m.TraceUC) = v;
  New(m.TraceUbe1) = 45 - v;
  New(m.TraceUce2) = 38;
  if (v > kTimingEnd) {
    m.CircuitState = StateRecovery;
    m.TickCount = 0;
  }
  m.IndicatorLevels.CapCurrentDir = +1;
}

void RecoveryBlock(CircuitModel& m) {
  New(m.TraceUg) = 1;
  New(m.TraceUbe1) = 3;
  New(m.TraceUce1) = 38;
  if (Prev(m.TraceUC) > 10) {
    New(m.TraceUC) = 44 - Settled(34, m.TickCount);
    New(m.TraceUce2) = 38 - Settled(28, m.TickCount);
  } else {
    New(m.TraceUC) = 10;
    m.TickCount = 0;
    New(m.TraceUce2) = 10;
  }
  m.IndicatorLevels.CapCurrentDir = -1;
}

}  // namespace

int32_t RoundHalfEven(double value) {
  // nearbyint honours the default rounding mode, round-to-nearest-even.
  return static_cast<int32_t>(std::nearbyint(value));
}

bool FullyCharged(const CircuitModel& model) {
  return model.IndicatorLevels.ChargeBarHeight == kFullBar;
}

void InitTraces(CircuitModel& model) {
  FillAll(model);
  model.CircuitState = StatePowerUp;
  model.TickCount = 0;
}

void StartRun(CircuitModel& model) {
  New(model.TraceUce1) = 30;
  New(model.TraceUce2) = 28;
  model.TickCount = 0;
  model.DashPhase = 1;
}

void StopRun(CircuitModel& model) {
  FillAll(model);
  model.CircuitState = StatePowerUp;
  model.DashPhase = 1;
  model.IndicatorLevels.ChargeBarHeight = 0;
}

void Trigger(CircuitModel& model) {
  if (!FullyCharged(model)) {
    return;
  }
  model.CircuitState = StateTiming;
  New(model.TraceUbe1) = 30;
}

void Tick(CircuitModel& model, int16_t R3, int16_t C) {
  model.TickCount += 1;
  model.DashPhase += 1;
  if (model.DashPhase > kDashCycle) {
    model.DashPhase = 1;
  }
  Shift(model.TraceUg);
  Shift(model.TraceUbe1);
  Shift(model.TraceUce1);
  Shift(model.TraceUC);
  Shift(model.TraceUce2);
  // The blocks run in this order on purpose: a switch from timing to recovery made by the
  // timing block is completed by the recovery block within the same tick.
  if (model.CircuitState == StatePowerUp) {
    PowerUpBlock(model);
  }
  if (model.CircuitState == StateTiming) {
    TimingBlock(model, R3, C);
  }
  if (model.CircuitState == StateRecovery) {
    RecoveryBlock(model);
  }
}

int32_t TimingSwitchTick(int32_t tick_count, int16_t R3, int16_t C) {
  // The sample rises towards 70 and passes 44 within about 0.9 R3*C; the bound only keeps a
  // spinner position outside its range from looping for long.
  constexpr int32_t kLongest = 100000;
  int32_t tick = tick_count + 1;
  while (tick < kLongest && TimingSample(tick, R3, C) <= kTimingEnd) {
    ++tick;
  }
  return tick;
}

void DeriveIndicators(CircuitModel& model) {
  IndicatorLevels& levels = model.IndicatorLevels;
  const int32_t uc = model.TraceUC[kNewest].Y;
  const int32_t uce1 = model.TraceUce1[kNewest].Y;
  const int32_t uce2 = model.TraceUce2[kNewest].Y;

  levels.ChargeBarHeight = RoundHalfEven(static_cast<double>(std::abs(uc - 41) * 24) / 30.0);
  levels.CapCurrentLevel = levels.ChargeBarHeight >= kFullBar ? 0 : 2;
  levels.LeftPlatePositive = uc > 41;
  // Integer division truncates toward zero, as the collector levels require.
  levels.T1CollectorLevel = ((uce1 - 10) / 10) * 2;
  levels.T2CollectorLevel = ((uce2 - 10) / 10) * 2;
  levels.T1BaseLevel = levels.T1CollectorLevel != 0 ? 2 : 0;
  levels.T2BaseLevel = levels.T2CollectorLevel != 0 ? 2 : 0;
}

}  // namespace monostabil
