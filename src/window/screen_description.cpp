#include "window/screen_description.h"

#include "window/spoken_units.h"
#include "window/window_state.h"

namespace monostabil {
namespace {

enum class Needle { kZero, kMid, kUcc };

Needle NeedleOf(const MeterControls& meter) {
  if (meter.at_ucc->Visible()) {
    return Needle::kUcc;
  }
  return meter.at_mid->Visible() ? Needle::kMid : Needle::kZero;
}

const char* NeedlePlace(Needle needle) {
  // In the order of Needle.
  static constexpr const char* kPlaces[] = {"na nule", "uprost\u0159ed stupnice", "na Ucc"};
  return kPlaces[static_cast<int>(needle)];
}

// A tinted transistor conducts fully; a needle at mid-scale beside no tint tells half the
// current.
std::string Conduction(const char* name, const MeterControls& meter) {
  if (meter.tint->Visible()) {
    return std::string(name) + " vede";
  }
  return std::string(name) +
         (NeedleOf(meter) == Needle::kMid ? " vede \u010d\u00e1ste\u010dn\u011b" : " nevede");
}

std::string Capacitor(const TForm1& form, const WindowState& state) {
  const IndicatorControls& ind = form.indicators;
  const int percent = ind.Image59->Height() * 4;  // the bar is full at 25 px
  const char* plate = ind.Image62->Visible()   ? ", plus u lev\u00e9 desky"
                      : ind.Image63->Visible() ? ", plus u prav\u00e9 desky"
                                               : "";
  const std::string charge = " (nabit\u00ed " + std::to_string(percent) + " procent" + plate + ")";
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

std::string DescribeScreen(const TForm1& form) {
  const WindowState state = ReadWindowState(form);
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
  text += Conduction("T1", form.indicators.left);
  text += ", ";
  text += Conduction("T2", form.indicators.right);
  text += ". ";
  text += Capacitor(form, state);
  text += std::string(" Ru\u010dka lev\u00e9ho voltmetru stoj\u00ed ") +
          NeedlePlace(NeedleOf(form.indicators.left)) + ", prav\u00e9ho " +
          NeedlePlace(NeedleOf(form.indicators.right)) + ".";
  text += " R3 je " + SpokenKilohms(state.r3.value) + ", C je " + SpokenMicrofarads(state.c.value) +
          ". " + SpokenPulseLength(state.r3.value, state.c.value) + ".";
  if (!state.spinners_free) {
    text += " R3 a C te\u010f nelze m\u011bnit, dokud se C znovu nenabije.";
  }
  return text;
}

}  // namespace monostabil
