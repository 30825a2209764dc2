#include "window/readout.h"

#include "window/spoken_units.h"

namespace monostabil {

const char* CursorLetter(CursorName name) {
  return name == CursorName::kA ? "A" : "B";
}

std::string SecondsText(int64_t tenths) {
  return std::to_string(tenths / 10) + "," + std::to_string(tenths % 10) + " s";
}

std::string CursorTimeText(int point) {
  const int64_t tenths = TenthsBeforeNewest(point);
  return (tenths > 0 ? "\u2212" : "") + SecondsText(tenths);
}

std::string DeltaText(int64_t tenths) {
  return "\u0394t = " + SecondsText(tenths);
}

std::array<std::string, 3> ReadoutParts(const Cursors& cursors) {
  const int a = cursors[CursorName::kA];
  const int b = cursors[CursorName::kB];
  return {"A: " + CursorTimeText(a), "B: " + CursorTimeText(b), DeltaText(TenthsBetween(a, b))};
}

std::string SpokenCursorTime(int point) {
  if (point == kNewest) {
    return "na nejnov\u011bj\u0161\u00edm bod\u011b";
  }
  return SpokenSeconds(TenthsBeforeNewest(point)) + " p\u0159ed nejnov\u011bj\u0161\u00edm bodem";
}

std::string SpokenCursor(CursorName name, int point) {
  return std::string("kurzor ") + CursorLetter(name) + " " + SpokenCursorTime(point);
}

std::string SpokenDelta(int64_t tenths) {
  return "delta t je " + SpokenSeconds(tenths);
}

}  // namespace monostabil
