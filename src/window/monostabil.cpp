// The desktop program's entry: a display, the fonts, then the window, in the desktop's language,
// until it is closed.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "artwork/app_icon.h"
#include "platform/sdl/sdl_host.h"
#include "texts/language_choice.h"
#include "toolkit/freetype/freetype_font_provider.h"
#include "window/program.h"

namespace {

// Window managers scale the window's icon to their title bars and task bars; 64 px gives them
// enough detail to scale down from.
constexpr int kWindowIconSize = 64;

}  // namespace

int main() {
  using namespace monostabil;
  std::string error;
  // The name of the installed program and of its menu entry (monostabil.desktop).
  SetSdlWindowClass("monostabil");
  if (!StartSdlVideo(&error)) {
    std::fprintf(stderr, "monostabil: %s\n", error.c_str());
    return 1;
  }
  auto fonts = CreateFreeTypeFontProvider(&error);
  if (!fonts) {
    std::fprintf(stderr, "monostabil: %s\n", error.c_str());
    StopSdlVideo();
    return 1;
  }
  int code = 0;
  {
    const Program program(std::move(fonts));
    SteadyClock clock;
    // The desktop's language, as gettext would find it; Czech where the program lacks it.
    const Texts& texts =
        ChooseLanguage(LocalesFromEnvironment(std::getenv("LANGUAGE"), std::getenv("LC_ALL"),
                                              std::getenv("LC_MESSAGES"), std::getenv("LANG")));
    const auto form = program.NewWindow(clock, texts);
    form->SetIcon(DrawAppIcon(program.Pictures(), kWindowIconSize));
    code = RunSdlWindow(*form, &error);
  }
  if (code != 0) {
    std::fprintf(stderr, "monostabil: %s\n", error.c_str());
  }
  StopSdlVideo();
  return code;
}
