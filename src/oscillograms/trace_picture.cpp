#include "oscillograms/trace_picture.h"

#include <algorithm>
#include <cstring>

namespace monostabil {
namespace {

constexpr int kPenWidth = 2;

bool EvenlySpaced(const Trace& trace) {
  const int step = trace[1].X - trace[0].X;
  for (int i = 2; i < kTracePoints; ++i) {
    if (trace[i].X - trace[i - 1].X != step) {
      return false;
    }
  }
  return step > 0;
}

}  // namespace

void PaintTrace(TCanvas& canvas, const Trace& trace) {
  // The points lie left to right, so the segments that can reach the part being painted are
  // one run of them: from the last point left of it to the first point right of it.
  const Rect clip = canvas.ClipRect();
  const auto x_below = [](const TracePoint& p, int x) { return p.X < x; };
  const auto* first =
      std::lower_bound(trace.begin(), trace.end(), clip.left - kPenWidth + 1, x_below);
  if (first != trace.begin()) {
    --first;
  }
  const auto* last = std::lower_bound(first, trace.end(), clip.Right(), x_below);
  if (last != trace.end()) {
    ++last;
  }
  std::array<Point, kTracePoints> points;
  size_t count = 0;
  for (const auto* p = first; p != last; ++p) {
    points[count++] = Point{p->X, p->Y};
  }
  canvas.Pen.Width = kPenWidth;
  canvas.Pen.Color = clBlue;
  canvas.Polyline(std::span<const Point>(points.data(), count));
}

TracePicture::TracePicture(int width, int height, Rgb background)
    : width_(width),
      height_(height),
      background_(background),
      strip_(std::max(width, 1) * kStripAreas, std::max(height, 1), background) {}

void TracePicture::Redraw(const Trace& trace, int x0, int x1) {
  x0 = std::max(x0, 0);
  x1 = std::min(x1, width_);
  if (x0 >= x1) {
    return;
  }
  Canvas strip(strip_, Point{offset_, 0}, Rect{offset_ + x0, 0, x1 - x0, strip_.Height()});
  TCanvas canvas(strip);
  canvas.FillRect(Rect{x0, 0, x1 - x0, strip_.Height()}, background_);
  PaintTrace(canvas, trace);
}

void TracePicture::Update(const Trace& trace) {
  std::array<int32_t, kTracePoints> samples;
  for (int i = 0; i < kTracePoints; ++i) {
    samples[i] = trace[i].Y;
  }
  if (drawn_ == samples) {
    return;
  }
  const int step = trace[1].X - trace[0].X;
  const bool moved_one_sample =
      drawn_ && EvenlySpaced(trace) &&
      std::equal(samples.begin(), samples.end() - 1, drawn_->begin() + 1, drawn_->end());
  if (!moved_one_sample) {
    Redraw(trace, 0, width_);
    drawn_ = samples;
    return;
  }
  // Every segment but the oldest moves left by one step and keeps its shape; the oldest one
  // leaves (its pixels lie left of the second point's pen) and a new one comes in on the right.
  if (offset_ + step + width_ > strip_.Width()) {
    for (int y = 0; y < strip_.Height(); ++y) {
      uint8_t* row = strip_.Row(y);
      std::memmove(row, row + offset_ * 3, static_cast<size_t>(width_) * 3);
    }
    offset_ = 0;
  }
  offset_ += step;
  Redraw(trace, 0, trace[1].X + kPenWidth);
  Redraw(trace, std::min(trace[kNewest - 1].X, width_ - step), width_);
  drawn_ = samples;
}

void TracePicture::Draw(TCanvas& canvas) const {
  canvas.Draw(Point{-offset_, 0}, strip_);
}

}  // namespace monostabil
