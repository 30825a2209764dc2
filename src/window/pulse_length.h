// The pulse length tau * ln 2 shown beside the spinners, in seconds with one decimal.
#pragma once

#include <cstdint>
#include <string>

namespace monostabil {

// tau * ln 2 in tenths of a second for R3 in kOhm and C in uF (R3 * C is a time in ms).
int64_t PulseLengthTenths(int16_t R3, int16_t C);

// The label text: "10,4 s" for 300 kOhm and 50 uF; always one digit after the comma.
std::string PulseLengthText(int16_t R3, int16_t C);

}  // namespace monostabil
