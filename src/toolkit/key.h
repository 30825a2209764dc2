// The keys the window and its hosts read.
#pragma once

namespace monostabil {

// The keys the window reads, by what they mean on the keyboard in use: a letter is the letter
// printed on the key, so the same key works on a Czech and on an English layout. Every other
// key arrives as kOther.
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
  kQuestionMark,
  kPause,
  kLetterI,
  kLetterK,
  kLetterP,
  kLetterS,
  // The keys of the view, which change how large a desktop window shows the form and nothing in
  // it: Ctrl with plus, minus or 0, and the full-screen key. The window does not act on them;
  // its host does.
  kZoomIn,
  kZoomOut,
  kZoomReset,
  kFullScreen,
  kOther,
};

}  // namespace monostabil
