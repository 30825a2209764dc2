/*
 * Compares the window state now with the one seen at the previous Take, and turns each difference
 * into announcements in a fixed order: run state, trigger presses, R3, C, circuit events, key list
 * and measuring. Each helper appends to one list, and Take then stores now as the new last state,
 * so each change is said once. The public Spoken functions build value phrases from the texts held
 * in the state.
 */
#include "window/announcer.h"

#include "window/key_list.h"
#include "window/readout.h"
#include "window/spoken_units.h"

namespace monostabil {
namespace {

using Said = std::vector<Announcement>;

void AnnounceRun(const Texts& texts, const WindowState& before, const WindowState& now,
                 Said& said) {
  // Stopping wins over everything else, and any change out of stopped is a start. Only changes
  // between running and paused reach the last two branches.
  if (before.run == now.run) {
    return;
  }
  if (now.run == RunState::kStopped) {
    said.push_back({texts.Get(Msg::kSaidStop)});
  } else if (before.run == RunState::kStopped) {
    said.push_back({texts.Get(Msg::kSaidStart)});
  } else if (now.run == RunState::kPaused) {
    said.push_back({texts.Get(Msg::kSaidPaused)});
  } else {
    said.push_back({texts.Get(Msg::kSaidGoingOn)});
  }
}

// Each press of the trigger between the two states. The presses that started a pulse came
// first: every later one found the pulse under way.
void AnnounceTriggers(const Texts& texts, const WindowState& before, const WindowState& now,
                      Said& said) {
  // Three presses with one pulse started give one "taken", then two phrases chosen by the state
  // now, not by the state when they came.
  const int started = now.pulses_started - before.pulses_started;
  for (int press = 0; press < now.trigger_presses - before.trigger_presses; ++press) {
    if (press < started) {
      said.push_back({texts.Get(Msg::kSaidPulseTaken)});
    } else if (now.run == RunState::kStopped) {
      said.push_back({texts.Get(Msg::kSaidPulseStopped)});
    } else if (now.circuit_state == StateTiming) {
      said.push_back({texts.Get(Msg::kSaidPulseRunning)});
    } else {
      said.push_back({texts.Get(Msg::kSaidPulseCharging)});
    }
  }
}

// A spinner as the announcements name it and say its value.
struct SpokenSpinner {
  const char* name;      // "R3", "C"
  std::string quantity;  // the value alone ("500 kiloohmů")
  std::string value;     // with the estimate it gives
  Topic topic;
};

// A press that changed a spinner says its new value; one that changed nothing says why.
void AnnounceSpinner(const Texts& texts, const SpokenSpinner& spinner, const SpinnerState& before,
                     const SpinnerState& now, bool free, Said& said) {
  if (before.value != now.value) {
    said.push_back(
        {texts.Get(Msg::kSaidSpinnerValue, {{"name", spinner.name}, {"value", spinner.value}}),
         spinner.topic});
    return;
  }
  // An unchanged value with no new press means nothing happened to this spinner.
  if (before.presses == now.presses) {
    return;
  }
  // A press that moved nothing was either refused because the spinners are locked, or met a limit.
  // At a limit the bare quantity is said, without the estimate. Otherwise nothing is said.
  if (!free) {
    said.push_back({texts.Get(Msg::kSaidSpinnerLocked, {{"name", spinner.name}})});
  } else if (now.value >= now.max || now.value <= now.min) {
    said.push_back(
        {texts.Get(now.value >= now.max ? Msg::kSaidSpinnerHighest : Msg::kSaidSpinnerLowest,
                   {{"name", spinner.name}, {"value", spinner.quantity}})});
  }
}

void AnnounceCircuit(const Texts& texts, const WindowState& before, const WindowState& now,
                     Said& said) {
  if (now.run == RunState::kStopped) {
    return;
  }
  if (!QuasiStable(before) && QuasiStable(now)) {
    const std::string seconds =
        SpokenSeconds(texts, static_cast<int64_t>(now.pulse_ticks_left) * kTickMs / 100);
    said.push_back({texts.Get(Msg::kSaidFlip, {{"seconds", seconds}})});
  }
  // A pulse end is said only on going from the quasi-stable state straight into recovery.
  if (QuasiStable(before) && now.circuit_state == StateRecovery) {
    said.push_back({texts.Get(Msg::kSaidPulseEnd)});
  }
  if (!before.fully_charged && now.fully_charged) {
    said.push_back({texts.Get(Msg::kSaidCharged)});
  }
}

// The window's list of keys as it appears: a title, then each key with its meaning on its own.
void AnnounceKeyList(const Texts& texts, const WindowState& before, const WindowState& now,
                     Said& said) {
  if (before.help_showing == now.help_showing) {
    return;
  }
  if (!now.help_showing) {
    said.push_back({texts.Get(Msg::kSaidKeyListClosed)});
    return;
  }
  said.push_back({texts.Get(Msg::kSaidKeyListTitle)});
  for (const KeyRow& row : KeyListRows()) {
    said.push_back({SpokenKeyRow(texts, row)});
  }
}

// Any name other than kA gives cursor B.
const CursorState& CursorOf(const MeasuringState& measuring, CursorName name) {
  return name == CursorName::kA ? measuring.a : measuring.b;
}

// The mode switched on says what the cursors read; a cursor moved or chosen by a key, the
// pointer or the page says what it reads now. The scrolling of a run says nothing.
void AnnounceMeasuring(const Texts& texts, const WindowState& before, const WindowState& now,
                       Said& said) {
  const MeasuringState& was = before.measuring;
  const MeasuringState& is = now.measuring;
  if (was.on != is.on) {
    said.push_back(
        {is.on ? texts.Get(Msg::kSaidMeasuringOn, {{"measurement", SpokenMeasurement(is, texts)}})
               : texts.Get(Msg::kSaidMeasuringOff)});
    // Switching the mode says the whole measurement and nothing about cursor moves made in the
    // same change.
    return;
  }
  if (is.on && was.moves != is.moves) {
    // Only the active cursor is said, even if both moved since the last Take. Its topic tags the
    // announcement by cursor.
    const CursorName name = is.active;
    said.push_back({texts.Get(Msg::kSaidCursor, {{"letter", CursorLetter(name)},
                                                 {"value", SpokenCursorValue(now, name)}}),
                    name == CursorName::kA ? Topic::kCursorA : Topic::kCursorB});
  }
}

}  // namespace

std::string SpokenCursorValue(const WindowState& state, CursorName name) {
  const Texts& texts = *state.texts;
  return texts.Get(Msg::kCursorValueSpoken,
                   {{"time", SpokenCursorTime(CursorOf(state.measuring, name).point, texts)},
                    {"delta", SpokenDelta(state.measuring.delta_tenths, texts)}});
}

std::string SpokenMeasurement(const MeasuringState& measuring, const Texts& texts) {
  return texts.Get(Msg::kMeasurementSpoken,
                   {{"a", SpokenCursor(CursorName::kA, measuring.a.point, texts)},
                    {"b", SpokenCursor(CursorName::kB, measuring.b.point, texts)},
                    {"delta", SpokenDelta(measuring.delta_tenths, texts)}});
}

// The estimate depends on both R3 and C, so both values are read.
std::string SpokenR3Value(const WindowState& state) {
  const Texts& texts = *state.texts;
  return texts.Get(Msg::kSpokenValueWithEstimate,
                   {{"value", SpokenKilohms(texts, state.r3.value)},
                    {"estimate", SpokenEstimate(texts, state.r3.value, state.c.value)}});
}

std::string SpokenCValue(const WindowState& state) {
  const Texts& texts = *state.texts;
  return texts.Get(Msg::kSpokenValueWithEstimate,
                   {{"value", SpokenMicrofarads(texts, state.c.value)},
                    {"estimate", SpokenEstimate(texts, state.r3.value, state.c.value)}});
}

std::vector<Announcement> Announcer::Take(const WindowState& now) {
  const Texts& texts = *now.texts;
  Said said;
  AnnounceRun(texts, last_, now, said);
  AnnounceTriggers(texts, last_, now, said);
  // Each spinner's strings are built on every Take, even when nothing about it changed.
  AnnounceSpinner(texts,
                  {"R3", SpokenKilohms(texts, now.r3.value), SpokenR3Value(now), Topic::kR3Value},
                  last_.r3, now.r3, now.spinners_free, said);
  AnnounceSpinner(texts,
                  {"C", SpokenMicrofarads(texts, now.c.value), SpokenCValue(now), Topic::kCValue},
                  last_.c, now.c, now.spinners_free, said);
  AnnounceCircuit(texts, last_, now, said);
  AnnounceKeyList(texts, last_, now, said);
  AnnounceMeasuring(texts, last_, now, said);
  // Stored after all comparisons, so each helper sees the same before. Without it, every change
  // would be said again.
  last_ = now;
  return said;
}

}  // namespace monostabil
