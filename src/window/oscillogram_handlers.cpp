// The paint handlers of the five oscillograms and their repaint after each tick.
#include "oscillograms/oscillograms.h"
#include "window/tform1.h"

namespace monostabil {

void TForm1::RepaintTraces() {
  oscillograms_->RepaintTraces();
}

void TForm1::PaintBox1Paint(TCanvas& canvas) {
  oscillograms_->Paint(0, canvas);
}
void TForm1::PaintBox2Paint(TCanvas& canvas) {
  oscillograms_->Paint(1, canvas);
}
void TForm1::PaintBox3Paint(TCanvas& canvas) {
  oscillograms_->Paint(2, canvas);
}
void TForm1::PaintBox4Paint(TCanvas& canvas) {
  oscillograms_->Paint(3, canvas);
}
void TForm1::PaintBox5Paint(TCanvas& canvas) {
  oscillograms_->Paint(4, canvas);
}

}  // namespace monostabil
