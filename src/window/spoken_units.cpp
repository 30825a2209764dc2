#include "window/spoken_units.h"

#include <cstdlib>

#include "model/circuit_model.h"
#include "window/pulse_length.h"

namespace monostabil {

const char* CzechCountForm(int64_t count, const char* one, const char* few, const char* many) {
  const int64_t n = std::llabs(count);
  if (n == 1) {
    return one;
  }
  return n >= 2 && n <= 4 ? few : many;
}

std::string SpokenKilohms(int64_t kilohms) {
  return std::to_string(kilohms) + " " +
         CzechCountForm(kilohms, "kiloohm", "kiloohmy", "kiloohm\u016f");
}

std::string SpokenMicrofarads(int64_t microfarads) {
  return std::to_string(microfarads) + " " +
         CzechCountForm(microfarads, "mikrofarad", "mikrofarady", "mikrofarad\u016f");
}

std::string SpokenSeconds(int64_t tenths) {
  if (tenths % 10 == 0) {
    const int64_t seconds = tenths / 10;
    return std::to_string(seconds) + " " + CzechCountForm(seconds, "sekunda", "sekundy", "sekund");
  }
  return std::to_string(tenths / 10) + "," + std::to_string(std::llabs(tenths % 10)) + " sekundy";
}

std::string SpokenEstimate(int16_t R3, int16_t C) {
  return "tau kr\u00e1t ln 2 je " + SpokenSeconds(PulseLengthTenths(R3, C));
}

std::string SpokenPulseLength(int16_t R3, int16_t C) {
  // The flip shows with the first tick of the timing run, the flip back with the switching tick.
  const int64_t ticks = TimingSwitchTick(1, R3, C) - 1;
  return "D\u00e9lka impulsu: odhad " + SpokenEstimate(R3, C) + ", v simulaci " +
         SpokenSeconds(ticks * kTickMs / 100);
}

}  // namespace monostabil
