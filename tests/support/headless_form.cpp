#include "support/headless_form.h"

#include <cstdio>
#include <cstdlib>

#include "toolkit/freetype/freetype_font_provider.h"

namespace monostabil::testing {

FontProvider& TestFonts() {
  static std::unique_ptr<FontProvider> fonts = [] {
    std::string error;
    auto provider = CreateFreeTypeFontProvider(&error);
    if (!provider) {
      std::fprintf(stderr, "no fonts for the tests: %s\n", error.c_str());
      std::abort();
    }
    return provider;
  }();
  return *fonts;
}

const Artwork& TestArtwork() {
  static const Artwork artwork = DrawArtwork(TestFonts());
  return artwork;
}

HeadlessForm::HeadlessForm()
    : form(std::make_unique<TForm1>(clock, TestFonts(), TestArtwork())),
      host(std::make_unique<HeadlessHost>(*form, clock)) {}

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
