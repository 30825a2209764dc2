// The window's keys. Each stands for what a click does, through the same handler, so a key
// can do nothing a click could not: a spinner key on a hidden spinner changes nothing, as a
// click on the still picture beneath it does. Space and Enter are not taken here: they reach
// the trigger button, the window's only tab stop.
#include "window/tform1.h"

namespace monostabil {
namespace {

struct Shortcut {
  Key key;
  void (*act)(TForm1& form);
};

// The shortcuts, as the list of keys (key_list.cpp) names them.
constexpr Shortcut kShortcuts[] = {
    {Key::kLetterS, [](TForm1& form) { form.Panel2Click(); }},
    {Key::kLetterI, [](TForm1& form) { form.Button5Click(); }},
    {Key::kUp, [](TForm1& form) { form.SpinnerArrow(*form.UpDown1, UpDownButton::btNext); }},
    {Key::kDown, [](TForm1& form) { form.SpinnerArrow(*form.UpDown1, UpDownButton::btPrev); }},
    {Key::kRight, [](TForm1& form) { form.SpinnerArrow(*form.UpDown2, UpDownButton::btNext); }},
    {Key::kPageUp, [](TForm1& form) { form.SpinnerArrow(*form.UpDown2, UpDownButton::btNext); }},
    {Key::kLeft, [](TForm1& form) { form.SpinnerArrow(*form.UpDown2, UpDownButton::btPrev); }},
    {Key::kPageDown, [](TForm1& form) { form.SpinnerArrow(*form.UpDown2, UpDownButton::btPrev); }},
    {Key::kLetterP, [](TForm1& form) { form.PauseClick(); }},
    {Key::kPause, [](TForm1& form) { form.PauseClick(); }},
    {Key::kLetterK, [](TForm1& form) { form.StepClick(); }},
    {Key::kF1, [](TForm1& form) { form.HelpClick(); }},
    {Key::kLetterM, [](TForm1& form) { form.MeasureClick(); }},
};

// The keys that mean something else while measuring, taken before the shortcuts above: the
// arrows and pages move the active cursor instead of C's spinner, and A and B choose it.
constexpr Shortcut kMeasuringShortcuts[] = {
    {Key::kLetterA, [](TForm1& form) { form.SelectCursor(CursorName::kA); }},
    {Key::kLetterB, [](TForm1& form) { form.SelectCursor(CursorName::kB); }},
    {Key::kRight, [](TForm1& form) { form.StepCursor(+1); }},
    {Key::kLeft, [](TForm1& form) { form.StepCursor(-1); }},
    {Key::kPageUp, [](TForm1& form) { form.JumpToEdge(+1); }},
    {Key::kPageDown, [](TForm1& form) { form.JumpToEdge(-1); }},
};

// The typed character that shows or hides the list of keys, whichever key types it.
constexpr char32_t kHelpCharacter = U'?';

}  // namespace

bool TForm1::FormKeyDown(Key key) {
  if (measuring_) {
    for (const Shortcut& shortcut : kMeasuringShortcuts) {
      if (shortcut.key == key) {
        shortcut.act(*this);
        return true;
      }
    }
  }
  for (const Shortcut& shortcut : kShortcuts) {
    if (shortcut.key == key) {
      shortcut.act(*this);
      return true;
    }
  }
  // Esc puts the list of keys away; otherwise it is the host's (to leave full screen).
  if (key == Key::kEscape && HelpShowing()) {
    HelpClick();
    return true;
  }
  return false;
}

bool TForm1::FormCharacter(char32_t ch) {
  if (ch != kHelpCharacter) {
    return false;
  }
  HelpClick();
  return true;
}

}  // namespace monostabil
