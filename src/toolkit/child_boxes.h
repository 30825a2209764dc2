// The rectangles of a control's children in stacking order, indexed by horizontal bands.
//
// Composing an area asks which of a panel's many children meet it. Each band of rows keeps a
// bit set of the children whose rectangles reach into it, so only the children in the bands
// the area covers are compared, not every child.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "toolkit/geometry.h"

namespace monostabil {

class ChildBoxes {
 public:
  size_t Size() const { return boxes_.size(); }
  // Makes room for a child at place `at`; its box is empty until set.
  void Insert(size_t at);
  // The box of the child at place i; a hidden child meets nothing.
  void Set(size_t i, const Rect& bounds, bool shown);
  // The box at place i; empty for a hidden child.
  const Rect& Box(size_t i) const { return boxes_[i]; }
  // The places from `first` on, in order, whose boxes meet `area`, written into `meets`.
  void Meeting(const Rect& area, size_t first, std::vector<size_t>& meets) const;

 private:
  static constexpr int kBandShift = 5;  // bands of 32 rows
  static constexpr size_t kWordBits = 64;

  size_t Words() const { return (boxes_.size() + kWordBits - 1) / kWordBits; }
  // Bands [first, last] that the box covers; false for an empty box.
  static bool BandsOf(const Rect& box, int& first, int& last);
  void Mark(size_t i, bool on);
  void Reindex();

  std::vector<Rect> boxes_;  // empty for a hidden child
  // Band b's bit set lives at words [b * Words(), (b + 1) * Words()). Boxes above row 0 are
  // counted in band 0.
  std::vector<uint64_t> bands_;
  int band_count_ = 0;
};

}  // namespace monostabil
