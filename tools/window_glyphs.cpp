#include "window_glyphs.h"

#include "platform/headless/virtual_clock.h"
#include "toolkit/atlas/recording_font_provider.h"
#include "window/program.h"

namespace monostabil {

namespace {

// Everything one window can draw in its language.
void DrawEverything(TForm1& form) {
  form.Compose();
  // The value labels and the pulse length for every pair of spinner positions, written by the
  // spinners' own handlers.
  TUpDown& r3 = *form.UpDown1;
  TUpDown& c = *form.UpDown2;
  for (int r = r3.Min(); r <= r3.Max(); r += r3.Increment()) {
    for (int cap = c.Min(); cap <= c.Max(); cap += c.Increment()) {
      r3.SetPosition(static_cast<int16_t>(r));
      c.SetPosition(static_cast<int16_t>(cap));
      form.UpDown1Click(UpDownButton::btNext);
      form.UpDown2Click(UpDownButton::btNext);
      form.Compose();
    }
  }
  // The captions of the START/STOP button in both states.
  form.Panel2Click();
  form.Compose();
  form.Panel2Click();
  form.Compose();
  // The list of keys.
  form.HelpClick();
  form.Compose();
  form.HelpClick();
  // The measuring cursors, their letters and their readout, with cursor A walked over every
  // point, so each time and each time between the cursors is drawn.
  form.MeasureClick();
  form.Compose();
  for (int point = 0; point <= kNewest; ++point) {
    form.PlaceCursor(CursorName::kA, point);
    form.Compose();
  }
}

}  // namespace

GlyphAtlas RecordWindowGlyphs(FontProvider& fonts) {
  auto recording = std::make_unique<RecordingFontProvider>(fonts);
  const RecordingFontProvider& recorder = *recording;
  const Program program(std::move(recording));
  VirtualClock clock;
  // A window in each language the program carries.
  for (const Texts* texts : CompiledLanguages()) {
    DrawEverything(*program.NewWindow(clock, *texts));
  }
  return recorder.Recorded();
}

}  // namespace monostabil
