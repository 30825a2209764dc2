// The pixels of a picture that are not its transparent colour, as runs along each row, with
// their colours packed one run after another.
//
// Drawing a mostly transparent picture (the oscillogram axes, the tints) then touches only
// the pixels it shows instead of comparing every pixel on every compose, and reads their
// colours from a small packed store instead of from rows of the whole picture, which would
// mostly be clear.
#pragma once

#include <cstdint>
#include <vector>

#include "toolkit/bitmap.h"

namespace monostabil {

struct OpaqueRun {
  int x0 = 0;          // first column of the run
  int x1 = 0;          // one past its last column
  uint32_t color = 0;  // where the colour of its first pixel lies in the packed store
};

class OpaqueRuns {
 public:
  OpaqueRuns() = default;
  OpaqueRuns(const Bitmap& picture, Rgb transparent);

  int Width() const { return width_; }
  int Height() const { return height_; }
  // The runs of row y, left to right.
  const OpaqueRun* RowBegin(int y) const { return runs_.data() + row_start_[y]; }
  const OpaqueRun* RowEnd(int y) const { return runs_.data() + row_start_[y + 1]; }
  // The R, G, B bytes of a run's pixels start at Colors() + run.color.
  const uint8_t* Colors() const { return colors_.data(); }

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<uint32_t> row_start_;  // height + 1 offsets into runs_
  std::vector<OpaqueRun> runs_;
  std::vector<uint8_t> colors_;
};

}  // namespace monostabil
