// The program's entry: fonts, a display, the pictures, then the window until it is closed.
#include <cstdio>
#include <string>

#include "artwork/artwork.h"
#include "platform/sdl/sdl_host.h"
#include "toolkit/freetype/freetype_font_provider.h"
#include "window/tform1.h"

int main() {
  using namespace monostabil;
  std::string error;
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
    const Artwork artwork = DrawArtwork(*fonts);
    SteadyClock clock;
    TForm1 form(clock, *fonts, artwork);
    code = RunSdlWindow(form, &error);
  }
  if (code != 0) {
    std::fprintf(stderr, "monostabil: %s\n", error.c_str());
  }
  StopSdlVideo();
  return code;
}
