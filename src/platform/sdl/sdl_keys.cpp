/*
 * Maps an SDL key press to the window's Key and its modifiers to KeyModifiers. A press with Ctrl
 * held is first tried as a zoom key, matched by the text it typed or by keypad key codes so that
 * the keyboard layout does not matter. Any press that is no zoom key goes through a switch on
 * SDL's key code, and the letters a to z become LetterKey.
 */
#include "platform/sdl/sdl_keys.h"

namespace monostabil {

namespace {

// Matches on the typed text first, then on key codes. For example, Shift and "=" on an English
// keyboard types "+" and gives kZoomIn, while Ctrl with "=" alone types "=", whose code is
// SDLK_EQUALS, so the result is kOther.
Key ZoomKeyOf(const SDL_Keysym& keysym, std::string_view typed) {
  if (typed == "+" || keysym.sym == SDLK_PLUS || keysym.sym == SDLK_KP_PLUS) {
    return Key::kZoomIn;
  }
  if (typed == "-" || keysym.sym == SDLK_MINUS || keysym.sym == SDLK_KP_MINUS) {
    return Key::kZoomOut;
  }
  // Reset is matched by scancode, the key's place, so the key in 0's place counts even where it
  // types 0 only with Shift.
  if (keysym.scancode == SDL_SCANCODE_0 || keysym.sym == SDLK_KP_0) {
    return Key::kZoomReset;
  }
  return Key::kOther;
}

}  // namespace

Key KeyOf(const SDL_Keysym& keysym, std::string_view typed) {
  if ((keysym.mod & KMOD_CTRL) != 0) {
    // Ctrl with a key that is no zoom key still goes through the switch, so Ctrl with A gives
    // LetterKey('a').
    if (const Key zoom = ZoomKeyOf(keysym, typed); zoom != Key::kOther) {
      return zoom;
    }
  }
  switch (keysym.sym) {
    case SDLK_SPACE:
      return Key::kSpace;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::kEnter;
    case SDLK_TAB:
      return Key::kTab;
    case SDLK_ESCAPE:
      return Key::kEscape;
    case SDLK_UP:
      return Key::kUp;
    case SDLK_DOWN:
      return Key::kDown;
    case SDLK_LEFT:
      return Key::kLeft;
    case SDLK_RIGHT:
      return Key::kRight;
    case SDLK_PAGEUP:
      return Key::kPageUp;
    case SDLK_PAGEDOWN:
      return Key::kPageDown;
    case SDLK_F1:
      return Key::kF1;
    case SDLK_F11:
      // F11 held with any of Ctrl, Alt or the system key is kOther.
      return (keysym.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) == 0 ? Key::kFullScreen : Key::kOther;
    case SDLK_PAUSE:
      return Key::kPause;
    default:
      // SDL's key codes of the letters are the lower-case letters themselves.
      return keysym.sym >= SDLK_a && keysym.sym <= SDLK_z ? LetterKey(static_cast<char>(keysym.sym))
                                                          : Key::kOther;
  }
}

// Each flag is set when either the left or the right key of that kind is held.
KeyModifiers ModifiersOf(Uint16 sdl_modifiers) {
  return KeyModifiers{
      .shift = (sdl_modifiers & KMOD_SHIFT) != 0,
      .ctrl = (sdl_modifiers & KMOD_CTRL) != 0,
      .alt = (sdl_modifiers & KMOD_ALT) != 0,
      .system = (sdl_modifiers & KMOD_GUI) != 0,
  };
}

}  // namespace monostabil
