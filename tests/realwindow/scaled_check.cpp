// Checks a window that shows the form at any scale: its client area in a screenshot must hold
// exactly the pixels that the view arithmetic draws from a headless frame (nearest neighbour
// at whole numbers, sharp bilinear between them, white around the form).
//
//   scaled_check SHOT.xwd LEFT TOP WIDTH HEIGHT REF.png step STEP [save OUT.png]
//   scaled_check SHOT.xwd LEFT TOP WIDTH HEIGHT REF.png fit [save OUT.png]
//
// LEFT TOP WIDTH HEIGHT is the client area on the screen; REF is a headless frame of the form.
// `step STEP` is a window at that zoom step, the form at its corner; `fit` is full screen, the
// form as large as the area holds it, centred. `save` writes the client area as a PNG.
//
// Prints one line. The exit code is 0 when every pixel is as drawn, 1 when any differs and 2
// when a file could not be read or the command line is wrong.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/headless/headless_host.h"
#include "platform/view/draw_scaled.h"
#include "png_reader.h"
#include "xwd_file.h"

using namespace monostabil;

namespace {

// How many differing pixels a failed check lists.
constexpr int kListed = 5;

std::string Text(Rgb c) {
  return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

int Usage() {
  std::fprintf(stderr,
               "usage: scaled_check SHOT.xwd LEFT TOP WIDTH HEIGHT REF.png step STEP|fit "
               "[save OUT.png]\n");
  return 2;
}

bool ReadInt(const char* text, int* value) {
  char* end = nullptr;
  const long v = std::strtol(text, &end, 10);
  *value = static_cast<int>(v);
  return end != text && *end == '\0';
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 8) {
    return Usage();
  }
  Rect area;
  if (!ReadInt(argv[2], &area.left) || !ReadInt(argv[3], &area.top) ||
      !ReadInt(argv[4], &area.width) || !ReadInt(argv[5], &area.height) || area.IsEmpty()) {
    return Usage();
  }
  int next = 7;
  const std::string how = argv[next++];
  double step = 0;
  if (how == "step") {
    char* end = nullptr;
    step = next < argc ? std::strtod(argv[next], &end) : 0;
    if (end == nullptr || end == argv[next] || *end != '\0' || !(step >= 1)) {
      return Usage();
    }
    ++next;
  } else if (how != "fit") {
    return Usage();
  }
  const char* save = nullptr;
  if (next + 1 < argc && std::string(argv[next]) == "save") {
    save = argv[next + 1];
    next += 2;
  }
  if (next != argc) {
    return Usage();
  }

  std::string error;
  const auto screen = ReadXwd(argv[1], &error);
  const auto frame = screen ? ReadPng(argv[6], &error) : std::nullopt;
  if (!frame) {
    std::fprintf(stderr, "scaled_check: %s\n", error.c_str());
    return 2;
  }
  if (!screen->Bounds().Contains(area)) {
    std::fprintf(stderr, "scaled_check: the client area does not lie on the %dx%d screen\n",
                 screen->Width(), screen->Height());
    return 2;
  }
  const View view = how == "fit"
                        ? FittedView(frame->Width(), frame->Height(), area.width, area.height)
                        : ZoomedView(step, frame->Width(), frame->Height());
  std::vector<uint32_t> drawn(static_cast<size_t>(area.width) * static_cast<size_t>(area.height));
  const PixelLayout layout;
  DrawScaled(*frame, view, Rect{0, 0, area.width, area.height},
             WindowPixels{reinterpret_cast<uint8_t*>(drawn.data()), area.width * 4, area.width,
                          area.height, layout});

  Bitmap seen(area.width, area.height);
  int differing = 0;
  std::string listed;
  for (int y = 0; y < area.height; ++y) {
    for (int x = 0; x < area.width; ++x) {
      const Rgb on_screen = screen->At(area.left + x, area.top + y);
      seen.Set(x, y, on_screen);
      const uint32_t p = drawn[static_cast<size_t>(y) * area.width + x];
      const Rgb wanted{static_cast<uint8_t>(p >> layout.red_shift),
                       static_cast<uint8_t>(p >> layout.green_shift),
                       static_cast<uint8_t>(p >> layout.blue_shift)};
      if (on_screen != wanted && ++differing <= kListed) {
        listed += " (" + std::to_string(x) + "," + std::to_string(y) + "): " + Text(on_screen) +
                  " instead of " + Text(wanted) + ";";
      }
    }
  }
  if (save != nullptr && !WritePng(seen, save, &error)) {
    std::fprintf(stderr, "scaled_check: %s\n", error.c_str());
    return 2;
  }
  const std::string what = std::to_string(area.width) + "x" + std::to_string(area.height) +
                           " client area showing " + argv[6] + " at " + std::to_string(view.scale) +
                           ", form " + std::to_string(view.shown_width) + "x" +
                           std::to_string(view.shown_height) + " at " +
                           std::to_string(view.origin.x) + "," + std::to_string(view.origin.y);
  if (differing == 0) {
    std::printf("ok: %s\n", what.c_str());
    return 0;
  }
  std::printf("FAIL: %s: %d pixels differ;%s\n", what.c_str(), differing, listed.c_str());
  return 1;
}
