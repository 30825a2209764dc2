// The five oscillograms: each paint area draws one trace as a blue polyline of 280 points,
// under the axis picture that lies above the areas.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "model/circuit_model.h"
#include "oscillograms/trace_picture.h"
#include "toolkit/paint_box.h"

namespace monostabil {

inline constexpr int kTraceAreas = 5;

// The five areas and the traces they show, PaintBox1 to PaintBox5 in that order.
//
// Every tick repaints the five areas. What an area shows after a repaint depends only on its
// trace, so where the samples are the same as those the area already shows, composing again
// would give the same pixels: the repaint works out which parts of an area hold segments
// whose samples changed, and then has just those parts repainted.
class Oscillograms {
 public:
  // Sets each area's paint handler; the areas must not outlive this object, which stays where
  // it was made.
  Oscillograms(const std::array<TPaintBox*, kTraceAreas>& areas,
               const std::array<const Trace*, kTraceAreas>& traces);
  Oscillograms(const Oscillograms&) = delete;
  Oscillograms& operator=(const Oscillograms&) = delete;

  // Repaints the five areas in order, each at once.
  void RepaintTraces();

 private:
  // The paint handler of area k: brings the area's picture up to its trace and copies it in.
  // The area is painted whole, its trace on its background colour (nothing else lies beneath
  // it).
  void Paint(int k, TCanvas& canvas);

  using Samples = std::array<int32_t, kTracePoints>;

  // The parts of an area (area coordinates) that hold the segments whose samples differ
  // between `shown` and `now`, written into `parts`.
  static void ChangedParts(const Trace& trace, const Samples& shown, const Samples& now,
                           std::vector<Rect>& parts);
  // The picture of area k, made afresh when the area's size or background changes.
  TracePicture& PictureOf(int k);

  std::array<TPaintBox*, kTraceAreas> areas_;
  std::array<const Trace*, kTraceAreas> traces_;
  // The samples every pixel of each area shows; empty when unknown (a part of the area was
  // painted with a newer trace than the rest).
  std::array<std::optional<Samples>, kTraceAreas> shown_;
  // What each area paints: its trace on the area's background, kept between paints.
  std::array<std::optional<TracePicture>, kTraceAreas> pictures_;
  std::vector<Rect> parts_;  // ChangedParts' answer, kept to reuse its memory
};

}  // namespace monostabil
