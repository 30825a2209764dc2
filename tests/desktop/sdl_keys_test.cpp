// Key presses as SDL 2.26 reports them on a Czech and on an English keyboard (key, place,
// modifiers and the text typed, as read from SDL under X), and what they mean to the window
// and to the view. SDL names the keys of the number row by their digits whatever they type,
// so Czech plus arrives as "1" with the text "+".
#include "platform/sdl/sdl_keys.h"

#include <gtest/gtest.h>

#include <string>

namespace monostabil {
namespace {

struct Press {
  const char* what;
  SDL_Keycode sym;
  SDL_Scancode scancode;
  Uint16 mod;
  const char* typed;
  Key key;
};

TEST(SdlKeys, ZoomKeysAreFoundByWhatTheyTypeOnEveryLayout) {
  const Press presses[] = {
      // Czech: plus and minus have keys of their own, 0 is typed with Shift on é's key.
      {"cz Ctrl + plus", SDLK_1, SDL_SCANCODE_1, KMOD_LCTRL, "+", Key::kZoomIn},
      {"cz plus alone", SDLK_1, SDL_SCANCODE_1, KMOD_NONE, "+", Key::kOther},
      {"cz Ctrl + minus", SDLK_MINUS, SDL_SCANCODE_SLASH, KMOD_LCTRL, "-", Key::kZoomOut},
      {"cz Ctrl + é", SDLK_0, SDL_SCANCODE_0, KMOD_LCTRL, "\u00e9", Key::kZoomReset},
      {"cz Ctrl + Shift + é", SDLK_0, SDL_SCANCODE_0, KMOD_LCTRL | KMOD_LSHIFT, "0",
       Key::kZoomReset},
      {"cz Ctrl + =", SDLK_EQUALS, SDL_SCANCODE_MINUS, KMOD_LCTRL, "=", Key::kOther},
      // English: plus is Shift with =.
      {"us Ctrl + Shift + =", SDLK_EQUALS, SDL_SCANCODE_EQUALS, KMOD_LCTRL | KMOD_LSHIFT, "+",
       Key::kZoomIn},
      {"us Ctrl + =", SDLK_EQUALS, SDL_SCANCODE_EQUALS, KMOD_LCTRL, "=", Key::kOther},
      {"us Ctrl + minus", SDLK_MINUS, SDL_SCANCODE_MINUS, KMOD_LCTRL, "-", Key::kZoomOut},
      {"us Ctrl + 0", SDLK_0, SDL_SCANCODE_0, KMOD_RCTRL, "0", Key::kZoomReset},
      {"us 0 alone", SDLK_0, SDL_SCANCODE_0, KMOD_NONE, "0", Key::kOther},
      // The keypad on every layout, also where no text comes with the press.
      {"Ctrl + keypad plus", SDLK_KP_PLUS, SDL_SCANCODE_KP_PLUS, KMOD_LCTRL, "", Key::kZoomIn},
      {"Ctrl + keypad minus", SDLK_KP_MINUS, SDL_SCANCODE_KP_MINUS, KMOD_LCTRL, "", Key::kZoomOut},
      {"Ctrl + keypad 0", SDLK_KP_0, SDL_SCANCODE_KP_0, KMOD_LCTRL, "", Key::kZoomReset},
      // Full screen, and F11 with a modifier that makes it the desktop's.
      {"F11", SDLK_F11, SDL_SCANCODE_F11, KMOD_NONE, "", Key::kFullScreen},
      {"Shift + F11", SDLK_F11, SDL_SCANCODE_F11, KMOD_LSHIFT, "", Key::kFullScreen},
      {"Ctrl + F11", SDLK_F11, SDL_SCANCODE_F11, KMOD_LCTRL, "", Key::kOther},
      {"Alt + F11", SDLK_F11, SDL_SCANCODE_F11, KMOD_LALT, "", Key::kOther},
      // The window's own keys pass; letters with Ctrl are the driver's to refuse.
      {"Esc", SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, KMOD_NONE, "", Key::kEscape},
      {"S", SDLK_s, SDL_SCANCODE_S, KMOD_NONE, "s", Key::kLetterS},
      {"keypad Enter", SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, KMOD_NONE, "", Key::kEnter},
  };
  for (const Press& p : presses) {
    const SDL_Keysym keysym{p.scancode, p.sym, p.mod, 0};
    EXPECT_EQ(KeyOf(keysym, p.typed), p.key) << p.what;
  }
}

TEST(SdlKeys, ModifiersEitherSide) {
  const KeyModifiers left = ModifiersOf(KMOD_LSHIFT | KMOD_LCTRL | KMOD_LALT | KMOD_LGUI);
  const KeyModifiers right = ModifiersOf(KMOD_RSHIFT | KMOD_RCTRL | KMOD_RALT | KMOD_RGUI);
  for (const KeyModifiers& m : {left, right}) {
    EXPECT_TRUE(m.shift && m.ctrl && m.alt && m.system);
  }
  const KeyModifiers none = ModifiersOf(KMOD_NUM | KMOD_CAPS);
  EXPECT_FALSE(none.shift || none.ctrl || none.alt || none.system);
}

}  // namespace
}  // namespace monostabil
