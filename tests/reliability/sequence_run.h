// Replays a list of window events on a fresh window and checks the window's rules after
// every event. The replay can run in a child process, so that a crash, a sanitizer report,
// a leak or a hang ends the child and the test can still report and shrink the sequence.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "window_events.h"
#include "window_watch.h"

namespace monostabil::testing {

struct SequenceOutcome {
  enum class Kind { kHeld, kBroken, kCrashed };
  Kind kind = Kind::kHeld;
  size_t index = 0;  // the event after which a rule broke
  std::string rule;  // the rule that broke, or "crash"
  std::string detail;
  Coverage reached;  // up to the end or the fault
};

// The whole retained frame is compared with a fresh composition after every
// `frame_every`-th event and after the last one.
SequenceOutcome ReplayHere(const std::vector<WindowEvent>& events, int frame_every);

// The same in a forked child. With `quiet` the child's error output (sanitizer reports) is
// dropped, for the many replays of shrinking.
SequenceOutcome ReplayInChild(const std::vector<WindowEvent>& events, int frame_every, bool quiet);

// Two outcomes show the same fault: both crashed, or both broke the same rule.
bool SameFault(const SequenceOutcome& a, const SequenceOutcome& b);

}  // namespace monostabil::testing
