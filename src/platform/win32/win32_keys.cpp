#include "platform/win32/win32_keys.h"

namespace monostabil {

namespace {

// Bit 30 of a key message's flags: the key was already down, so this is a repeat.
constexpr LPARAM kWasDownBit = LPARAM{1} << 30;
// ToUnicodeEx: leave the keyboard's state (a pending accent of a dead key) as it was.
constexpr UINT kKeepKeyboardState = 0x4;

bool Held(int virtual_key) {
  return (GetKeyState(virtual_key) & 0x8000) != 0;
}

KeyModifiers HeldModifiers() {
  KeyModifiers modifiers;
  modifiers.shift = Held(VK_SHIFT);
  modifiers.ctrl = Held(VK_CONTROL);
  modifiers.alt = Held(VK_MENU);
  modifiers.system = Held(VK_LWIN) || Held(VK_RWIN);
  return modifiers;
}

// The character the key types in the keyboard layout in use, with or without Shift and with
// no other modifier; 0 when it types none (or a dead key's accent).
wchar_t TypedCharacter(UINT virtual_key, UINT scan_code, bool shift) {
  BYTE state[256] = {};
  if (shift) {
    state[VK_SHIFT] = 0x80;
  }
  wchar_t text[4] = {};
  const int count =
      ToUnicodeEx(virtual_key, scan_code, state, text, 4, kKeepKeyboardState, GetKeyboardLayout(0));
  return count == 1 ? text[0] : 0;
}

bool Types(UINT virtual_key, UINT scan_code, wchar_t ch) {
  return TypedCharacter(virtual_key, scan_code, false) == ch ||
         TypedCharacter(virtual_key, scan_code, true) == ch;
}

// Ctrl with plus, minus or 0: the zoom keys. AltGr (Ctrl and Alt together) types characters
// and is no zoom.
Key ZoomKey(UINT virtual_key, UINT scan_code, const KeyModifiers& modifiers) {
  if (!modifiers.ctrl || modifiers.alt || modifiers.system) {
    return Key::kOther;
  }
  switch (virtual_key) {
    case VK_ADD:
      return Key::kZoomIn;
    case VK_SUBTRACT:
      return Key::kZoomOut;
    case VK_NUMPAD0:
      return Key::kZoomReset;
    default:
      break;
  }
  if (Types(virtual_key, scan_code, L'+')) {
    return Key::kZoomIn;
  }
  if (Types(virtual_key, scan_code, L'-')) {
    return Key::kZoomOut;
  }
  if (Types(virtual_key, scan_code, L'0')) {
    return Key::kZoomReset;
  }
  return Key::kOther;
}

Key KeyOf(UINT virtual_key, UINT scan_code, const KeyModifiers& modifiers) {
  switch (virtual_key) {
    case VK_SPACE:
      // Alt with Space opens the window's system menu; it presses no button.
      return modifiers.alt ? Key::kOther : Key::kSpace;
    case VK_RETURN:
      return Key::kEnter;
    case VK_TAB:
      return Key::kTab;
    case VK_ESCAPE:
      return Key::kEscape;
    case VK_UP:
      return Key::kUp;
    case VK_DOWN:
      return Key::kDown;
    case VK_LEFT:
      return Key::kLeft;
    case VK_RIGHT:
      return Key::kRight;
    case VK_PRIOR:
      return Key::kPageUp;
    case VK_NEXT:
      return Key::kPageDown;
    case VK_F1:
      return Key::kF1;
    case VK_PAUSE:
      return Key::kPause;
    case VK_F11:
      return modifiers.ctrl || modifiers.alt || modifiers.system ? Key::kOther : Key::kFullScreen;
    default:
      // The virtual keys of the letters are the capital letters themselves.
      if (virtual_key >= 'A' && virtual_key <= 'Z') {
        return LetterKey(static_cast<char>(virtual_key));
      }
      return ZoomKey(virtual_key, scan_code, modifiers);
  }
}

}  // namespace

Win32Key ReadKeyMessage(WPARAM virtual_key, LPARAM flags) {
  Win32Key read;
  read.modifiers = HeldModifiers();
  read.repeat = (flags & kWasDownBit) != 0 ? KeyRepeat::kRepeat : KeyRepeat::kFirstPress;
  const UINT scan_code = static_cast<UINT>((flags >> 16) & 0xFF);
  read.key = KeyOf(static_cast<UINT>(virtual_key), scan_code, read.modifiers);
  return read;
}

}  // namespace monostabil
