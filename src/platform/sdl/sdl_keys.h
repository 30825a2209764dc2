// An SDL key press as the driver takes it: the key by what it means to the window or to the
// view, and the modifiers held with it. No SDL call here, so the mapping is tested without a
// display.
#pragma once

#include <SDL_keyboard.h>

#include <string_view>

#include "toolkit/form_driver.h"
#include "toolkit/key.h"

namespace monostabil {

// The key of a press that typed `typed` (the text SDL reported with it, empty when none).
//
// The zoom keys are Ctrl with the key that types "+" or "-", or with the keypad's plus or minus,
// whatever the layout: a Czech keyboard types plus on its own key left of ě, which SDL names
// "1" by its place, and an English one with Shift and "=". Ctrl with "=" alone types "=" and is
// no zoom key. Ctrl with the key in 0's place (é on a Czech keyboard, which types 0 with Shift)
// or the keypad's 0 goes back to the desktop's scale. F11, without Ctrl, Alt or the system key,
// is full screen. Every key the window does not read is kOther.
Key KeyOf(const SDL_Keysym& keysym, std::string_view typed);

KeyModifiers ModifiersOf(Uint16 sdl_modifiers);

}  // namespace monostabil
