// SDL's own record of the mouse buttons held over the window.
//
// SDL notes a button as held on its press and as free only on a release that reaches the
// window. A window minimised or unmapped under a held button never gets that release, and SDL
// then passes over the next press of that button as no change. Handing SDL a release in place
// of the lost one keeps its record true, so the next click counts whole.
#pragma once

#include <SDL.h>

namespace monostabil {

// Gives SDL a release of every button it holds as pressed over `window`; on X11 only, where
// SDL reads its input from the X connection. Elsewhere nothing is done.
void ReleaseButtonsSdlHolds(SDL_Window* window);

// Whether the left mouse button is down now, asked of the X server itself where there is one:
// SDL's own record is what this file keeps true, and may lag.
bool LeftButtonHeld(SDL_Window* window);

}  // namespace monostabil
