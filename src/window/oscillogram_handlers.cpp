// The paint handlers of the five oscillograms and their repaint after each tick.
#include "oscillograms/oscillograms.h"
#include "window/oscillogram_areas.h"
#include "window/tform1.h"

namespace monostabil {

// Passes straight to Oscillograms, which repaints the traces the model holds.
void TForm1::RepaintTraces() {
  oscillograms_->RepaintTraces();
}

// Finds the table index of the area whose member pointer matches and has Oscillograms paint that
// one; the index is the number in kOscillogramAreas, not the order top to bottom.
void TForm1::PaintOscillogram(TPaintBox* TForm1::*area, TCanvas& canvas) {
  for (size_t k = 0; k < kOscillogramAreas.size(); ++k) {
    if (kOscillogramAreas[k].control == area) {
      oscillograms_->Paint(static_cast<int>(k), canvas);
    }
  }
}

void TForm1::PaintBox1Paint(TCanvas& canvas) {
  PaintOscillogram(&TForm1::PaintBox1, canvas);
}
void TForm1::PaintBox2Paint(TCanvas& canvas) {
  PaintOscillogram(&TForm1::PaintBox2, canvas);
}
void TForm1::PaintBox3Paint(TCanvas& canvas) {
  PaintOscillogram(&TForm1::PaintBox3, canvas);
}
void TForm1::PaintBox4Paint(TCanvas& canvas) {
  PaintOscillogram(&TForm1::PaintBox4, canvas);
}
void TForm1::PaintBox5Paint(TCanvas& canvas) {
  PaintOscillogram(&TForm1::PaintBox5, canvas);
}

}  // namespace monostabil
