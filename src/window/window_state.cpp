/*
 * Builds one WindowState snapshot by reading the model's circuit fields, the two spinners'
 * positions, limits and press counts, the window's counters, and the visibility and size of the
 * indicator and measuring controls. Small readers fill the meter, indicator and measuring parts,
 * and the text helpers below turn values into the page's strings.
 */
#include "window/window_state.h"

namespace monostabil {
namespace {

SpinnerState ReadSpinner(const TUpDown& spinner, int presses) {
  return SpinnerState{spinner.Position(), spinner.Min(), spinner.Max(), presses};
}

// The charge bar's height when C is full: each pixel of it is 4 per cent.
constexpr int kFullBarHeight = 25;
// Keeps 100 / kFullBarHeight exact, so a bar height converts to whole per cent: 25 pixels give
// 100, 10 give 40.
static_assert(100 % kFullBarHeight == 0);

// The Ucc image is checked before the mid one, so if both were visible the needle reads kUcc; with
// neither visible it reads kZero.
MeterState ReadMeter(const MeterControls& meter) {
  MeterState state;
  state.needle = meter.at_ucc->Visible()   ? Needle::kUcc
                 : meter.at_mid->Visible() ? Needle::kMid
                                           : Needle::kZero;
  state.tinted = meter.tint->Visible();
  return state;
}

IndicatorState ReadIndicators(const IndicatorControls& ind) {
  IndicatorState state;
  state.t1 = ReadMeter(ind.left);
  state.t2 = ReadMeter(ind.right);
  state.charge_percent = ind.Image59->Height() * (100 / kFullBarHeight);
  // Image62 is checked first, so it wins if both plus images are visible.
  state.plus = ind.Image62->Visible()   ? PlusMark::kLeftPlate
               : ind.Image63->Visible() ? PlusMark::kRightPlate
                                        : PlusMark::kNone;
  return state;
}

MeasuringState ReadMeasuring(const TForm1& form) {
  const Cursors& cursors = form.GetCursors();
  MeasuringState state;
  state.on = form.Measuring();
  state.active = cursors.active;
  const int a = cursors[CursorName::kA];
  const int b = cursors[CursorName::kB];
  state.a = CursorState{a, TenthsBeforeNewest(a)};
  state.b = CursorState{b, TenthsBeforeNewest(b)};
  // The delta comes from the raw points, so it follows the cursors whichever one is older.
  state.delta_tenths = TenthsBetween(a, b);
  state.moves = form.CursorMoves();
  return state;
}

}  // namespace

WindowState ReadWindowState(const TForm1& form) {
  const CircuitModel& model = form.Model();
  WindowState state;
  state.texts = &form.GetTexts();
  state.run = form.GetRunState();
  state.circuit_state = model.CircuitState;
  state.fully_charged = FullyCharged(model);
  state.t1_collector_level = model.IndicatorLevels.T1CollectorLevel;
  state.r3 = ReadSpinner(*form.UpDown1, form.SpinnerPresses(*form.UpDown1));
  state.c = ReadSpinner(*form.UpDown2, form.SpinnerPresses(*form.UpDown2));
  state.spinners_free = form.UpDown1->Visible() && form.UpDown2->Visible();
  state.trigger_presses = form.TriggerPresses();
  state.pulses_started = form.PulsesStarted();
  // Outside a timing run, or while stopped, pulse_ticks_left keeps its default 0.
  if (state.run != RunState::kStopped && model.CircuitState == StateTiming) {
    state.pulse_ticks_left =
        TimingSwitchTick(model.TickCount, state.r3.value, state.c.value) - model.TickCount;
  }
  state.help_showing = form.HelpShowing();
  state.indicators = ReadIndicators(form.indicators);
  state.measuring = ReadMeasuring(form);
  return state;
}

bool QuasiStable(const WindowState& state) {
  return state.run != RunState::kStopped && state.circuit_state == StateTiming &&
         state.t1_collector_level == 0;
}

const char* RunStateName(RunState run) {
  switch (run) {
    case RunState::kStopped:
      return "stopped";
    case RunState::kRunning:
      return "running";
    case RunState::kPaused:
      return "paused";
  }
  // Reached only for a value outside the three enumerators, which then reads as stopped.
  return "stopped";
}

std::string ResistanceText(const Texts& texts, int16_t kilohms) {
  return texts.Get(Msg::kResistanceShown, {{"n", std::to_string(kilohms)}});
}

std::string CapacitanceText(const Texts& texts, int16_t microfarads) {
  return texts.Get(Msg::kCapacitanceShown, {{"n", std::to_string(microfarads)}});
}

}  // namespace monostabil
