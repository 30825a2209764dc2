#include "window/screen_description.h"

#include "window/announcer.h"
#include "window/readout.h"
#include "window/spoken_units.h"

namespace monostabil {
namespace {

const char* NeedlePlace(Needle needle) {
  // In the order of Needle.
  static constexpr const char* kPlaces[] = {"na nule", "uprost\u0159ed stupnice", "na Ucc"};
  return kPlaces[static_cast<int>(needle)];
}

// A tinted transistor conducts fully; a needle at mid-scale beside no tint tells half the
// current.
std::string Conduction(const char* name, const MeterState& meter) {
  if (meter.tinted) {
    return std::string(name) + " vede";
  }
  return std::string(name) +
         (meter.needle == Needle::kMid ? " vede \u010d\u00e1ste\u010dn\u011b" : " nevede");
}

std::string Capacitor(const WindowState& state) {
  const IndicatorState& ind = state.indicators;
  const char* plate = ind.plus == PlusMark::kLeftPlate    ? ", plus u lev\u00e9 desky"
                      : ind.plus == PlusMark::kRightPlate ? ", plus u prav\u00e9 desky"
                                                          : "";
  const std::string charge =
      " (nabit\u00ed " + std::to_string(ind.charge_percent) + " procent" + plate + ")";
  if (state.run == RunState::kStopped) {
    return "Kondenz\u00e1tor C je vybit\u00fd.";
  }
  if (state.fully_charged) {
    return "Kondenz\u00e1tor C je nabit\u00fd" + charge + ", impuls lze spustit.";
  }
  if (state.circuit_state == StateTiming) {
    return "Kondenz\u00e1tor C se p\u0159eb\u00edj\u00ed p\u0159es R3" + charge + ".";
  }
  return "Kondenz\u00e1tor C se nab\u00edj\u00ed p\u0159es R4" + charge + ".";
}

}  // namespace

std::string DescribeScreen(const WindowState& state) {
  std::string text;
  switch (state.run) {
    case RunState::kStopped:
      text =
          "Stav p\u0159i otev\u0159en\u00ed popisu: simulace je zastaven\u00e1, START ji "
          "spust\u00ed.";
      break;
    case RunState::kRunning:
      text = "Stav p\u0159i otev\u0159en\u00ed popisu: simulace b\u011b\u017e\u00ed.";
      break;
    case RunState::kPaused:
      text = "Stav p\u0159i otev\u0159en\u00ed popisu: simulace je pozastaven\u00e1.";
      break;
  }
  // Appended piece by piece: g++ 12 warns falsely of overlapping copies in `" " + string`.
  text += ' ';
  text += Conduction("T1", state.indicators.t1);
  text += ", ";
  text += Conduction("T2", state.indicators.t2);
  text += ". ";
  text += Capacitor(state);
  text += std::string(" Ru\u010dka lev\u00e9ho voltmetru stoj\u00ed ") +
          NeedlePlace(state.indicators.t1.needle) + ", prav\u00e9ho " +
          NeedlePlace(state.indicators.t2.needle) + ".";
  text += " R3 je " + SpokenKilohms(state.r3.value) + ", C je " + SpokenMicrofarads(state.c.value) +
          ". " + SpokenPulseLength(state.r3.value, state.c.value) + ".";
  if (!state.spinners_free) {
    text += " R3 a C te\u010f nelze m\u011bnit, dokud se C znovu nenabije.";
  }
  if (state.measuring.on) {
    text += " M\u011b\u0159en\u00ed: " + SpokenMeasurement(state.measuring) +
            "; kl\u00e1vesy posouvaj\u00ed kurzor " + CursorLetter(state.measuring.active) + ".";
  }
  return text;
}

}  // namespace monostabil
