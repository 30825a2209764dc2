#include "toolkit/opaque_runs.h"

namespace monostabil {

OpaqueRuns::OpaqueRuns(const Bitmap& picture, Rgb transparent)
    : width_(picture.Width()), height_(picture.Height()) {
  while ((width_ - 1) >> tile_shift_ >= 64) {
    ++tile_shift_;
  }
  row_start_.reserve(static_cast<size_t>(height_) + 1);
  rows_.reserve(static_cast<size_t>(height_));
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
      if (x > start) {
        runs_.push_back(OpaqueRun{start, x, color});
      }
    }
    RowIndex index;
    for (size_t k = row_first; k < runs_.size(); ++k) {
      index.tiles |= TilesOf(runs_[k].x0, runs_[k].x1);
    }
    rows_.push_back(index);
  }
  row_start_.push_back(static_cast<uint32_t>(runs_.size()));
  for (size_t y = rows_.size(); y-- > 1;) {
    if (rows_[y - 1].tiles == rows_[y].tiles) {
      rows_[y - 1].alike = rows_[y].alike + 1;
    }
  }
}

}  // namespace monostabil
