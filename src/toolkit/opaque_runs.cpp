#include "toolkit/opaque_runs.h"

namespace monostabil {

OpaqueRuns::OpaqueRuns(const Bitmap& picture, Rgb transparent) {
  row_start_.reserve(static_cast<size_t>(picture.Height()) + 1);
  extent_.reserve(static_cast<size_t>(picture.Height()));
  for (int y = 0; y < picture.Height(); ++y) {
    const size_t row_first = runs_.size();
    row_start_.push_back(static_cast<uint32_t>(row_first));
    int x = 0;
    while (x < picture.Width()) {
      while (x < picture.Width() && picture.At(x, y) == transparent) {
        ++x;
      }
      const int start = x;
      while (x < picture.Width() && picture.At(x, y) != transparent) {
        ++x;
      }
      if (x > start) {
        runs_.push_back(OpaqueRun{start, x});
      }
    }
    extent_.push_back(runs_.size() == row_first ? OpaqueRun{}
                                                : OpaqueRun{runs_[row_first].x0, runs_.back().x1});
  }
  row_start_.push_back(static_cast<uint32_t>(runs_.size()));
  alike_.assign(extent_.size(), 1);
  for (size_t y = extent_.size(); y-- > 1;) {
    const OpaqueRun& above = extent_[y - 1];
    if (above.x0 == extent_[y].x0 && above.x1 == extent_[y].x1) {
      alike_[y - 1] = alike_[y] + 1;
    }
  }
}

}  // namespace monostabil
