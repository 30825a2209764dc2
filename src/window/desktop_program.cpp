/*
 * Builds the desktop's one Program on FreeType fonts on the first call; every later call gets that
 * same one.
 */
#include "window/desktop_program.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "toolkit/freetype/freetype_font_provider.h"

namespace monostabil {

const Program& DesktopProgram(const char* who) {
  // The lambda runs only once, so only the first caller's `who` can appear in the error.
  static const Program program = [who] {
    std::string error;
    auto fonts = CreateFreeTypeFontProvider(&error);
    if (!fonts) {
      std::fprintf(stderr, "%s: %s\n", who, error.c_str());
      std::exit(1);
    }
    return Program(std::move(fonts));
  }();
  return program;
}

}  // namespace monostabil
