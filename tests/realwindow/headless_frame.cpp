// Writes a frame of the window as the headless host composes it, for the real-window tests
// to compare their screenshots with.
//
//   headless_frame OUT.png updown1-held      the upper arrow of UpDown1 pressed and still held
//   headless_frame OUT.png updown1-clicked   one click on the upper arrow of UpDown1
//
// The first look and the running window come from form_snapshot.
#include <cstdio>
#include <string>

#include "platform/headless/headless_host.h"
#include "window/desktop_program.h"

using namespace monostabil;

namespace {

// The middle of UpDown1's upper arrow, in window coordinates.
constexpr Point kUpDown1Up{100, 115};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: headless_frame OUT.png updown1-held|updown1-clicked\n");
    return 2;
  }
  const std::string scenario = argv[2];
  if (scenario != "updown1-held" && scenario != "updown1-clicked") {
    std::fprintf(stderr, "headless_frame: unknown scenario '%s'\n", scenario.c_str());
    return 2;
  }
  VirtualClock clock;
  const auto form = DesktopProgram("headless_frame").NewWindow(clock);
  HeadlessHost host(*form, clock);

  host.Press(kUpDown1Up.x, kUpDown1Up.y);
  if (scenario == "updown1-clicked") {
    host.Release(kUpDown1Up.x, kUpDown1Up.y);
  }
  std::string error;
  if (!WritePng(host.Frame(), argv[1], &error)) {
    std::fprintf(stderr, "headless_frame: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
