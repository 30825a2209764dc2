// The keys the window and its hosts read.
#pragma once

namespace monostabil {

// The keys a window can read, by what they mean on the keyboard in use: a letter is the letter
// printed on the key, so the same key works on a Czech and on an English layout. Every other
// key arrives as kOther. What a key does is the window's to say; characters that no key of its
// own stands for (a typed "?") reach it as characters.
enum class Key {
  kSpace,
  kEnter,
  kTab,
  kEscape,
  kUp,
  kDown,
  kLeft,
  kRight,
  kPageUp,
  kPageDown,
  kF1,
  kPause,
  kLetterA,
  kLetterB,
  kLetterC,
  kLetterD,
  kLetterE,
  kLetterF,
  kLetterG,
  kLetterH,
  kLetterI,
  kLetterJ,
  kLetterK,
  kLetterL,
  kLetterM,
  kLetterN,
  kLetterO,
  kLetterP,
  kLetterQ,
  kLetterR,
  kLetterS,
  kLetterT,
  kLetterU,
  kLetterV,
  kLetterW,
  kLetterX,
  kLetterY,
  kLetterZ,
  // The keys of the view, which change how large a desktop window shows the form and nothing in
  // it: Ctrl with plus, minus or 0, and the full-screen key. The window does not act on them;
  // its host does.
  kZoomIn,
  kZoomOut,
  kZoomReset,
  kFullScreen,
  kOther,
};

// The key of a letter, `letter` from 'a' to 'z' or 'A' to 'Z'; kOther for anything else.
constexpr Key LetterKey(char letter) {
  if (letter >= 'A' && letter <= 'Z') {
    letter = static_cast<char>(letter - 'A' + 'a');
  }
  if (letter < 'a' || letter > 'z') {
    return Key::kOther;
  }
  return static_cast<Key>(static_cast<int>(Key::kLetterA) + (letter - 'a'));
}

constexpr bool IsLetter(Key key) {
  return static_cast<int>(key) >= static_cast<int>(Key::kLetterA) &&
         static_cast<int>(key) <= static_cast<int>(Key::kLetterZ);
}

}  // namespace monostabil
