#include "window/announcer.h"

#include "window/pulse_length.h"

namespace monostabil {
namespace {

// The circuit rests in its quasi-stable state from the first tick of a timing run on: the
// trigger itself sets the state, but T1 goes off (and T2 is tinted) only with that tick.
bool QuasiStable(const WindowState& s) {
  return s.run != RunState::kStopped && s.circuit_state == StateTiming && s.t1_collector_level == 0;
}

std::string PulseLength(const WindowState& s) {
  return PulseLengthText(s.r3, s.c);
}

void AnnounceRun(const WindowState& before, const WindowState& now,
                 std::vector<std::string>& said) {
  if (before.run == now.run) {
    return;
  }
  if (now.run == RunState::kStopped) {
    said.emplace_back("STOP: simulace zastavena, obvod je vypnut\u00fd.");
  } else if (before.run == RunState::kStopped) {
    said.emplace_back(
        "START: simulace b\u011b\u017e\u00ed, obvod se zap\u00edn\u00e1 a C se nab\u00edj\u00ed.");
  } else if (now.run == RunState::kPaused) {
    said.emplace_back("Simulace pozastavena.");
  } else {
    said.emplace_back("Simulace pokra\u010duje.");
  }
}

// Each press of the trigger between the two states. The model takes a trigger exactly while
// C is fully charged, and the press itself leaves the charge as it was.
void AnnounceTriggers(const WindowState& before, const WindowState& now,
                      std::vector<std::string>& said) {
  for (int press = before.trigger_presses; press < now.trigger_presses; ++press) {
    if (now.run == RunState::kStopped) {
      said.emplace_back("Impuls nem\u00e1 \u00fa\u010dinek: simulace neb\u011b\u017e\u00ed.");
    } else if (now.fully_charged) {
      said.emplace_back("Impuls p\u0159ijat.");
    } else {
      said.emplace_back(
          "Impuls nep\u0159ijat: kondenz\u00e1tor C se je\u0161t\u011b nab\u00edj\u00ed.");
    }
  }
}

void AnnounceValues(const WindowState& before, const WindowState& now,
                    std::vector<std::string>& said) {
  if (before.r3 != now.r3) {
    said.push_back("R3 = " + ResistanceText(now.r3) + ", d\u00e9lka impulsu " + PulseLength(now) +
                   ".");
  }
  if (before.c != now.c) {
    said.push_back("C = " + CapacitanceText(now.c) + ", d\u00e9lka impulsu " + PulseLength(now) +
                   ".");
  }
}

void AnnounceCircuit(const WindowState& before, const WindowState& now,
                     std::vector<std::string>& said) {
  if (now.run == RunState::kStopped) {
    return;
  }
  if (!QuasiStable(before) && QuasiStable(now)) {
    said.push_back(
        "Obvod se p\u0159eklopil do kvazistabiln\u00edho stavu: T1 nevede, T2 vede, C se "
        "p\u0159eb\u00edj\u00ed p\u0159es R3. Impuls potrv\u00e1 " +
        PulseLength(now) + ".");
  }
  if (QuasiStable(before) && now.circuit_state == StateRecovery) {
    said.emplace_back(
        "Konec impulsu: obvod se p\u0159eklopil zp\u011bt, T1 znovu vede, T2 se zav\u00edr\u00e1 a "
        "C "
        "se nab\u00edj\u00ed p\u0159es R4.");
  }
  if (!before.fully_charged && now.fully_charged) {
    said.emplace_back(
        "C je nabit\u00fd, obvod je ve stabiln\u00edm stavu: T1 vede, T2 nevede. Lze spustit "
        "impuls.");
  }
}

}  // namespace

std::vector<std::string> Announcer::Take(const WindowState& now) {
  std::vector<std::string> said;
  AnnounceRun(last_, now, said);
  AnnounceTriggers(last_, now, said);
  AnnounceValues(last_, now, said);
  AnnounceCircuit(last_, now, said);
  last_ = now;
  return said;
}

}  // namespace monostabil
