#include "oscillograms/oscillograms.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace monostabil {
namespace {

constexpr int kPenWidth = 2;
// Composing a rectangle costs about as much as composing this many more pixels: changes are
// gathered into one rectangle while it covers at most this many pixels that no change needs.
constexpr int kRectCost = 600;

std::array<int32_t, kTracePoints> SamplesOf(const Trace& trace) {
  std::array<int32_t, kTracePoints> ys;
  for (int i = 0; i < kTracePoints; ++i) {
    ys[i] = trace[i].Y;
  }
  return ys;
}

// The pixels segment i (from point i to point i + 1) covers, drawn at either set of samples.
Rect SegmentBox(const Trace& trace, const std::array<int32_t, kTracePoints>& shown, int i) {
  const int32_t top = std::min({shown[i], shown[i + 1], trace[i].Y, trace[i + 1].Y});
  const int32_t bottom = std::max({shown[i], shown[i + 1], trace[i].Y, trace[i + 1].Y});
  const int x0 = std::min(trace[i].X, trace[i + 1].X);
  const int x1 = std::max(trace[i].X, trace[i + 1].X);
  return Rect{x0, top, x1 - x0 + kPenWidth, bottom - top + kPenWidth};
}

}  // namespace

Oscillograms::Oscillograms(const std::array<TPaintBox*, 5>& areas,
                           const std::array<const Trace*, 5>& traces)
    : areas_(areas), traces_(traces) {}

TracePicture& Oscillograms::PictureOf(int k) {
  const TPaintBox& area = *areas_[k];
  if (!pictures_[k] || pictures_[k]->Width() != area.Width() ||
      pictures_[k]->Height() != area.Height() ||
      pictures_[k]->Background() != area.BackgroundColor()) {
    pictures_[k].emplace(area.Width(), area.Height(), area.BackgroundColor());
  }
  return *pictures_[k];
}

void Oscillograms::Paint(int k, TCanvas& canvas) {
  TracePicture& picture = PictureOf(k);
  if (!repainting_) {
    picture.Update(*traces_[k]);  // RepaintTraces has brought every picture up to date
  }
  picture.Draw(canvas);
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
    PictureOf(k).Update(trace);
    if (!shown_[k]) {
      area->Repaint();
    } else {
      RepaintChanges(*area, trace, *shown_[k]);
    }
    shown_[k] = SamplesOf(trace);
  }
  repainting_ = false;
}

void Oscillograms::RepaintChanges(TPaintBox& area, const Trace& trace, const Samples& shown) {
  // A changed sample moves the two segments that meet at it; everything else in the area
  // stays as it is. The changed samples are found first, as bits, without a branch per sample.
  constexpr int kWords = (kTracePoints + 63) / 64;
  std::array<uint64_t, kWords> changed{};
  for (int w = 0; w < kWords; ++w) {
    uint64_t bits = 0;
    for (int b = 0; b < 64 && w * 64 + b < kTracePoints; ++b) {
      bits |= static_cast<uint64_t>(shown[w * 64 + b] != trace[w * 64 + b].Y) << b;
    }
    changed[w] = bits;
  }
  // The boxes of the moved segments, old and new place together, are gathered left to right
  // into as few rectangles as pays.
  Rect pending;
  int needed = 0;  // the pixels of the boxes gathered in `pending`
  auto add = [&](int i) {
    const Rect box = SegmentBox(trace, shown, i);
    const Rect joined = pending.Union(box);
    if (pending.IsEmpty() || joined.Area() <= needed + box.Area() + kRectCost) {
      pending = joined;
      needed += box.Area();
    } else {
      area.RepaintRect(pending);
      pending = box;
      needed = box.Area();
    }
  };
  int last_added = -1;
  for (int w = 0; w < kWords; ++w) {
    for (uint64_t bits = changed[w]; bits != 0; bits &= bits - 1) {
      const int i = w * 64 + std::countr_zero(bits);
      // Segment i - 1 ends at the changed point and segment i starts there.
      if (i > 0 && last_added < i - 1) {
        add(i - 1);
      }
      if (i + 1 < kTracePoints) {
        add(i);
        last_added = i;
      }
    }
  }
  if (!pending.IsEmpty()) {
    area.RepaintRect(pending);
  }
}

}  // namespace monostabil
