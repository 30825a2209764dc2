// What the measuring cursors read, in words and signs: each cursor's time before the newest
// point and the time between the two, as the window shows them ("A: −16,0 s", "Δt = 12,8 s")
// and as a listener hears them ("16 sekund před nejnovějším bodem", "delta t je 12,8 sekundy"),
// in the window's language (Czech, the program's own, unless told).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "oscillograms/cursors.h"
#include "texts/texts.h"

namespace monostabil {

// "A" or "B".
const char* CursorLetter(CursorName name);

// A time in tenths of a second as the window shows it: "12,8 s" ("12.8 s" in English).
std::string SecondsText(int64_t tenths, const Texts& texts = DefaultTexts());

// A cursor's time before the newest point as a time on the axis, the newest point at 0:
// "−16,0 s" ("0,0 s" on the newest point itself).
std::string CursorTimeText(int point, const Texts& texts = DefaultTexts());
// The time between the cursors: "Δt = 12,8 s".
std::string DeltaText(int64_t tenths, const Texts& texts = DefaultTexts());
// The window's readout, in its three parts: "A: −16,0 s", "B: −3,2 s", "Δt = 12,8 s".
std::array<std::string, 3> ReadoutParts(const Cursors& cursors,
                                        const Texts& texts = DefaultTexts());

// "16 sekund před nejnovějším bodem"; "na nejnovějším bodě" on the newest point.
std::string SpokenCursorTime(int point, const Texts& texts = DefaultTexts());
// "kurzor A 16 sekund před nejnovějším bodem".
std::string SpokenCursor(CursorName name, int point, const Texts& texts = DefaultTexts());
// "delta t je 12,8 sekundy".
std::string SpokenDelta(int64_t tenths, const Texts& texts = DefaultTexts());

}  // namespace monostabil
