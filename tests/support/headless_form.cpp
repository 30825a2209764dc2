/*
 * Serves the fonts and pictures of one desktop program built for the tests, and makes each
 * HeadlessForm a fresh window from that program, bound to the form's own virtual clock and driven
 * by a headless host that takes clicks and time.
 */
#include "support/headless_form.h"

#include <cstdio>
#include <cstdlib>

#include "window/desktop_program.h"

namespace monostabil::testing {

const Program& TestProgram() {
  return DesktopProgram("no fonts for the tests");
}

FontProvider& TestFonts() {
  return TestProgram().Fonts();
}

const Artwork& TestArtwork() {
  return TestProgram().Pictures();
}

// The clock is declared before form and host, so it already exists when both are built with it.
HeadlessForm::HeadlessForm(const Texts& texts)
    : form(TestProgram().NewWindow(clock, texts)),
      host(std::make_unique<HeadlessHost>(*form, clock)) {}

void HeadlessForm::ClickControl(std::string_view name) {
  TControl* control = form->FindControl(name);
  if (control == nullptr) {
    std::fprintf(stderr, "no control named %.*s\n", static_cast<int>(name.size()), name.data());
    std::abort();
  }
  const Rect r = control->WindowRect();
  // Clicks the centre by integer halving: left 10, width 21 gives x 20.
  host->Click(r.left + r.width / 2, r.top + r.height / 2);
}

}  // namespace monostabil::testing
