/*
 * Turns R3, C and times into spoken phrases through the count and tenths forms of Texts, and sets
 * the ln 2 estimate beside the length the simulation's ticks give.
 */
#include "window/spoken_units.h"

#include "model/circuit_model.h"
#include "window/pulse_length.h"

namespace monostabil {

std::string SpokenKilohms(const Texts& texts, int64_t kilohms) {
  return texts.Count(Msg::kSpokenKilohms, kilohms);
}

std::string SpokenMicrofarads(const Texts& texts, int64_t microfarads) {
  return texts.Count(Msg::kSpokenMicrofarads, microfarads);
}

std::string SpokenSeconds(const Texts& texts, int64_t tenths) {
  return texts.Tenths(Msg::kSpokenSeconds, tenths);
}

std::string SpokenEstimate(const Texts& texts, int16_t R3, int16_t C) {
  return texts.Get(Msg::kSpokenEstimate,
                   {{"seconds", SpokenSeconds(texts, PulseLengthTenths(R3, C))}});
}

std::string SpokenPulseLength(const Texts& texts, int16_t R3, int16_t C) {
  // The flip shows with the first tick of the timing run, the flip back with the switching tick.
  const int64_t ticks = TimingSwitchTick(1, R3, C) - 1;
  return texts.Get(Msg::kSpokenPulseLength,
                   {{"estimate", SpokenEstimate(texts, R3, C)},
                    {"seconds", SpokenSeconds(texts, ticks * kTickMs / 100)}});
}

}  // namespace monostabil
