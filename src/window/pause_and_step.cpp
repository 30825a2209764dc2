// Pause and single step: a teacher holds the running circuit still at the moment of switching
// and walks it on one tick at a time. Nothing is reset; the caption tells that it is paused.
// What an action does while paused shows at once or is refused: the arrows follow the circuit
// after the pause and after every step (and trigger), so R3 and C change only while no pulse
// is under way. Going on, the running window's lock takes over again with the next tick.
#include "window/tform1.h"

namespace monostabil {

void TForm1::PauseClick() {
  if (paused_) {
    LeavePause();
    // The next tick comes one whole interval after going on.
    Timer1->SetEnabled(true);
  } else if (Timer1->Enabled()) {
    Timer1->SetEnabled(false);
    paused_ = true;
    SetCaption(texts_->Get(Msg::kWindowCaptionPaused));
    ApplyPausedSpinnerLock();
  }
}

void TForm1::StepClick() {
  if (paused_) {
    cas();
    ApplyPausedSpinnerLock();
  }
}

RunState TForm1::GetRunState() const {
  if (paused_) {
    return RunState::kPaused;
  }
  return Timer1->Enabled() ? RunState::kRunning : RunState::kStopped;
}

void TForm1::LeavePause() {
  paused_ = false;
  SetCaption(texts_->Get(Msg::kWindowCaption));
}

}  // namespace monostabil
