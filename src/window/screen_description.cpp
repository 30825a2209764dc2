/*
 * Builds one paragraph describing the window from a WindowState snapshot: run state, transistor
 * conduction, the capacitor, the needles, R3, C and the pulse length, then the spinner lock and
 * the measurement when they apply. The helpers in the unnamed namespace each pick a Msg from the
 * state and fill it, and DescribeScreen joins their texts with single spaces in a fixed order.
 */
#include "window/screen_description.h"

#include "window/announcer.h"
#include "window/readout.h"
#include "window/spoken_units.h"

namespace monostabil {
namespace {

Msg NeedlePlace(Needle needle) {
  // In the order of Needle.
  static constexpr Msg kPlaces[] = {Msg::kNeedleAtZero, Msg::kNeedleAtMid, Msg::kNeedleAtUcc};
  // The index is the enum's underlying value, so kPlaces needs one entry per Needle, in the same
  // order.
  return kPlaces[static_cast<int>(needle)];
}

// A tinted transistor conducts fully; a needle at mid-scale beside no tint tells half the
// current.
std::string Conduction(const Texts& texts, const char* name, const MeterState& meter) {
  // The tint is checked first: a tinted meter conducts whatever its needle shows; untinted, only a
  // mid needle gives the partial sentence.
  const Msg says = meter.tinted                   ? Msg::kDescribeConducts
                   : meter.needle == Needle::kMid ? Msg::kDescribeConductsPartly
                                                  : Msg::kDescribeConductsNot;
  return texts.Get(says, {{"name", name}});
}

std::string Capacitor(const Texts& texts, const WindowState& state) {
  const IndicatorState& ind = state.indicators;
  // Stopped, the capacitor is described as discharged without reading the indicators.
  if (state.run == RunState::kStopped) {
    return texts.Get(Msg::kDescribeDischarged);
  }
  const Msg plate = ind.plus == PlusMark::kLeftPlate    ? Msg::kChargePlusLeft
                    : ind.plus == PlusMark::kRightPlate ? Msg::kChargePlusRight
                                                        : Msg::kChargeNoPlus;
  // Count fills the plate's template with the percentage, so the language can make the words agree
  // with the number.
  const std::string charge = texts.Count(plate, ind.charge_percent);
  // fully_charged wins; otherwise StateTiming means recharging and any other circuit state means
  // charging.
  const Msg says = state.fully_charged                  ? Msg::kDescribeCharged
                   : state.circuit_state == StateTiming ? Msg::kDescribeRecharging
                                                        : Msg::kDescribeCharging;
  return texts.Get(says, {{"charge", charge}});
}

Msg RunSentence(RunState run) {
  switch (run) {
    case RunState::kStopped:
      return Msg::kDescribeStopped;
    case RunState::kRunning:
      return Msg::kDescribeRunning;
    case RunState::kPaused:
      return Msg::kDescribePaused;
  }
  // Reached only with a value outside the three enumerators.
  return Msg::kDescribeStopped;
}

}  // namespace

std::string DescribeScreen(const WindowState& state) {
  const Texts& texts = *state.texts;
  const IndicatorState& ind = state.indicators;
  // Appended piece by piece: g++ 12 warns falsely of overlapping copies in `" " + string`.
  std::string text = texts.Get(RunSentence(state.run));
  text += ' ';
  text += texts.Get(Msg::kDescribeTransistors, {{"t1", Conduction(texts, "T1", ind.t1)},
                                                {"t2", Conduction(texts, "T2", ind.t2)}});
  text += ' ';
  text += Capacitor(texts, state);
  text += ' ';
  text += texts.Get(Msg::kDescribeNeedles, {{"left", texts.Get(NeedlePlace(ind.t1.needle))},
                                            {"right", texts.Get(NeedlePlace(ind.t2.needle))}});
  text += ' ';
  text += texts.Get(Msg::kDescribeValues,
                    {{"r3", SpokenKilohms(texts, state.r3.value)},
                     {"c", SpokenMicrofarads(texts, state.c.value)},
                     {"pulse", SpokenPulseLength(texts, state.r3.value, state.c.value)}});
  // These two sentences are added only when they apply, each after its own space.
  if (!state.spinners_free) {
    text += ' ';
    text += texts.Get(Msg::kDescribeLocked);
  }
  if (state.measuring.on) {
    text += ' ';
    text += texts.Get(Msg::kDescribeMeasuring,
                      {{"measurement", SpokenMeasurement(state.measuring, texts)},
                       {"letter", CursorLetter(state.measuring.active)}});
  }
  return text;
}

}  // namespace monostabil
