/*
 * Scans the picture row by row, skipping transparent pixels. Each maximal opaque stretch becomes
 * one run, and its pixels' R, G, B bytes are appended to the packed store.
 */
#include "toolkit/opaque_runs.h"

namespace monostabil {

OpaqueRuns::OpaqueRuns(const Bitmap& picture, Rgb transparent)
    : width_(picture.Width()), height_(picture.Height()) {
  row_start_.reserve(static_cast<size_t>(height_) + 1);
  for (int y = 0; y < height_; ++y) {
    const size_t row_first = runs_.size();
    row_start_.push_back(static_cast<uint32_t>(row_first));
    int x = 0;
    while (x < width_) {
      while (x < width_ && picture.At(x, y) == transparent) {
        ++x;
      }
      const int start = x;
      const auto color = static_cast<uint32_t>(colors_.size());
      while (x < width_ && picture.At(x, y) != transparent) {
        const Rgb c = picture.At(x, y);
        colors_.insert(colors_.end(), {c.r, c.g, c.b});
        ++x;
      }
      // No run is added when the row ends in transparent pixels.
      if (x > start) {
        runs_.push_back(OpaqueRun{start, x, color});
      }
    }
  }
  // This closing offset lets RowEnd of the last row read row_start_[height].
  row_start_.push_back(static_cast<uint32_t>(runs_.size()));
}

}  // namespace monostabil
