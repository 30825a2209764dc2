// Renders the window headless and writes it as a PNG, for looking at it without a display.
//
//   form_snapshot OUT.png                the first look
//   form_snapshot OUT.png everything     every strip, tint, needle, mark and the full bar shown
//   form_snapshot OUT.png run MS [trigger-at MS]
//                                        START, optionally the trigger at that time, then the
//                                        look MS milliseconds after START
#include <cstdio>
#include <cstdlib>
#include <string>

#include "artwork/artwork.h"
#include "platform/headless/headless_host.h"
#include "toolkit/freetype/freetype_font_provider.h"
#include "window/tform1.h"

using namespace monostabil;

namespace {

void ShowEverything(TForm1& form) {
  for (const auto& child : form.Panel3->Children()) {
    auto* image = dynamic_cast<TImage*>(child.get());
    if (image != nullptr) {
      image->SetVisible(true);
    }
  }
  form.indicators.Image59->SetTop(116);
  form.indicators.Image59->SetHeight(25);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: form_snapshot OUT.png [everything | run MS [trigger-at MS]]\n");
    return 2;
  }
  std::string error;
  auto fonts = CreateFreeTypeFontProvider(&error);
  if (!fonts) {
    std::fprintf(stderr, "form_snapshot: %s\n", error.c_str());
    return 1;
  }
  const Artwork artwork = DrawArtwork(*fonts);
  VirtualClock clock;
  TForm1 form(clock, *fonts, artwork);
  HeadlessHost host(form, clock);

  const std::string mode = argc > 2 ? argv[2] : "";
  if (mode == "everything") {
    ShowEverything(form);
  } else if (mode == "run" && argc > 3) {
    const int64_t run_ms = std::atoll(argv[3]);
    const int64_t trigger_ms = argc > 5 ? std::atoll(argv[5]) : -1;
    host.Click(56, 36);  // START
    if (trigger_ms >= 0) {
      host.Advance(trigger_ms);
      host.Click(53, 260);  // the trigger button
      host.Advance(run_ms - trigger_ms);
    } else {
      host.Advance(run_ms);
    }
  }
  if (!WritePng(host.Frame(), argv[1], &error)) {
    std::fprintf(stderr, "form_snapshot: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
