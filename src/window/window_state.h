// What the window shows of the circuit and its controls at one moment, read from the model and
// the window's controls (never from pixels) in one place, ReadWindowState: the page's own
// controls follow it, and the spoken announcements and the description are made from it. No
// other part of the program reads the window's controls for them.
#pragma once

#include <cstdint>
#include <string>

#include "window/tform1.h"

namespace monostabil {

// A spinner's value, its limits and how often its arrows were pressed by a key or a page
// control, changed or not (so a press at a limit, which changes nothing, can still be told).
struct SpinnerState {
  int16_t value = 0;
  int16_t min = 0;
  int16_t max = 0;
  int presses = 0;

  bool operator==(const SpinnerState&) const = default;
};

// Where a meter's needle stands.
enum class Needle { kZero, kMid, kUcc };

// One transistor as the picture shows it: the needle of the meter on its collector, and
// whether it is tinted (it conducts fully).
struct MeterState {
  Needle needle = Needle::kZero;
  bool tinted = false;

  bool operator==(const MeterState&) const = default;
};

// Which of C's plates the plus mark stands by, if any.
enum class PlusMark { kNone, kLeftPlate, kRightPlate };

// The needles, tints, charge bar and plus mark as they are drawn now.
struct IndicatorState {
  MeterState t1;           // the left meter and T1's tint
  MeterState t2;           // the right meter and T2's tint
  int charge_percent = 0;  // the bar between C's plates: 100 when it is full
  PlusMark plus = PlusMark::kNone;

  bool operator==(const IndicatorState&) const = default;
};

// A measuring cursor: the point it stands on and its time before the newest point.
struct CursorState {
  int point = 0;
  int64_t tenths_before_newest = 0;

  bool operator==(const CursorState&) const = default;
};

// The measurement as the window shows it: whether the mode is on, which cursor the keys move,
// both cursors and the time between them, and how often a key, the pointer or the page moved a
// cursor (a run's scrolling moves them too, which nobody needs to hear).
struct MeasuringState {
  bool on = false;
  CursorName active = CursorName::kA;
  CursorState a;
  CursorState b;
  int64_t delta_tenths = 0;
  int moves = 0;

  bool operator==(const MeasuringState&) const = default;
};

struct WindowState {
  // The language the window speaks: every text made from the state is in it.
  const Texts* texts = &DefaultTexts();
  RunState run = RunState::kStopped;
  int32_t circuit_state = StatePowerUp;
  bool fully_charged = false;
  // T1's collector current of the last tick: T1 conducts while its level is not 0.
  int32_t t1_collector_level = 0;
  SpinnerState r3;  // kOhm
  SpinnerState c;   // uF
  bool spinners_free = false;
  int trigger_presses = 0;
  // Presses of the trigger that started a pulse: one that comes while C is still charging, or
  // while a pulse already runs, starts none.
  int pulses_started = 0;
  // Ticks until the running pulse ends, as the model will run it; 0 outside a pulse.
  int32_t pulse_ticks_left = 0;
  bool help_showing = false;
  IndicatorState indicators;
  MeasuringState measuring;

  bool operator==(const WindowState&) const = default;
};

WindowState ReadWindowState(const TForm1& form);

// The circuit rests in its quasi-stable state from the first tick of a timing run on: the
// trigger itself sets the state, but T1 goes off (and T2 is tinted) only with that tick.
bool QuasiStable(const WindowState& state);

// The run state's name for the page: "stopped", "running" or "paused".
const char* RunStateName(RunState run);

// The spinners' values as the page shows them beside its controls: "300 kΩ", "50 µF".
std::string ResistanceText(const Texts& texts, int16_t kilohms);
std::string CapacitanceText(const Texts& texts, int16_t microfarads);

}  // namespace monostabil
