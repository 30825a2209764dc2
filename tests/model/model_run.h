// Shared steps for the model tests: the spinner positions, one timer event as the window
// performs it on the model, and comparable snapshots of the newest samples and the levels.
#pragma once

#include <cstdint>
#include <ostream>
#include <vector>

#include "model/circuit_model.h"

namespace monostabil::test {

// The positions of the R3 spinner (kOhm) and the C spinner (uF).
struct Spinners {
  int16_t r3 = 300;
  int16_t c = 50;
};

inline std::ostream& operator<<(std::ostream& out, const Spinners& spinners) {
  return out << "R3 " << spinners.r3 << " x C " << spinners.c;
}

// The spinner positions the window starts with.
inline constexpr Spinners kInitialSpinners{300, 50};

// Every position pair the two spinners can reach: R3 100 to 500 in steps of 100, C 10 to 100
// in steps of 10.
inline std::vector<Spinners> EverySpinnerPair() {
  std::vector<Spinners> pairs;
  for (int16_t r3 = 100; r3 <= 500; r3 += 100) {
    for (int16_t c = 10; c <= 100; c += 10) {
      pairs.push_back({r3, c});
    }
  }
  return pairs;
}

// One timer event as far as the model is concerned: the tick, then the levels of its samples.
inline void Step(CircuitModel& model, Spinners spinners) {
  Tick(model, spinners.r3, spinners.c);
  DeriveIndicators(model);
}

inline void Steps(CircuitModel& model, Spinners spinners, int count) {
  for (int i = 0; i < count; ++i) {
    Step(model, spinners);
  }
}

// The newest sample of each of the five traces.
struct NewestSamples {
  int32_t ug = 0;
  int32_t ube1 = 0;
  int32_t uce1 = 0;
  int32_t uc = 0;
  int32_t uce2 = 0;
  bool operator==(const NewestSamples&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const NewestSamples& s) {
  return out << "{Ug " << s.ug << ", Ube1 " << s.ube1 << ", Uce1 " << s.uce1 << ", UC " << s.uc
             << ", Uce2 " << s.uce2 << "}";
}

inline NewestSamples Newest(const CircuitModel& model) {
  return {model.TraceUg[kNewest].Y, model.TraceUbe1[kNewest].Y, model.TraceUce1[kNewest].Y,
          model.TraceUC[kNewest].Y, model.TraceUce2[kNewest].Y};
}

// The indicator levels in a form that compares and prints as one value.
struct Levels {
  int32_t bar = 0;
  int32_t cap_level = 0;
  int32_t cap_dir = 0;
  bool left_plus = false;
  int32_t t1_collector = 0;
  int32_t t1_base = 0;
  int32_t t2_collector = 0;
  int32_t t2_base = 0;
  bool operator==(const Levels&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Levels& l) {
  return out << "{bar " << l.bar << ", cap " << l.cap_level << " dir " << l.cap_dir
             << ", left plus " << l.left_plus << ", T1 " << l.t1_collector << "/" << l.t1_base
             << ", T2 " << l.t2_collector << "/" << l.t2_base << "}";
}

inline Levels LevelsOf(const CircuitModel& model) {
  const IndicatorLevels& l = model.IndicatorLevels;
  return {l.ChargeBarHeight,  l.CapCurrentLevel, l.CapCurrentDir,    l.LeftPlatePositive,
          l.T1CollectorLevel, l.T1BaseLevel,     l.T2CollectorLevel, l.T2BaseLevel};
}

// A model as the window holds it after START and enough ticks for the capacitor to charge:
// settled in the stable state with the bar full, so the next trigger is accepted.
inline CircuitModel SettledModel(Spinners spinners) {
  CircuitModel model;
  InitTraces(model);
  StartRun(model);
  Steps(model, spinners, 8);
  return model;
}

// What one tick leaves in the model, for comparing whole runs tick by tick.
struct TickRecord {
  int32_t state = 0;
  int32_t tick_count = 0;
  NewestSamples samples;
  Levels levels;
};

inline TickRecord RecordOf(const CircuitModel& model) {
  return {model.CircuitState, model.TickCount, Newest(model), LevelsOf(model)};
}

// Triggers a settled model and records the ticks that follow: element 0 is the model right
// after the trigger, element n the model after the n-th tick.
inline std::vector<TickRecord> RunAfterTrigger(Spinners spinners, int ticks) {
  CircuitModel model = SettledModel(spinners);
  Trigger(model);
  std::vector<TickRecord> records{RecordOf(model)};
  for (int i = 0; i < ticks; ++i) {
    Step(model, spinners);
    records.push_back(RecordOf(model));
  }
  return records;
}

}  // namespace monostabil::test
