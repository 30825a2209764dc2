// The desktop window built without X11 (MONOSTABIL_X11=OFF): what x11_repairs.cpp asks the X
// server, SDL answers here, and what it mends is left as SDL does it.
#include "platform/sdl/x11_repairs.h"

namespace monostabil {

void FilterXErrorsOfClosing() {}

std::optional<bool> XDisplayAnswers(const std::string& /*display_name*/) {
  return std::nullopt;
}

void ReleaseButtonsSdlHolds(SDL_Window* /*window*/) {}

bool LeftButtonHeld(SDL_Window* /*window*/) {
  return (SDL_GetGlobalMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) != 0;
}

void WriteLatin1WindowName(SDL_Window* /*window*/, const std::string& /*caption*/) {}

std::string XResourcesText(SDL_Window* /*window*/) {
  return "";
}

void WatchScreen(SDL_Window* /*window*/) {}

bool ScreenChanged(const SDL_SysWMmsg& /*message*/) {
  return false;
}

int ScreenDepth(SDL_Window* window) {
  return static_cast<int>(SDL_BITSPERPIXEL(SDL_GetWindowPixelFormat(window)));
}

}  // namespace monostabil
