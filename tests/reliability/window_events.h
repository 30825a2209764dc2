// What a crowd of users can do to the window, as plain events: presses, moves and releases
// of the left mouse button anywhere (also outside the window), keys, and time passing with
// the event loop idle or stalled. A sequence comes from a seed, so every run is repeatable.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "support/headless_form.h"

namespace monostabil::testing {

enum class EventKind {
  kPress,
  kMove,
  kRelease,
  kKeyDown,
  kKeyUp,
  kTypeHelpCharacter,  // "?" typed, which shows or hides the list of keys
  kAdvance,
  kStall
};

struct WindowEvent {
  EventKind kind = EventKind::kAdvance;
  int x = 0;
  int y = 0;
  Key key = Key::kOther;
  int64_t ms = 0;
};

// One line a reader can replay by hand: "press 56 36", "key-down space", "advance 200".
std::string Describe(const WindowEvent& event);

// Hands the event to the window the way the event loop does.
void Apply(HeadlessForm& window, const WindowEvent& event);

// How often the generator lets many ticks pass at once. Each tick repaints the five
// oscillograms, so the sanitizer build asks for fewer long runs of time.
enum class TimeMix { kFull, kLight };

// About `count` events (an action is never cut in half) from `seed`.
std::vector<WindowEvent> RandomEvents(uint64_t seed, int count, TimeMix mix);

}  // namespace monostabil::testing
