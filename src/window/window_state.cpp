#include "window/window_state.h"

namespace monostabil {

WindowState ReadWindowState(const TForm1& form) {
  const CircuitModel& model = form.Model();
  WindowState state;
  state.run = form.GetRunState();
  state.circuit_state = model.CircuitState;
  state.fully_charged = FullyCharged(model);
  state.t1_collector_level = model.IndicatorLevels.T1CollectorLevel;
  state.r3 = form.UpDown1->Position();
  state.c = form.UpDown2->Position();
  state.spinners_free = form.UpDown1->Visible() && form.UpDown2->Visible();
  state.trigger_presses = form.TriggerPresses();
  return state;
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
  return "stopped";
}

std::string ResistanceText(int16_t kilohms) {
  return std::to_string(kilohms) + " k\u03a9";
}

std::string CapacitanceText(int16_t microfarads) {
  return std::to_string(microfarads) + " \u00b5F";
}

}  // namespace monostabil
