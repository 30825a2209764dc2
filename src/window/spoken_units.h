// Quantities as a listener hears them: units in words with the language's number agreement
// ("300 kiloohmů", "1 sekunda", "2 sekundy", "5 sekund", "10,4 sekundy"; "10.4 seconds"), for
// every text that is meant to be spoken. What the window and the page show keep their signs
// ("300 kΩ", "10,4 s").
#pragma once

#include <cstdint>
#include <string>

#include "texts/texts.h"

namespace monostabil {

std::string SpokenKilohms(const Texts& texts, int64_t kilohms);
std::string SpokenMicrofarads(const Texts& texts, int64_t microfarads);
// A time in tenths of a second: whole seconds as a count ("13 sekund"), others with one
// decimal, in the form the language gives a number with decimals ("12,8 sekundy").
std::string SpokenSeconds(const Texts& texts, int64_t tenths);

// The panel's estimate of the pulse length, its symbol in words: "tau krát ln 2 je 10,4
// sekundy".
std::string SpokenEstimate(const Texts& texts, int16_t R3, int16_t C);

// The pulse length both ways: the estimate and the quasi-stable state as the simulation runs it
// after a trigger in the settled state ("Délka impulsu: odhad tau krát ln 2 je 10,4 sekundy, v
// simulaci 12,8 sekundy"). The simulation ends the pulse when UC passes its threshold, which
// comes later than ln 2 of the way.
std::string SpokenPulseLength(const Texts& texts, int16_t R3, int16_t C);

}  // namespace monostabil
