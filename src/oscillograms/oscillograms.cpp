#include "oscillograms/oscillograms.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace monostabil {
namespace {

constexpr int kPenWidth = 2;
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
    const Samples now = SamplesOf(trace);
    if (!shown_[k]) {
      area->Repaint();
    } else {
      RepaintChanges(*area, trace, *shown_[k], now);
    }
    shown_[k] = now;
  }
  repainting_ = false;
}

void Oscillograms::RepaintChanges(TPaintBox& area, const Trace& trace, const Samples& shown,
                                  const Samples& now) {
  // A changed sample moves the two segments that meet at it; everything else in the area
  // stays as it is. The changed samples are marked first, without a branch per sample, and
  // then visited eight marks at a time.
  constexpr int kSegments = kTracePoints - 1;
  std::array<uint8_t, kTracePoints> changed;
  for (int i = 0; i < kTracePoints; ++i) {
    changed[i] = shown[i] != now[i] ? 1 : 0;
  }
  std::array<uint8_t, kSegments + 8> moved{};  // padded to whole words of eight
  for (int i = 0; i < kSegments; ++i) {
    moved[i] = changed[i] | changed[i + 1];
  }
  // The box of a moved segment holds it at its old and its new samples. The boxes are
  // gathered left to right into one rectangle while it covers at most kRectCost pixels that
  // no box needs.
  int left = 0;
  int right = 0;  // one past the last column; right == left while nothing is gathered
  int top = 0;
  int bottom = 0;
  int needed = 0;
  auto add = [&](int box_left, int box_top, int box_right, int box_bottom) {
    const int box_area = (box_right - box_left) * (box_bottom - box_top);
    const int joined_left = std::min(left, box_left);
    const int joined_right = std::max(right, box_right);
    const int joined_top = std::min(top, box_top);
    const int joined_bottom = std::max(bottom, box_bottom);
    const int joined_area = (joined_right - joined_left) * (joined_bottom - joined_top);
    if (right > left && joined_area <= needed + box_area + kRectCost) {
      left = joined_left;
      right = joined_right;
      top = joined_top;
      bottom = joined_bottom;
      needed += box_area;
      return;
    }
    if (right > left) {
      area.RepaintRect(Rect{left, top, right - left, bottom - top});
    }
    left = box_left;
    right = box_right;
    top = box_top;
    bottom = box_bottom;
    needed = box_area;
  };
  // The moved segments lie in runs; eight marks are read as one word (mark c + k is its
  // byte k, the low byte first) to skip still stretches and to find where a run ends.
  static_assert(std::endian::native == std::endian::little);
  auto word_at = [&](int c) {
    uint64_t marks;
    std::memcpy(&marks, &moved[c], sizeof marks);
    return marks;
  };
  int i = 0;
  while (i < kSegments) {
    const uint64_t marks = word_at(i);
    if (marks == 0) {
      i += 8;
      continue;
    }
    i += std::countr_zero(marks) / 8;  // the first moved segment of a run
    int end = i;
    for (;;) {
      const uint64_t still = ~word_at(end) & 0x0101010101010101u;
      if (still != 0) {
        end += std::countr_zero(still) / 8;
        break;
      }
      end += 8;
    }
    end = std::min(end, kSegments);
    // A few neighbouring segments at a time make one box: the boxes within it do not wait on
    // the gathering, which keeps the chain of decisions short.
    while (i < end) {
      const int chunk_end = std::min(i + kChunk, end);
      // The points lie left to right: the piece spans from its first point to its last.
      int box_top = std::min(shown[i], now[i]);
      int box_bottom = std::max(shown[i], now[i]);
      for (int j = i + 1; j <= chunk_end; ++j) {
        box_top = std::min(box_top, std::min(shown[j], now[j]));
        box_bottom = std::max(box_bottom, std::max(shown[j], now[j]));
      }
      add(trace[i].X, box_top, trace[chunk_end].X + kPenWidth, box_bottom + kPenWidth);
      i = chunk_end;
    }
  }
  if (right > left) {
    area.RepaintRect(Rect{left, top, right - left, bottom - top});
  }
}

}  // namespace monostabil
