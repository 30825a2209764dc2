// The trigger button, the R3 and C spinners with their labels, and the spinner lock.
#include "window/pulse_length.h"
#include "window/tform1.h"

namespace monostabil {

void TForm1::Button5Click() {
  ++trigger_presses_;
  Trigger(model_);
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
  Label11->SetCaption(PulseLengthText(UpDown1->Position(), UpDown2->Position()));
}

void TForm1::ApplySpinnerLock() {
  // R3 and C may change only while the capacitor rests fully charged.
  const bool free = FullyCharged(model_);
  UpDown1->SetVisible(free);
  UpDown2->SetVisible(free);
}

}  // namespace monostabil
