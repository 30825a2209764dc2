// The circuit of the monostable multivibrator as the window sees it: five sample traces,
// the circuit state, two counters and the indicator levels derived from the newest samples.
//
// CircuitModel is a plain record; the operations beside it are the only code that writes it.
// Every view takes it as `const CircuitModel&`, so the traces and fields are read-only there.
// All quantities are integers: lengths in screen pixels, times in 200 ms ticks.
#pragma once

#include <array>
#include <cstdint>

namespace monostabil {

// One point of a trace: X is the column in the paint area, Y the sample as a pixel row
// counted downwards from the area's top edge.
struct TracePoint {
  int32_t X = 0;
  int32_t Y = 0;
};

// The model steps once per tick of this many milliseconds.
inline constexpr int kTickMs = 200;
// The strips' dashes repeat every kDashCycle ticks: DashPhase counts 1..kDashCycle and starts
// again at 1, and a strip's dash offset is taken modulo kDashCycle.
inline constexpr int kDashCycle = 8;

inline constexpr int kTracePoints = 280;
inline constexpr int kNewest = kTracePoints - 1;

// Point i lies at X = 2*(i+1); index 0 is the oldest sample, index 279 the newest.
using Trace = std::array<TracePoint, kTracePoints>;

// The values of CircuitModel::CircuitState.
inline constexpr int32_t StatePowerUp = 1;   // powering up, then settled: T1 on, T2 off
inline constexpr int32_t StateTiming = 2;    // quasi-stable: T1 off, T2 on, C recharging via R3
inline constexpr int32_t StateRecovery = 3;  // back to the stable state, resting there

// Levels shown by the diagram, recomputed from the newest samples after every tick.
// Thicknesses are strip widths in pixels (0, 2 or 4).
struct IndicatorLevels {
  int32_t ChargeBarHeight = 0;  // 0..25 px
  int32_t CapCurrentLevel = 0;
  int32_t CapCurrentDir = 0;  // -1 or +1 once a tick has run
  bool LeftPlatePositive = false;
  int32_t T1CollectorLevel = 0;
  int32_t T2CollectorLevel = 0;
  int32_t T1BaseLevel = 0;
  int32_t T2BaseLevel = 0;
};

struct CircuitModel {
  Trace TraceUg{};    // trigger voltage, PaintBox1
  Trace TraceUbe1{};  // base-emitter voltage of T1, PaintBox2
  Trace TraceUce1{};  // collector-emitter voltage of T1, PaintBox3
  Trace TraceUC{};    // capacitor voltage, PaintBox4
  Trace TraceUce2{};  // collector-emitter voltage of T2, PaintBox5
  int32_t CircuitState = 0;
  int32_t TickCount = 0;
  int32_t DashPhase = 0;  // 1..kDashCycle once a run has started
  ::monostabil::IndicatorLevels IndicatorLevels{};
};

// The bar between the plates is full: the circuit rests and a trigger is accepted.
bool FullyCharged(const CircuitModel& model);

// Fills the five traces with their rest rows and enters the power-up state.
void InitTraces(CircuitModel& model);
// START: seeds the newest Uce1 and Uce2 samples, restarts the counters.
void StartRun(CircuitModel& model);
// STOP: refills the traces, back to power-up, empties the charge bar.
void StopRun(CircuitModel& model);
// The trigger pulse: accepted only while the capacitor is fully charged.
void Trigger(CircuitModel& model);
// One 200 ms step with the spinner positions R3 (kOhm) and C (uF).
void Tick(CircuitModel& model, int16_t R3, int16_t C);
// The TickCount at which a timing run that has reached `tick_count` switches back to recovery,
// if R3 and C stay as they are: the quasi-stable state then lasts that many ticks less
// `tick_count` more. A trigger in the settled state starts at 0 (65 for 300 kOhm and 50 uF).
int32_t TimingSwitchTick(int32_t tick_count, int16_t R3, int16_t C);
// Derives the indicator levels from the newest samples of the tick just made.
void DeriveIndicators(CircuitModel& model);

// Rounds to the nearest integer, halves to the even neighbour.
int32_t RoundHalfEven(double value);

}  // namespace monostabil
