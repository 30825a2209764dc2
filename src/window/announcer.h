// What a listener should hear about the window, in Czech, at the moments that matter: START
// and STOP, pause and going on, R3 or C changed, a trigger taken or ignored, the circuit
// flipping into its quasi-stable state and back, and C charged again. It compares the window's
// state before and after each event or tick, so it speaks when the window shows the change
// (the flip with T2's tint, not with the press that caused it) and never merely because time
// passed.
#pragma once

#include <string>
#include <vector>

#include "window/window_state.h"

namespace monostabil {

class Announcer {
 public:
  // `first` is the state the window is in before anything is announced.
  explicit Announcer(const WindowState& first) : last_(first) {}

  // The texts for what changed since the last call (or since `first`), in the order the
  // window shows them; none when nothing a listener needs to hear changed.
  std::vector<std::string> Take(const WindowState& now);

 private:
  WindowState last_;
};

}  // namespace monostabil
