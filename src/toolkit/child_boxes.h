// The rectangles of a control's children in stacking order, kept edge by edge.
//
// Composing an area asks which of a panel's many children meet it. With the edges in four
// plain arrays that question is a handful of wide comparisons instead of a walk through every
// child.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "toolkit/geometry.h"

namespace monostabil {

class ChildBoxes {
 public:
  size_t Size() const { return left_.size(); }
  // Makes room for a child at place `at`; its box is empty until set.
  void Insert(size_t at);
  // The box of the child at place i; a hidden child meets nothing.
  void Set(size_t i, const Rect& bounds, bool shown);
  // Writes into `meets`, for each place from `first` on, 1 where that child's box meets
  // `area` and 0 elsewhere; `meets` gets Size() - first entries.
  void Meeting(const Rect& area, size_t first, std::vector<uint8_t>& meets) const;

 private:
  std::vector<int> left_;
  std::vector<int> top_;
  std::vector<int> right_;   // one past the last column
  std::vector<int> bottom_;  // one past the last row
};

}  // namespace monostabil
