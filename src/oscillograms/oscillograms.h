// The five oscillograms: each paint area draws one trace as a blue polyline of 280 points,
// under the axis picture that lies above the areas.
#pragma once

#include <array>
#include <optional>

#include "model/circuit_model.h"
#include "oscillograms/trace_picture.h"
#include "toolkit/paint_box.h"

namespace monostabil {

// The five areas and the traces they show, PaintBox1 to PaintBox5 in that order.
//
// Every tick repaints the five areas. What an area shows after a repaint depends only on its
// trace, so where the samples are the same as those the area already shows, composing again
// would give the same pixels: the repaint composes just the columns whose samples changed.
class Oscillograms {
 public:
  Oscillograms(const std::array<TPaintBox*, 5>& areas, const std::array<const Trace*, 5>& traces);

  // The paint handler of area k: draws its trace and notes what the area now shows. The area
  // is painted whole, its trace on its background colour (nothing else lies beneath it).
  void Paint(int k, TCanvas& canvas);
  // Repaints the five areas in order, each at once.
  void RepaintTraces();

 private:
  using Samples = std::array<int32_t, kTracePoints>;

  // Repaints the parts of an area whose samples differ from those it shows.
  static void RepaintChanges(TPaintBox& area, const Trace& trace, const Samples& shown,
                             const Samples& now);
  // The picture of area k, made afresh when the area's size or background changes.
  TracePicture& PictureOf(int k);

  std::array<TPaintBox*, 5> areas_;
  std::array<const Trace*, 5> traces_;
  // The samples each area shows in full; empty when unknown (only part of it was painted).
  std::array<std::optional<Samples>, 5> shown_;
  // What each area paints: its trace on the area's background, kept between paints.
  std::array<std::optional<TracePicture>, 5> pictures_;
  bool repainting_ = false;
};

}  // namespace monostabil
