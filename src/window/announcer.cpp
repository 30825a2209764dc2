#include "window/announcer.h"

#include "window/key_list.h"
#include "window/readout.h"
#include "window/spoken_units.h"

namespace monostabil {
namespace {

using Said = std::vector<Announcement>;

void AnnounceRun(const WindowState& before, const WindowState& now, Said& said) {
  if (before.run == now.run) {
    return;
  }
  if (now.run == RunState::kStopped) {
    said.push_back({"STOP, obvod je vypnut\u00fd."});
  } else if (before.run == RunState::kStopped) {
    said.push_back({"START, obvod se zap\u00edn\u00e1 a C se nab\u00edj\u00ed."});
  } else if (now.run == RunState::kPaused) {
    said.push_back({"Pozastaveno."});
  } else {
    said.push_back({"Simulace pokra\u010duje."});
  }
}

// Each press of the trigger between the two states. The presses that started a pulse came
// first: every later one found the pulse under way.
void AnnounceTriggers(const WindowState& before, const WindowState& now, Said& said) {
  const int started = now.pulses_started - before.pulses_started;
  for (int press = 0; press < now.trigger_presses - before.trigger_presses; ++press) {
    if (press < started) {
      said.push_back({"Impuls p\u0159ijat."});
    } else if (now.run == RunState::kStopped) {
      said.push_back({"Impuls nem\u00e1 \u00fa\u010dinek: simulace neb\u011b\u017e\u00ed."});
    } else if (now.circuit_state == StateTiming) {
      said.push_back({"Impuls nep\u0159ijat: impuls pr\u00e1v\u011b prob\u00edh\u00e1."});
    } else {
      said.push_back({"Impuls nep\u0159ijat: C se je\u0161t\u011b nab\u00edj\u00ed."});
    }
  }
}

// A press that changed a spinner says its new value; one that changed nothing says why.
// `quantity` is the value alone ("500 kiloohmů"), `value` with the estimate it gives.
void AnnounceSpinner(const char* name, const SpinnerState& before, const SpinnerState& now,
                     const std::string& quantity, const std::string& value, bool free, Topic topic,
                     Said& said) {
  if (before.value != now.value) {
    said.push_back({std::string(name) + " " + value + ".", topic});
    return;
  }
  if (before.presses == now.presses) {
    return;
  }
  if (!free) {
    said.push_back({std::string(name) + " te\u010f nelze m\u011bnit, dokud se C znovu nenabije."});
  } else if (now.value >= now.max) {
    said.push_back({std::string(name) + " " + quantity + ", nejvy\u0161\u0161\u00ed hodnota."});
  } else if (now.value <= now.min) {
    said.push_back({std::string(name) + " " + quantity + ", nejni\u017e\u0161\u00ed hodnota."});
  }
}

void AnnounceCircuit(const WindowState& before, const WindowState& now, Said& said) {
  if (now.run == RunState::kStopped) {
    return;
  }
  if (!QuasiStable(before) && QuasiStable(now)) {
    said.push_back({"P\u0159eklopeno: T2 vede, T1 nevede. Impuls potrv\u00e1 " +
                    SpokenSeconds(static_cast<int64_t>(now.pulse_ticks_left) * kTickMs / 100) +
                    "."});
  }
  if (QuasiStable(before) && now.circuit_state == StateRecovery) {
    said.push_back({"Konec impulsu: T1 vede, T2 nevede."});
  }
  if (!before.fully_charged && now.fully_charged) {
    said.push_back({"C je nabit\u00fd, lze spustit impuls."});
  }
}

// The window's list of keys as it appears: a title, then each key with its meaning on its own.
void AnnounceKeyList(const WindowState& before, const WindowState& now, Said& said) {
  if (before.help_showing == now.help_showing) {
    return;
  }
  if (!now.help_showing) {
    said.push_back({"Seznam kl\u00e1ves okna zav\u0159en."});
    return;
  }
  said.push_back({"Kl\u00e1vesy okna:"});
  for (const KeyRow& row : KeyListRows()) {
    said.push_back({SpokenKeyRow(row) + "."});
  }
}

const CursorState& CursorOf(const MeasuringState& measuring, CursorName name) {
  return name == CursorName::kA ? measuring.a : measuring.b;
}

// The mode switched on says what the cursors read; a cursor moved or chosen by a key, the
// pointer or the page says what it reads now. The scrolling of a run says nothing.
void AnnounceMeasuring(const WindowState& before, const WindowState& now, Said& said) {
  const MeasuringState& was = before.measuring;
  const MeasuringState& is = now.measuring;
  if (was.on != is.on) {
    said.push_back({is.on ? "M\u011b\u0159en\u00ed: " + SpokenMeasurement(is) + "."
                          : "M\u011b\u0159en\u00ed skon\u010deno."});
    return;
  }
  if (is.on && was.moves != is.moves) {
    const CursorName name = is.active;
    said.push_back(
        {"Kurzor " + std::string(CursorLetter(name)) + " " + SpokenCursorValue(now, name) + ".",
         name == CursorName::kA ? Topic::kCursorA : Topic::kCursorB});
  }
}

}  // namespace

std::string SpokenCursorValue(const WindowState& state, CursorName name) {
  return SpokenCursorTime(CursorOf(state.measuring, name).point) + ", " +
         SpokenDelta(state.measuring.delta_tenths);
}

std::string SpokenMeasurement(const MeasuringState& measuring) {
  return SpokenCursor(CursorName::kA, measuring.a.point) + ", " +
         SpokenCursor(CursorName::kB, measuring.b.point) + ", " +
         SpokenDelta(measuring.delta_tenths);
}

std::string SpokenR3Value(const WindowState& state) {
  return SpokenKilohms(state.r3.value) + ", " + SpokenEstimate(state.r3.value, state.c.value);
}

std::string SpokenCValue(const WindowState& state) {
  return SpokenMicrofarads(state.c.value) + ", " + SpokenEstimate(state.r3.value, state.c.value);
}

std::vector<Announcement> Announcer::Take(const WindowState& now) {
  Said said;
  AnnounceRun(last_, now, said);
  AnnounceTriggers(last_, now, said);
  AnnounceSpinner("R3", last_.r3, now.r3, SpokenKilohms(now.r3.value), SpokenR3Value(now),
                  now.spinners_free, Topic::kR3Value, said);
  AnnounceSpinner("C", last_.c, now.c, SpokenMicrofarads(now.c.value), SpokenCValue(now),
                  now.spinners_free, Topic::kCValue, said);
  AnnounceCircuit(last_, now, said);
  AnnounceKeyList(last_, now, said);
  AnnounceMeasuring(last_, now, said);
  last_ = now;
  return said;
}

}  // namespace monostabil
