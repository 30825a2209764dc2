// What a listener should hear about the window, in its language, at the moments that matter:
// START and STOP, pause and going on, R3 or C pressed, a trigger taken or refused, the circuit
// flipping into its quasi-stable state and back, C charged again, the list of keys shown, the
// measuring mode switched on or off and a cursor moved or chosen. It
// compares the window's state before and after each event or tick, so it speaks when the
// window shows the change (the flip with T2's tint, not with the press that caused it) and
// never merely because time passed. Each text is short, the change first, units in words.
#pragma once

#include <string>
#include <vector>

#include "window/window_state.h"

namespace monostabil {

// What a text is about. A spinner's new value is also spoken by a screen reader on the spin
// button that changed it, and a cursor's by the slider that moved it, so the page leaves that
// text out while the control has the focus.
enum class Topic { kWindow, kR3Value, kCValue, kCursorA, kCursorB };

struct Announcement {
  std::string text;
  Topic topic = Topic::kWindow;

  bool operator==(const Announcement&) const = default;
};

class Announcer {
 public:
  // `first` is the state the window is in before anything is announced.
  explicit Announcer(const WindowState& first) : last_(first) {}

  // The texts for what changed since the last call (or since `first`), in the order the
  // window shows them; none when nothing a listener needs to hear changed.
  std::vector<Announcement> Take(const WindowState& now);

 private:
  WindowState last_;
};

// What a spin button says as its value: "400 kiloohmů, tau krát ln 2 je 13,9 sekundy".
std::string SpokenR3Value(const WindowState& state);
std::string SpokenCValue(const WindowState& state);
// What a measuring cursor's slider says as its value: "16 sekund před nejnovějším bodem, delta t
// je 12,8 sekundy".
std::string SpokenCursorValue(const WindowState& state, CursorName name);
// Both cursors and the time between them: "kurzor A 16 sekund před nejnovějším bodem, kurzor B
// 3,2 sekundy před nejnovějším bodem, delta t je 12,8 sekundy".
std::string SpokenMeasurement(const MeasuringState& measuring, const Texts& texts = DefaultTexts());

}  // namespace monostabil
