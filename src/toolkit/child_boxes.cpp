#include "toolkit/child_boxes.h"

namespace monostabil {

void ChildBoxes::Insert(size_t at) {
  const auto pos = static_cast<std::ptrdiff_t>(at);
  left_.insert(left_.begin() + pos, 0);
  top_.insert(top_.begin() + pos, 0);
  right_.insert(right_.begin() + pos, 0);
  bottom_.insert(bottom_.begin() + pos, 0);
}

void ChildBoxes::Set(size_t i, const Rect& bounds, bool shown) {
  const bool empty = !shown || bounds.IsEmpty();
  left_[i] = bounds.left;
  top_[i] = bounds.top;
  right_[i] = empty ? bounds.left : bounds.Right();
  bottom_[i] = empty ? bounds.top : bounds.Bottom();
}

void ChildBoxes::Meeting(const Rect& area, size_t first, std::vector<uint8_t>& meets) const {
  const size_t n = Size() - first;
  meets.resize(n);
  // Nothing else writes through `out`, which lets the compiler skip its overlap checks.
  const int* __restrict__ left = left_.data() + first;
  const int* __restrict__ top = top_.data() + first;
  const int* __restrict__ right = right_.data() + first;
  const int* __restrict__ bottom = bottom_.data() + first;
  const int area_left = area.left;
  const int area_top = area.top;
  const int area_right = area.Right();
  const int area_bottom = area.Bottom();
  uint8_t* __restrict__ out = meets.data();
  // No branch in the loop, so the compiler compares several boxes per instruction. An empty
  // box has right == left (or bottom == top) and so fails one of the four tests.
  for (size_t i = 0; i < n; ++i) {
    out[i] = static_cast<uint8_t>((left[i] < area_right) & (right[i] > area_left) &
                                  (top[i] < area_bottom) & (bottom[i] > area_top) &
                                  (left[i] < right[i]) & (top[i] < bottom[i]));
  }
}

}  // namespace monostabil
