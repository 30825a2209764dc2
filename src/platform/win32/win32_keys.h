// The keys of the Windows window: a WM_KEYDOWN, WM_SYSKEYDOWN, WM_KEYUP or WM_SYSKEYUP read as
// the key the window knows, with the modifiers held and whether it is a held key's repeat.
#pragma once

#include <windows.h>

#include "toolkit/form_driver.h"
#include "toolkit/key.h"

namespace monostabil {

struct Win32Key {
  Key key = Key::kOther;
  KeyModifiers modifiers;
  KeyRepeat repeat = KeyRepeat::kFirstPress;
};

// Letters are read from the virtual key, which Windows gives by the letter printed on the key
// in the layout in use. The view keys are Ctrl with the key that types plus, minus or 0 (with
// or without Shift, so the same keys work on a Czech and an English layout) or the keypad's
// plus, minus and 0, and F11 on its own.
Win32Key ReadKeyMessage(WPARAM virtual_key, LPARAM flags);

}  // namespace monostabil
