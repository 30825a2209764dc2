#include "oscillograms/oscillograms.h"

namespace monostabil {
namespace {

constexpr int kPenWidth = 2;
// Changed points this close together are repainted as one piece of the area.
constexpr int kJoinGap = 80;

std::array<int32_t, kTracePoints> SamplesOf(const Trace& trace) {
  std::array<int32_t, kTracePoints> ys;
  for (int i = 0; i < kTracePoints; ++i) {
    ys[i] = trace[i].Y;
  }
  return ys;
}

}  // namespace

void PaintTrace(TCanvas& canvas, const Trace& trace) {
  std::array<Point, kTracePoints> points;
  for (int i = 0; i < kTracePoints; ++i) {
    points[i] = Point{trace[i].X, trace[i].Y};
  }
  canvas.Pen.Width = kPenWidth;
  canvas.Pen.Color = clBlue;
  canvas.Polyline(points);
}

Oscillograms::Oscillograms(const std::array<TPaintBox*, 5>& areas,
                           const std::array<const Trace*, 5>& traces)
    : areas_(areas), traces_(traces) {}

void Oscillograms::Paint(int k, TCanvas& canvas) {
  PaintTrace(canvas, *traces_[k]);
  if (repainting_) {
    return;  // RepaintTraces notes what the area shows once it is done
  }
  const Rect whole{0, 0, areas_[k]->Width(), areas_[k]->Height()};
  if (canvas.ClipRect().Contains(whole)) {
    shown_[k] = SamplesOf(*traces_[k]);
  } else {
    shown_[k].reset();
  }
}

void Oscillograms::RepaintTraces() {
  repainting_ = true;
  for (int k = 0; k < 5; ++k) {
    const Trace& trace = *traces_[k];
    TPaintBox* area = areas_[k];
    if (!shown_[k]) {
      area->Repaint();
    } else {
      const auto& shown = *shown_[k];
      // Runs of changed points, joined when only a few unchanged points lie between them.
      int i = 0;
      while (i < kTracePoints) {
        if (shown[i] == trace[i].Y) {
          ++i;
          continue;
        }
        const int lo = i;
        int hi = i;
        for (int j = i + 1; j < kTracePoints && j <= hi + kJoinGap; ++j) {
          if (shown[j] != trace[j].Y) {
            hi = j;
          }
        }
        // A changed point moves the two segments that meet there; the pen reaches one pixel
        // right of and below each point. Everything outside these columns stays as it is.
        const int x0 = lo > 0 ? trace[lo - 1].X : 0;
        const int x1 = (hi < kTracePoints - 1 ? trace[hi + 1].X : trace[hi].X) + kPenWidth - 1;
        area->RepaintRect(Rect{x0, 0, x1 - x0 + 1, area->Height()});
        i = hi + 1;
      }
    }
    shown_[k] = SamplesOf(trace);
  }
  repainting_ = false;
}

}  // namespace monostabil
