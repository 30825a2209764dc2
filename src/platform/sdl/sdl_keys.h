// An SDL key press as the driver takes it: the key by what it means to the window or to the
// view, and the modifiers held with it. No SDL call here, so the mapping is tested without a
// display.
#pragma once

#include <SDL_keyboard.h>

#include "toolkit/form_driver.h"
#include "toolkit/key.h"

namespace monostabil {

// The key of a press. Ctrl with plus, minus or 0 and F11 (without Ctrl, Alt or the system key)
// are the view's keys; every key the window does not read is kOther.
Key KeyOf(const SDL_Keysym& keysym);

KeyModifiers ModifiersOf(Uint16 sdl_modifiers);

}  // namespace monostabil
