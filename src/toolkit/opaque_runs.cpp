#include "toolkit/opaque_runs.h"

namespace monostabil {

OpaqueRuns::OpaqueRuns(const Bitmap& picture, Rgb transparent) {
  row_start_.reserve(static_cast<size_t>(picture.Height()) + 1);
  for (int y = 0; y < picture.Height(); ++y) {
    row_start_.push_back(static_cast<uint32_t>(runs_.size()));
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
  }
  row_start_.push_back(static_cast<uint32_t>(runs_.size()));
}

}  // namespace monostabil
