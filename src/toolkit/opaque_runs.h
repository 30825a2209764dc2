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
  // Which stretches of columns hold opaque pixels in row y: the picture is cut into at most
  // 64 stretches of the same width, a power of two (a shift finds the stretch of a column),
  // and bit k stands for the k-th.
  uint64_t RowTiles(int y) const { return rows_[y].tiles; }
  // The bits of the stretches that columns [x0, x1) reach into (x0 < x1, both inside).
  uint64_t TilesOf(int x0, int x1) const {
    const int first = x0 >> tile_shift_;
    const int last = (x1 - 1) >> tile_shift_;
    const uint64_t up_to_last = last == 63 ? ~uint64_t{0} : (uint64_t{1} << (last + 1)) - 1;
    return up_to_last & ~((uint64_t{1} << first) - 1);
  }
  // How many rows from row y on, row y included, have the same stretches: a blit that finds
  // none of row y's inside its clip skips them all (the long upright line of an axis).
  int RowsAlike(int y) const { return rows_[y].alike; }

 private:
  struct RowIndex {
    uint64_t tiles = 0;
    int alike = 1;
  };

  int width_ = 0;
  int height_ = 0;
  std::vector<uint32_t> row_start_;  // height + 1 offsets into runs_
  std::vector<OpaqueRun> runs_;
  std::vector<uint8_t> colors_;
  int tile_shift_ = 0;
  std::vector<RowIndex> rows_;  // one per row
};

}  // namespace monostabil
