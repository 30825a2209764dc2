// What the window shows of the circuit and its controls at one moment, read from the model and
// the window's controls (never from pixels): the page's own controls follow it, and the spoken
// announcements compare two of them.
#pragma once

#include <cstdint>
#include <string>

#include "window/tform1.h"

namespace monostabil {

struct WindowState {
  RunState run = RunState::kStopped;
  int32_t circuit_state = StatePowerUp;
  bool fully_charged = false;
  // T1's collector current of the last tick: T1 conducts while its level is not 0.
  int32_t t1_collector_level = 0;
  int16_t r3 = 0;  // kOhm
  int16_t c = 0;   // uF
  bool spinners_free = false;
  int trigger_presses = 0;

  bool operator==(const WindowState&) const = default;
};

WindowState ReadWindowState(const TForm1& form);

// The run state's name for the page: "stopped", "running" or "paused".
const char* RunStateName(RunState run);

// The spinners' values as they are spoken and shown beside the page's controls: "300 kΩ",
// "50 µF".
std::string ResistanceText(int16_t kilohms);
std::string CapacitanceText(int16_t microfarads);

}  // namespace monostabil
