#include "platform/sdl/x_held_buttons.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace monostabil {

void ReleaseButtonsSdlHolds(SDL_Window* window) {
  int x = 0;
  int y = 0;
  const Uint32 held = SDL_GetMouseState(&x, &y);
  if (held == 0) {
    return;
  }
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
    return;
  }
  // X numbers the buttons as SDL does: 1 left, 2 middle, 3 right, then the wheel's 4 to 7 and
  // SDL's X1 and X2 as 8 and 9. The releases go to the front of the connection's queue, read
  // as SDL next gathers events; SDL then reports them as releases, and the form, which has
  // already let go of the press, does nothing with them.
  for (int button = SDL_BUTTON_LEFT; button <= SDL_BUTTON_X2; ++button) {
    if ((held & SDL_BUTTON(button)) == 0) {
      continue;
    }
    XEvent release{};
    release.xbutton.type = ButtonRelease;
    release.xbutton.display = info.info.x11.display;
    release.xbutton.window = info.info.x11.window;
    release.xbutton.root = DefaultRootWindow(info.info.x11.display);
    release.xbutton.time = CurrentTime;
    release.xbutton.x = x;
    release.xbutton.y = y;
    release.xbutton.same_screen = True;
    release.xbutton.button =
        static_cast<unsigned>(button <= SDL_BUTTON_RIGHT ? button : button + 4);
    XPutBackEvent(info.info.x11.display, &release);
  }
}

bool LeftButtonHeld(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
    return (SDL_GetGlobalMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) != 0;
  }
  Window root = 0;
  Window child = 0;
  int root_x = 0;
  int root_y = 0;
  int x = 0;
  int y = 0;
  unsigned mask = 0;
  if (!XQueryPointer(info.info.x11.display, info.info.x11.window, &root, &child, &root_x, &root_y,
                     &x, &y, &mask)) {
    return false;  // the pointer is on another screen: not over this window, not held for it
  }
  return (mask & Button1Mask) != 0;
}

}  // namespace monostabil
