// The browser's names of keys: which name is which key, and which key press
// types a character.
#include "platform/web/browser_keys.h"

#include <gtest/gtest.h>

namespace monostabil {
namespace {

TEST(KeyNames, EachNameIsItsKey) {
  struct NameCase {
    const char* name;
    Key key;
  };
  const NameCase cases[] = {
      {" ", Key::kSpace},
      {"Enter", Key::kEnter},
      {"Tab", Key::kTab},
      {"Escape", Key::kEscape},
      {"ArrowUp", Key::kUp},
      {"ArrowDown", Key::kDown},
      {"ArrowLeft", Key::kLeft},
      {"ArrowRight", Key::kRight},
      {"PageUp", Key::kPageUp},
      {"PageDown", Key::kPageDown},
      {"F1", Key::kF1},
      {"Pause", Key::kPause},
      {"i", Key::kLetterI},
      {"I", Key::kLetterI},
      {"k", Key::kLetterK},
      {"K", Key::kLetterK},
      {"p", Key::kLetterP},
      {"P", Key::kLetterP},
      {"s", Key::kLetterS},
      {"S", Key::kLetterS},
      // Every letter of the alphabet is its key, in either case, whether the window has a use
      // for it or not (the page keeps its own Z, F, O and R from the window).
      {"z", Key::kLetterZ},
      {"F", Key::kLetterF},
      {"a", Key::kLetterA},
      // The character "?" is typed, not a key; letters beyond the alphabet, names of other keys,
      // a name cut short and an empty one are no keys.
      {"?", Key::kOther},
      {"F2", Key::kOther},
      {"Arrow", Key::kOther},
      {"Unidentified", Key::kOther},
      {"", Key::kOther},
      {"+", Key::kOther},
      {"ArrowUpX", Key::kOther},
      {"\xC5\x99", Key::kOther},
  };
  for (const NameCase& test : cases) {
    EXPECT_EQ(KeyNamed(test.name), test.key) << '"' << test.name << '"';
  }
}

TEST(KeyNames, AOneCharacterNameTypesItUnlessItIsAShortcut) {
  const KeyModifiers none;
  const KeyModifiers shift{true, false, false, false};
  const KeyModifiers ctrl{false, true, false, false};
  const KeyModifiers alt{false, false, true, false};
  const KeyModifiers alt_gr{false, true, true, false};
  const KeyModifiers system{false, false, false, true};
  struct TypedCase {
    const char* name;
    KeyModifiers modifiers;
    std::optional<char32_t> typed;
  };
  const TypedCase cases[] = {
      {"?", none, U'?'},
      {"?", shift, U'?'},
      {"?", alt, U'?'},
      {"?", alt_gr, U'?'},
      {"?", ctrl, std::nullopt},
      {"?", system, std::nullopt},
      {"i", none, U'i'},
      {"\xC5\x99", none, U'\u0159'},        // ř
      {"\xE2\x82\xAC", alt_gr, U'\u20AC'},  // € with AltGr
      {"\xF0\x9F\x98\x80", none, U'\U0001F600'},
      {"F1", none, std::nullopt},
      {"??", none, std::nullopt},
      {"", none, std::nullopt},
      {"\xC5", none, std::nullopt},      // a lead byte alone
      {"\xC5\x41", none, std::nullopt},  // a lead byte and no continuation
      {"\x99", none, std::nullopt},      // a continuation byte alone
  };
  for (const TypedCase& test : cases) {
    EXPECT_EQ(CharacterTyped(test.name, test.modifiers), test.typed) << '"' << test.name << '"';
  }
}

}  // namespace
}  // namespace monostabil
