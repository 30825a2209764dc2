#include "support/headless_form.h"

#include <cstdio>
#include <cstdlib>

#include "toolkit/freetype/freetype_font_provider.h"

namespace monostabil::testing {

const Program& TestProgram() {
  static const Program program = [] {
    std::string error;
    auto fonts = CreateFreeTypeFontProvider(&error);
    if (!fonts) {
      std::fprintf(stderr, "no fonts for the tests: %s\n", error.c_str());
      std::abort();
    }
    return Program(std::move(fonts));
  }();
  return program;
}

FontProvider& TestFonts() {
  return TestProgram().Fonts();
}

const Artwork& TestArtwork() {
  return TestProgram().Pictures();
}

HeadlessForm::HeadlessForm()
    : form(TestProgram().NewWindow(clock)), host(std::make_unique<HeadlessHost>(*form, clock)) {}

void HeadlessForm::ClickControl(std::string_view name) {
  TControl* control = form->FindControl(name);
  if (control == nullptr) {
    std::fprintf(stderr, "no control named %.*s\n", static_cast<int>(name.size()), name.data());
    std::abort();
  }
  const Rect r = control->WindowRect();
  host->Click(r.left + r.width / 2, r.top + r.height / 2);
}

}  // namespace monostabil::testing
