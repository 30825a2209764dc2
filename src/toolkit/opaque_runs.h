// The pixels of a picture that are not its transparent colour, as runs along each row.
// Drawing a mostly transparent picture (the oscillogram axes, the tints) then touches only
// the pixels it shows instead of comparing every pixel on every compose.
#pragma once

#include <cstdint>
#include <vector>

#include "toolkit/bitmap.h"

namespace monostabil {

struct OpaqueRun {
  int x0 = 0;  // first column of the run
  int x1 = 0;  // one past its last column
};

class OpaqueRuns {
 public:
  OpaqueRuns() = default;
  OpaqueRuns(const Bitmap& picture, Rgb transparent);

  // The runs of row y, left to right.
  const OpaqueRun* RowBegin(int y) const { return runs_.data() + row_start_[y]; }
  const OpaqueRun* RowEnd(int y) const { return runs_.data() + row_start_[y + 1]; }
  // From the first run's start to the last run's end of row y; empty for a clear row.
  const OpaqueRun& RowExtent(int y) const { return extent_[y]; }
  // How many rows from row y on, row y included, have the same extent: a blit that finds
  // nothing of row y inside its clip skips them all (the long upright line of an axis).
  int RowsAlike(int y) const { return alike_[y]; }

 private:
  std::vector<uint32_t> row_start_;  // height + 1 offsets into runs_
  std::vector<OpaqueRun> runs_;
  std::vector<OpaqueRun> extent_;  // one per row
  std::vector<int> alike_;         // one per row
};

}  // namespace monostabil
