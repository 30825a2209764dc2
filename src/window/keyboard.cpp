// The window's keys. Each stands for what a click does, through the same handler, so a key
// can do nothing a click could not: a spinner key on a hidden spinner changes nothing, as a
// click on the still picture beneath it does. Space and Enter are not taken here: they reach
// the trigger button, the window's only tab stop.
#include "window/tform1.h"

namespace monostabil {

bool TForm1::FormKeyDown(Key key) {
  switch (key) {
    case Key::kLetterS:
      Panel2Click();
      return true;
    case Key::kLetterI:
      Button5Click();
      return true;
    case Key::kUp:
      SpinnerArrow(*UpDown1, UpDownButton::btNext);
      return true;
    case Key::kDown:
      SpinnerArrow(*UpDown1, UpDownButton::btPrev);
      return true;
    case Key::kRight:
    case Key::kPageUp:
      SpinnerArrow(*UpDown2, UpDownButton::btNext);
      return true;
    case Key::kLeft:
    case Key::kPageDown:
      SpinnerArrow(*UpDown2, UpDownButton::btPrev);
      return true;
    case Key::kLetterP:
    case Key::kPause:
      PauseClick();
      return true;
    case Key::kLetterK:
      StepClick();
      return true;
    case Key::kF1:
    case Key::kQuestionMark:
      HelpClick();
      return true;
    case Key::kEscape:
      if (HelpShowing()) {
        HelpClick();
        return true;
      }
      return false;
    case Key::kSpace:
    case Key::kEnter:
    case Key::kTab:
    case Key::kZoomIn:
    case Key::kZoomOut:
    case Key::kZoomReset:
    case Key::kFullScreen:
    case Key::kOther:
      return false;
  }
  return false;
}

}  // namespace monostabil
