// The trigger button, the R3 and C spinners with their labels, and the spinner lock.
#include "window/pulse_length.h"
#include "window/tform1.h"

namespace monostabil {

void TForm1::Button5Click() {
  ++trigger_presses_;
  // A press starts a pulse when it takes the circuit into its timing state; one that finds a
  // pulse already under way only marks the base of T1 again.
  const bool timing = model_.CircuitState == StateTiming;
  Trigger(model_);
  if (!timing && model_.CircuitState == StateTiming) {
    ++pulses_started_;
  }
  // A running window shows the pulse with its next tick; a paused one has no next tick to
  // wait for, so it shows at once the pulse reaching T1's base on the Ube1 trace, and locks the
  // arrows on the pulse now under way. The switching itself (T1 off, T2 on, the timing
  // currents) is worked out by a tick, and shows with the first step. A refused trigger
  // changed nothing, and nothing changes on the screen.
  if (paused_) {
    RepaintTraces();
    ApplyPausedSpinnerLock();
  }
}

void TForm1::SpinnerArrow(TUpDown& spinner, UpDownButton arrow) {
  ++(&spinner == UpDown1 ? r3_presses_ : c_presses_);
  spinner.ClickArrow(arrow);
}

void TForm1::UpDown1Click(UpDownButton) {
  Label4->SetCaption(std::to_string(UpDown1->Position()));
  ShowPulseLength();
}

void TForm1::UpDown2Click(UpDownButton) {
  Label6->SetCaption(std::to_string(UpDown2->Position()));
  ShowPulseLength();
}

void TForm1::ShowPulseLength() {
  Label11->SetCaption(PulseLengthText(*texts_, UpDown1->Position(), UpDown2->Position()));
}

void TForm1::ApplySpinnerLock() {
  // R3 and C may change only while the capacitor rests fully charged.
  const bool free = FullyCharged(model_);
  UpDown1->SetVisible(free);
  UpDown2->SetVisible(free);
}

void TForm1::ApplyPausedSpinnerLock() {
  // While paused the lock follows the circuit at once, without the running window's lag of a
  // tick: R3 and C are free only while the capacitor rests full and no pulse is under way,
  // so a change can never alter a pulse where nothing on the screen would show it.
  const bool free = FullyCharged(model_) && model_.CircuitState != StateTiming;
  UpDown1->SetVisible(free);
  UpDown2->SetVisible(free);
}

}  // namespace monostabil
