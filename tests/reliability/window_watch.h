// Watches the real window while random events hit it and says which rule of the window
// broke first. The rules hold whatever the user does: one needle per meter, nothing of a run
// left on the screen while stopped, the charge bar standing on the lower end of the plates,
// labels that agree with the spinners, spinners shown exactly as the lock says, every sample
// inside its oscillogram, ticks only while Timer1 runs (or one for each step while paused) and
// never in bursts, and START/STOP looking like the run state (a paused run is running).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "model/circuit_model.h"
#include "support/headless_form.h"
#include "window_events.h"

namespace monostabil::testing {

// What a sequence reached, so a test can tell that it did more than idle.
struct Coverage {
  long long ticks = 0;
  long long starts = 0;
  long long stops = 0;
  long long triggers = 0;        // accepted ones: CircuitState went to 2 or Ube1 got a new 30
  long long pulses_ended = 0;    // timing runs that reached recovery
  long long spinner_steps = 0;   // position changes of either spinner
  long long spinner_limits = 0;  // changes that ended at Min or Max
  long long stall_ticks = 0;     // overdue ticks brought by a stall
  long long steps = 0;           // ticks made by the step key while paused
};

struct Violation {
  std::string rule;    // a short name that stays the same for the same fault
  std::string detail;  // what was seen
};

class WindowWatch {
 public:
  // Puts itself between Timer1 and its handler `cas` to see every tick; the window must
  // outlive the watch.
  explicit WindowWatch(HeadlessForm& window);

  // Call before the event is handed to the window.
  void BeforeEvent();
  // Call after it; the first rule that does not hold. With `compare_frame` the retained
  // frame is also compared with a picture composed afresh (costly, so not after every event).
  std::optional<Violation> AfterEvent(const WindowEvent& event, bool compare_frame);

  const Coverage& Reached() const { return coverage_; }

 private:
  std::optional<Violation> CheckTimer(const WindowEvent& event) const;
  std::optional<Violation> CheckPanel2() const;
  std::optional<Violation> CheckNeedles() const;
  std::optional<Violation> CheckStopped() const;
  std::optional<Violation> CheckChargeBar() const;
  std::optional<Violation> CheckSpinners() const;
  std::optional<Violation> CheckTraces() const;
  std::optional<Violation> CheckInputLeavesModel(const WindowEvent& event) const;
  std::optional<Violation> CheckTwinStrips() const;
  std::optional<Violation> CheckFrame(bool whole_window);

  void Count(const WindowEvent& event);
  // A tick has run from the model `before`; `running` tells whether it was allowed to.
  void NoteTick(const CircuitModel& before, bool running);

  HeadlessForm* window_;
  TForm1* form_;

  // Seen by the tick hook.
  int64_t ticks_ = 0;
  bool ticked_since_start_ = false;
  int32_t bar_before_last_tick_ = 0;
  // What the spinner lock was while the window was last paused; it holds until the next tick
  // of a run that goes on, and is cleared by that tick and by START.
  std::optional<bool> paused_lock_;
  std::optional<Violation> tick_violation_;

  // The window as it was before the event.
  bool running_before_ = false;  // ticking or paused
  bool paused_before_ = false;
  bool timer_before_ = false;
  int64_t due_before_ = 0;
  int64_t ticks_before_ = 0;
  CircuitModel model_before_;
  std::array<int16_t, 2> positions_before_{};
  std::array<bool, 2> spinners_showing_before_{};
  Coverage coverage_;
};

}  // namespace monostabil::testing
