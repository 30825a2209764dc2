// A test fixture piece: the real main window on the headless host with a virtual clock.
// The program (fonts and pictures) is made once per test program; every HeadlessForm is a
// fresh window built from it.
#pragma once

#include <memory>

#include "platform/headless/headless_host.h"
#include "window/program.h"

namespace monostabil::testing {

// The installed faces and every picture, made once; the test program ends with exit code 1
// if no face can be found.
const Program& TestProgram();
FontProvider& TestFonts();
const Artwork& TestArtwork();

struct HeadlessForm {
  // A window that speaks `texts`: Czech, the program's own language, unless told.
  explicit HeadlessForm(const Texts& texts = DefaultTexts());
  VirtualClock clock;
  std::unique_ptr<TForm1> form;
  std::unique_ptr<HeadlessHost> host;

  // Clicks the middle of a control of the window, found by name.
  void ClickControl(std::string_view name);
  // START/STOP and the trigger button.
  void ClickStartStop() { ClickControl("Panel2"); }
  void ClickTrigger() { ClickControl("Button5"); }
  // Lets `ticks` timer intervals of 200 ms pass.
  void Ticks(int ticks) { host->Advance(200 * static_cast<int64_t>(ticks)); }
  Rgb Pixel(int x, int y) { return host->Pixel(x, y); }
};

}  // namespace monostabil::testing
