/*
 * Turns a key event's name into a Key, and separately into the one character it typed, if any.
 * KeyNamed folds a single capital letter to lower case and then looks the name up in a fixed
 * table. CharacterTyped rejects Ctrl and system-key combinations, though not Ctrl with Alt. It
 * then accepts the name only if it is exactly one UTF-8 code point.
 */
#include "toolkit/key_name.h"

#include <array>

namespace monostabil {

namespace {

struct NamedKey {
  std::string_view name;
  Key key;
};

// Only these names map to keys. Any other name, including a letter not listed here, gives kOther.
constexpr std::array kNamedKeys{
    NamedKey{" ", Key::kSpace},        NamedKey{"Enter", Key::kEnter},
    NamedKey{"Tab", Key::kTab},        NamedKey{"Escape", Key::kEscape},
    NamedKey{"ArrowUp", Key::kUp},     NamedKey{"ArrowDown", Key::kDown},
    NamedKey{"ArrowLeft", Key::kLeft}, NamedKey{"ArrowRight", Key::kRight},
    NamedKey{"PageUp", Key::kPageUp},  NamedKey{"PageDown", Key::kPageDown},
    NamedKey{"F1", Key::kF1},          NamedKey{"Pause", Key::kPause},
    NamedKey{"i", Key::kLetterI},      NamedKey{"k", Key::kLetterK},
    NamedKey{"p", Key::kLetterP},      NamedKey{"s", Key::kLetterS},
};

// The one code point a UTF-8 name holds; none when it holds more, fewer or broken bytes.
std::optional<char32_t> OneCodePoint(std::string_view name) {
  if (name.empty()) {
    return std::nullopt;
  }
  const auto lead = static_cast<unsigned char>(name[0]);
  size_t length = 0;
  char32_t ch = 0;
  if (lead < 0x80) {
    length = 1;
    ch = lead;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2;
    ch = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    ch = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    ch = lead & 0x07;
  } else {
    return std::nullopt;
  }
  // The name must end exactly with its code point: trailing bytes or a cut-off sequence give none.
  if (name.size() != length) {
    return std::nullopt;
  }
  for (size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(name[i]);
    if ((next & 0xC0) != 0x80) {
      return std::nullopt;
    }
    // Each continuation byte adds six bits. For example, "é" is 0xC3 0xA9: the lead gives 0x03,
    // then (0x03 << 6) | 0x29 = 0xE9.
    ch = (ch << 6) | (next & 0x3F);
  }
  return ch;
}

}  // namespace

Key KeyNamed(std::string_view name) {
  // A letter with Shift or Caps Lock comes as a capital.
  char lower[2] = {};
  if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') {
    lower[0] = static_cast<char>(name[0] - 'A' + 'a');
    // The view points into `lower`, which lives until the function returns.
    name = std::string_view(lower, 1);
  }
  for (const NamedKey& named : kNamedKeys) {
    if (named.name == name) {
      return named.key;
    }
  }
  return Key::kOther;
}

std::optional<char32_t> CharacterTyped(std::string_view name, const KeyModifiers& modifiers) {
  // Ctrl with Alt counts as AltGr, so characters typed with it are kept. Ctrl alone or the system
  // key marks a shortcut, which types nothing.
  const bool alt_gr = modifiers.ctrl && modifiers.alt;
  if ((modifiers.ctrl && !alt_gr) || modifiers.system) {
    return std::nullopt;
  }
  return OneCodePoint(name);
}

}  // namespace monostabil
