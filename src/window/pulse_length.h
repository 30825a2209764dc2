// The pulse length tau * ln 2 shown beside the spinners, in seconds with one decimal.
#pragma once

#include <cstdint>
#include <string>

#include "texts/texts.h"

namespace monostabil {

// tau * ln 2 in tenths of a second for R3 in kOhm and C in uF (R3 * C is a time in ms).
int64_t PulseLengthTenths(int16_t R3, int16_t C);

// The label text: "10,4 s" for 300 kOhm and 50 uF; always one decimal, with the language's
// separator ("10.4 s" in English).
std::string PulseLengthText(const Texts& texts, int16_t R3, int16_t C);
// The same in Czech, the program's own language.
inline std::string PulseLengthText(int16_t R3, int16_t C) {
  return PulseLengthText(DefaultTexts(), R3, C);
}

}  // namespace monostabil
