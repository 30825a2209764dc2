/*
 * Turns cursor points and tenths of a second into the readout's shown and spoken texts. Every
 * string is a Texts template filled by name, so the language decides the wording and the decimal
 * separator, and the larger texts are built from the smaller ones above them.
 */
#include "window/readout.h"

#include "window/spoken_units.h"

namespace monostabil {

const char* CursorLetter(CursorName name) {
  return name == CursorName::kA ? "A" : "B";
}

std::string SecondsText(int64_t tenths, const Texts& texts) {
  return texts.Get(Msg::kSecondsShown, {{"seconds", texts.Decimal(tenths)}});
}

std::string CursorTimeText(int point, const Texts& texts) {
  const int64_t tenths = TenthsBeforeNewest(point);
  // A positive time before the newest point is shown as negative on the axis, with the Unicode
  // minus sign; zero gets no sign.
  return (tenths > 0 ? "\u2212" : "") + SecondsText(tenths, texts);
}

std::string DeltaText(int64_t tenths, const Texts& texts) {
  return texts.Get(Msg::kReadoutDelta, {{"seconds", SecondsText(tenths, texts)}});
}

std::array<std::string, 3> ReadoutParts(const Cursors& cursors, const Texts& texts) {
  const int a = cursors[CursorName::kA];
  const int b = cursors[CursorName::kB];
  const auto part = [&](CursorName name, int point) {
    return texts.Get(Msg::kReadoutCursor,
                     {{"letter", CursorLetter(name)}, {"time", CursorTimeText(point, texts)}});
  };
  // Δt comes from TenthsBetween of the two points, not from the two shown times.
  return {part(CursorName::kA, a), part(CursorName::kB, b), DeltaText(TenthsBetween(a, b), texts)};
}

std::string SpokenCursorTime(int point, const Texts& texts) {
  // The newest point has its own phrase instead of a zero count of seconds.
  if (point == kNewest) {
    return texts.Get(Msg::kSpokenAtNewest);
  }
  return texts.Get(Msg::kSpokenBeforeNewest,
                   {{"seconds", SpokenSeconds(texts, TenthsBeforeNewest(point))}});
}

std::string SpokenCursor(CursorName name, int point, const Texts& texts) {
  return texts.Get(Msg::kSpokenCursor,
                   {{"letter", CursorLetter(name)}, {"time", SpokenCursorTime(point, texts)}});
}

std::string SpokenDelta(int64_t tenths, const Texts& texts) {
  return texts.Get(Msg::kSpokenDelta, {{"seconds", SpokenSeconds(texts, tenths)}});
}

}  // namespace monostabil
