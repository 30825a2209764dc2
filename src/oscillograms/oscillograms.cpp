#include "oscillograms/oscillograms.h"

namespace monostabil {

void PaintTrace(TCanvas& canvas, const Trace& trace) {
  std::array<Point, kTracePoints> points;
  for (int i = 0; i < kTracePoints; ++i) {
    points[i] = Point{trace[i].X, trace[i].Y};
  }
  canvas.Pen.Width = 2;
  canvas.Pen.Color = clBlue;
  canvas.Polyline(points);
}

void RepaintTraces(const std::array<TPaintBox*, 5>& areas) {
  for (TPaintBox* area : areas) {
    area->Repaint();
  }
}

}  // namespace monostabil
