/*
 * Turns browser KeyboardEvent.key names into Key values and typed characters. KeyNamed folds a
 * single capital letter to lower case, checks letters before the table of named keys, and answers
 * kOther for anything else. CharacterTyped rejects shortcuts and then decodes the name with
 * OneCodePoint.
 */
#include "platform/web/browser_keys.h"

#include <array>
#include <string>

#include "toolkit/font.h"

namespace monostabil {

namespace {

struct NamedKey {
  std::string_view name;
  Key key;
};

// Searched in order by exact, case-sensitive name.
constexpr std::array kNamedKeys{
    NamedKey{" ", Key::kSpace},        NamedKey{"Enter", Key::kEnter},
    NamedKey{"Tab", Key::kTab},        NamedKey{"Escape", Key::kEscape},
    NamedKey{"ArrowUp", Key::kUp},     NamedKey{"ArrowDown", Key::kDown},
    NamedKey{"ArrowLeft", Key::kLeft}, NamedKey{"ArrowRight", Key::kRight},
    NamedKey{"PageUp", Key::kPageUp},  NamedKey{"PageDown", Key::kPageDown},
    NamedKey{"F1", Key::kF1},          NamedKey{"Pause", Key::kPause},
};

// The one code point a UTF-8 name holds; none when it holds more, fewer or broken bytes.
std::optional<char32_t> OneCodePoint(std::string_view name) {
  const std::u32string decoded = DecodeUtf8(name);
  // U+FFFD marks broken bytes, so a key whose name is that character itself also types nothing.
  if (decoded.size() != 1 || decoded[0] == U'\uFFFD') {
    return std::nullopt;
  }
  return decoded[0];
}

}  // namespace

Key KeyNamed(std::string_view name) {
  // A letter with Shift or Caps Lock comes as a capital.
  char lower[2] = {};
  // The buffer outlives the view pointed into it, so "A" becomes "a" and then LetterKey('a').
  if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') {
    lower[0] = static_cast<char>(name[0] - 'A' + 'a');
    name = std::string_view(lower, 1);
  }
  if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') {
    return LetterKey(name[0]);
  }
  for (const NamedKey& named : kNamedKeys) {
    if (named.name == name) {
      return named.key;
    }
  }
  return Key::kOther;
}

std::optional<char32_t> CharacterTyped(std::string_view name, const KeyModifiers& modifiers) {
  // Ctrl with Alt is taken as AltGr: Ctrl+Alt naming "@" types '@', while Ctrl with "c" types
  // nothing. The system key always blocks typing.
  const bool alt_gr = modifiers.ctrl && modifiers.alt;
  if ((modifiers.ctrl && !alt_gr) || modifiers.system) {
    return std::nullopt;
  }
  return OneCodePoint(name);
}

}  // namespace monostabil
