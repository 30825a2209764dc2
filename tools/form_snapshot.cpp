// Renders the window headless and writes it as a PNG, for looking at it without a display. An
// OUT name ending in .rgb gets the bare pixels instead: 8-bit R, G, B, row by row from the
// top, no header (the browser test compares its canvas with them).
//
//   form_snapshot OUT.png                the first look
//   form_snapshot OUT.png everything     every strip, tint, needle, mark and the full bar shown
//   form_snapshot OUT.png run MS [trigger-at MS]
//                                        START, optionally the trigger at that time, then the
//                                        look MS milliseconds after START
//   form_snapshot OUT.png clicks X,Y [X,Y ...]
//                                        clicks at these window points, no time passing
//   form_snapshot OUT.png keys KEY [KEY ...]
//                                        these keys pressed and released, no time passing;
//                                        KEY is tab, f1, s, i, p, k, up, down, left or right
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

#include "platform/headless/headless_host.h"
#include "window/desktop_program.h"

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

std::optional<Key> KeyNamed(const std::string& name) {
  static const std::pair<const char*, Key> kNames[] = {
      {"tab", Key::kTab},   {"f1", Key::kF1},       {"s", Key::kLetterS}, {"i", Key::kLetterI},
      {"p", Key::kLetterP}, {"k", Key::kLetterK},   {"up", Key::kUp},     {"down", Key::kDown},
      {"left", Key::kLeft}, {"right", Key::kRight},
  };
  for (const auto& [text, key] : kNames) {
    if (name == text) {
      return key;
    }
  }
  return std::nullopt;
}

bool WriteRawRgb(const Bitmap& bitmap, const std::string& path, std::string* error) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) {
    *error = "cannot open " + path + " for writing";
    return false;
  }
  bool written = true;
  for (int y = 0; y < bitmap.Height() && written; ++y) {
    const auto row_bytes = static_cast<size_t>(bitmap.Stride());
    written = std::fwrite(bitmap.Row(y), 1, row_bytes, file) == row_bytes;
  }
  if (std::fclose(file) != 0 || !written) {
    *error = "cannot write " + path;
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr,
                 "usage: form_snapshot OUT.png|OUT.rgb "
                 "[everything | run MS [trigger-at MS] | clicks X,Y [X,Y ...] | keys KEY ...]\n");
    return 2;
  }
  VirtualClock clock;
  const auto form = DesktopProgram("form_snapshot").NewWindow(clock);
  HeadlessHost host(*form, clock);

  const std::string mode = argc > 2 ? argv[2] : "";
  if (mode == "everything") {
    ShowEverything(*form);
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
  } else if (mode == "clicks") {
    for (int i = 3; i < argc; ++i) {
      int x = 0;
      int y = 0;
      if (std::sscanf(argv[i], "%d,%d", &x, &y) != 2) {
        std::fprintf(stderr, "form_snapshot: %s is not a point X,Y\n", argv[i]);
        return 2;
      }
      host.Click(x, y);
    }
  } else if (mode == "keys") {
    for (int i = 3; i < argc; ++i) {
      const auto key = KeyNamed(argv[i]);
      if (!key) {
        std::fprintf(stderr, "form_snapshot: %s is not a key it knows\n", argv[i]);
        return 2;
      }
      host.PressKey(*key);
      host.ReleaseKey(*key);
    }
  }
  const std::string out = argv[1];
  std::string error;
  const bool ok = out.ends_with(".rgb") ? WriteRawRgb(host.Frame(), out, &error)
                                        : WritePng(host.Frame(), out, &error);
  if (!ok) {
    std::fprintf(stderr, "form_snapshot: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
