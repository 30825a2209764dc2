#include "oscillograms/oscillograms.h"

#include <algorithm>

namespace monostabil {
namespace {

// Composing a rectangle costs about as much as composing this many more pixels: changes are
// gathered into one rectangle while it covers at most this many pixels that no change needs.
constexpr int kRectCost = 1500;
// Neighbouring moved segments taken together as one box.
constexpr int kChunk = 8;

std::array<int32_t, kTracePoints> SamplesOf(const Trace& trace) {
  std::array<int32_t, kTracePoints> ys;
  for (int i = 0; i < kTracePoints; ++i) {
    ys[i] = trace[i].Y;
  }
  return ys;
}

}  // namespace

Oscillograms::Oscillograms(const std::array<TPaintBox*, kTraceAreas>& areas,
                           const std::array<const Trace*, kTraceAreas>& traces)
    : areas_(areas), traces_(traces) {
  // Every part holds at least one segment: with room for one part per segment, no tick
  // allocates.
  parts_.reserve(kTracePoints - 1);
  for (int k = 0; k < kTraceAreas; ++k) {
    // Each oscillogram paints its whole area: the trace on the area's background.
    areas_[k]->SetOpaque(true);
    areas_[k]->OnPaint = [this, k](TCanvas& canvas) { Paint(k, canvas); };
  }
}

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
  const bool redrawn = picture.Update(*traces_[k]);
  picture.Draw(canvas);
  const Rect whole{0, 0, areas_[k]->Width(), areas_[k]->Height()};
  if (canvas.ClipRect().Contains(whole)) {
    shown_[k] = SamplesOf(*traces_[k]);
  } else if (redrawn) {
    shown_[k].reset();  // the part painted shows a newer trace than the rest of the area
  }
}

void Oscillograms::RepaintTraces() {
  for (int k = 0; k < kTraceAreas; ++k) {
    const Trace& trace = *traces_[k];
    TPaintBox& area = *areas_[k];
    if (!shown_[k]) {
      area.Repaint();
      continue;
    }
    const Samples now = SamplesOf(trace);
    ChangedParts(trace, *shown_[k], now, parts_);
    PictureOf(k).Update(trace);
    shown_[k] = now;
    for (const Rect& part : parts_) {
      area.RepaintRect(part);
    }
  }
}

void Oscillograms::ChangedParts(const Trace& trace, const Samples& shown, const Samples& now,
                                std::vector<Rect>& parts) {
  parts.clear();
  // A changed sample moves the two segments that meet at it; everything else in the area
  // stays as it is. The box of a moved segment holds it at its old and its new samples. The
  // boxes are gathered left to right into one rectangle while it covers at most kRectCost
  // pixels that no box needs.
  Rect gathered;
  int needed = 0;
  auto add = [&](const Rect& box) {
    const Rect joined = gathered.Union(box);
    if (!gathered.IsEmpty() && joined.Area() <= needed + box.Area() + kRectCost) {
      gathered = joined;
      needed += box.Area();
      return;
    }
    if (!gathered.IsEmpty()) {
      parts.push_back(gathered);
    }
    gathered = box;
    needed = box.Area();
  };
  auto moved = [&](int segment) {
    return shown[segment] != now[segment] || shown[segment + 1] != now[segment + 1];
  };
  constexpr int kSegments = kTracePoints - 1;
  int i = 0;
  while (i < kSegments) {
    if (!moved(i)) {
      ++i;
      continue;
    }
    // Up to kChunk neighbouring moved segments make one box. The points lie left to right:
    // the box spans from the first point to the last.
    int end = i + 1;
    while (end < kSegments && end - i < kChunk && moved(end)) {
      ++end;
    }
    int top = std::min(shown[i], now[i]);
    int bottom = std::max(shown[i], now[i]);
    for (int j = i + 1; j <= end; ++j) {
      top = std::min({top, shown[j], now[j]});
      bottom = std::max({bottom, shown[j], now[j]});
    }
    add(Rect{trace[i].X, top, trace[end].X + kTracePenWidth - trace[i].X,
             bottom + kTracePenWidth - top});
    i = end;
  }
  if (!gathered.IsEmpty()) {
    parts.push_back(gathered);
  }
}

}  // namespace monostabil
