#include "oscillograms/trace_picture.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace monostabil {
namespace {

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
      std::lower_bound(trace.begin(), trace.end(), clip.left - kTracePenWidth + 1, x_below);
  if (first != trace.begin()) {
    --first;
  }
  const auto* last = std::lower_bound(first, trace.end(), clip.Right(), x_below);
  if (last != trace.end()) {
    ++last;
  }
  canvas.Pen.Width = kTracePenWidth;
  canvas.Pen.Color = clBlue;
  if (first == last) {
    return;
  }
  // The points go to the canvas a piece at a time, each piece starting at the last point of
  // the one before: the segments, and so the pixels, are those of one polyline, and no
  // buffer for the whole trace is filled for the few segments a repaint usually needs.
  constexpr size_t kPiece = 16;
  std::array<Point, kPiece> points;
  for (;;) {
    size_t count = 0;
    for (const auto* p = first; p != last && count < kPiece; ++p) {
      points[count++] = Point{p->X, p->Y};
    }
    canvas.Polyline(std::span<const Point>(points.data(), count));
    first += count - 1;
    if (last - first <= 1) {
      return;
    }
  }
}

TracePicture::TracePicture(int width, int height, Rgb background)
    : width_(width),
      height_(height),
      background_(background),
      strip_(std::max(width, 1) * kStripAreas, std::max(height, 1), background) {}

void TracePicture::Redraw(const Trace& trace, const Rect& part, Clearing clearing) {
  const Rect area = part.Intersect(Rect{0, 0, width_, strip_.Height()});
  if (area.IsEmpty()) {
    return;
  }
  Canvas strip(strip_, Point{offset_, 0}, area.Translated(offset_, 0));
  TCanvas canvas(strip);
  if (clearing == Clearing::kClearFirst) {
    canvas.FillRect(area, background_);
  }
  PaintTrace(canvas, trace);
}

bool TracePicture::Update(const Trace& trace) {
  static_assert(std::has_unique_object_representations_v<TracePoint>);  // memcmp compares values
  if (drawn_ && std::memcmp(drawn_->data(), trace.data(), sizeof trace) == 0) {
    return false;
  }
  // Moved by one sample: the points stayed where they were and each one took the sample of
  // its right neighbour. One pass without branches answers both.
  bool moved_one_sample = drawn_ && evenly_spaced_;
  if (moved_one_sample) {
    const Trace& drawn = *drawn_;
    int32_t differ = trace[kNewest].X ^ drawn[kNewest].X;  // zero while all are equal
    for (int i = 0; i < kNewest; ++i) {
      differ |= (trace[i].X ^ drawn[i].X) | (trace[i].Y ^ drawn[i + 1].Y);
    }
    moved_one_sample = differ == 0;
  }
  if (!moved_one_sample) {
    // Everything afresh; the strip right of the area is kept clear for what comes in later.
    strip_.Fill(strip_.Bounds(), background_);
    Redraw(trace, Rect{0, 0, width_, strip_.Height()}, Clearing::kDrawOnly);
    drawn_ = trace;
    evenly_spaced_ = EvenlySpaced(trace);
    return true;
  }
  // Every segment but the oldest moves left by one step and keeps its shape; the oldest one
  // leaves and a new one comes in on the right.
  const int step = trace[1].X - trace[0].X;
  if (offset_ + step + width_ > strip_.Width()) {
    for (int y = 0; y < strip_.Height(); ++y) {
      uint8_t* row = strip_.Row(y);
      std::memmove(row, row + offset_ * 3, static_cast<size_t>(width_) * 3);
    }
    offset_ = 0;
    strip_.Fill(Rect{width_, 0, strip_.Width() - width_, strip_.Height()}, background_);
  }
  offset_ += step;
  // The oldest segment's pixels, moved with the rest, are cleared and what else lies there is
  // drawn again.
  const Trace& drawn = *drawn_;
  const int gone_top = std::min(drawn[0].Y, drawn[1].Y);
  const int gone_bottom = std::max(drawn[0].Y, drawn[1].Y) + kTracePenWidth;
  const int gone_left = std::min(drawn[0].X, drawn[1].X) - step;
  const int gone_right = std::max(drawn[0].X, drawn[1].X) + kTracePenWidth - step;
  Redraw(trace, Rect{gone_left, gone_top, gone_right - gone_left, gone_bottom - gone_top},
         Clearing::kClearFirst);
  // The columns that came in on the right were clear; the newest segment is drawn over them
  // and over the end of the one before, which is already in place.
  Redraw(trace, Rect{trace[kNewest - 1].X, 0, width_ - trace[kNewest - 1].X, strip_.Height()},
         Clearing::kDrawOnly);
  drawn_ = trace;
  return true;
}

void TracePicture::Draw(TCanvas& canvas) const {
  canvas.Draw(Point{-offset_, 0}, strip_);
}

}  // namespace monostabil
