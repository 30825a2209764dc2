// The paint handlers of the five oscillograms and their repaint after each tick.
#include "oscillograms/oscillograms.h"
#include "window/tform1.h"

namespace monostabil {

void TForm1::RepaintTraces() {
  monostabil::RepaintTraces({PaintBox1, PaintBox2, PaintBox3, PaintBox4, PaintBox5});
}

void TForm1::PaintBox1Paint(TCanvas& canvas) {
  PaintTrace(canvas, model_.TraceUg);
}
void TForm1::PaintBox2Paint(TCanvas& canvas) {
  PaintTrace(canvas, model_.TraceUbe1);
}
void TForm1::PaintBox3Paint(TCanvas& canvas) {
  PaintTrace(canvas, model_.TraceUce1);
}
void TForm1::PaintBox4Paint(TCanvas& canvas) {
  PaintTrace(canvas, model_.TraceUC);
}
void TForm1::PaintBox5Paint(TCanvas& canvas) {
  PaintTrace(canvas, model_.TraceUce2);
}

}  // namespace monostabil
