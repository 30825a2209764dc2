#include "window/pulse_length.h"

#include <cmath>
#include <numbers>

#include "model/circuit_model.h"
#include "window/readout.h"

namespace monostabil {

int64_t PulseLengthTenths(int16_t R3, int16_t C) {
  // The steps are kept in this order so the rounding sees exactly the same value every time.
  const double a = static_cast<double>(R3) * std::numbers::ln2;
  const double b = a * static_cast<double>(C);
  const double c = b / 100.0;
  return static_cast<int64_t>(std::nearbyint(c));
}

std::string PulseLengthText(const Texts& texts, int16_t R3, int16_t C) {
  return SecondsText(PulseLengthTenths(R3, C), texts);
}

}  // namespace monostabil
