/*
 * Indexes child boxes by bands of rows. For each band, a row of 64-bit words holds one bit for
 * each child whose box reaches into that band. Set and Insert keep the bits in step with the
 * boxes. Meeting ORs the bits of the bands an area covers to find candidates, then checks each one
 * exactly.
 */
#include "toolkit/child_boxes.h"

#include <algorithm>
#include <bit>

namespace monostabil {

bool ChildBoxes::BandsOf(const Rect& box, int& first, int& last) {
  if (box.IsEmpty()) {
    return false;
  }
  // Rows above 0 count as band 0. An empty box marks no band and so is never a candidate.
  first = std::max(box.top, 0) >> kBandShift;
  last = std::max(box.Bottom() - 1, 0) >> kBandShift;
  return true;
}

void ChildBoxes::Mark(size_t i, bool on) {
  int first = 0;
  int last = 0;
  if (!BandsOf(boxes_[i], first, last)) {
    return;
  }
  if (last >= band_count_) {
    // Bands lie one after another with Words() words each, so new bands are appended without
    // moving the old ones.
    bands_.resize(static_cast<size_t>(last + 1) * Words(), 0);
    band_count_ = last + 1;
  }
  const uint64_t bit = uint64_t{1} << (i % kWordBits);
  for (int b = first; b <= last; ++b) {
    uint64_t& word = bands_[static_cast<size_t>(b) * Words() + i / kWordBits];
    word = on ? word | bit : word & ~bit;
  }
}

void ChildBoxes::Reindex() {
  bands_.assign(static_cast<size_t>(band_count_) * Words(), 0);
  for (size_t i = 0; i < boxes_.size(); ++i) {
    Mark(i, true);
  }
}

void ChildBoxes::Insert(size_t at) {
  boxes_.insert(boxes_.begin() + static_cast<std::ptrdiff_t>(at), Rect{});
  Reindex();  // the places above `at` moved up by one
}

void ChildBoxes::Set(size_t i, const Rect& bounds, bool shown) {
  const Rect box = shown ? bounds : Rect{};
  if (box == boxes_[i]) {
    return;
  }
  int old_first = 0;
  int old_last = 0;
  int new_first = 0;
  int new_last = 0;
  const bool was_marked = BandsOf(boxes_[i], old_first, old_last);
  const bool is_marked = BandsOf(box, new_first, new_last);
  if (was_marked == is_marked && (!is_marked || (old_first == new_first && old_last == new_last))) {
    boxes_[i] = box;  // the same bands: a strip moving by a few pixels
    return;
  }
  // The old bits are cleared while the old box is still stored, since Mark reads the stored box;
  // only then is the new box stored and marked.
  Mark(i, false);
  boxes_[i] = box;
  Mark(i, true);
}

void ChildBoxes::Meeting(const Rect& area, size_t first, std::vector<size_t>& meets) const {
  meets.clear();
  if (boxes_.size() - first <= 4) {  // a few children: the bands would cost more
    for (size_t i = first; i < boxes_.size(); ++i) {
      if (boxes_[i].Intersects(area)) {
        meets.push_back(i);
      }
    }
    return;
  }
  int band_first = 0;
  int band_last = 0;
  if (!BandsOf(area, band_first, band_last) || band_count_ == 0) {
    return;
  }
  band_last = std::min(band_last, band_count_ - 1);
  const size_t words = Words();
  for (size_t w = first / kWordBits; w < words; ++w) {
    uint64_t candidates = 0;
    for (int b = band_first; b <= band_last; ++b) {
      candidates |= bands_[static_cast<size_t>(b) * words + w];
    }
    if (w == first / kWordBits) {
      // Drops the bits of children before `first` that share its word.
      candidates &= ~uint64_t{0} << (first % kWordBits);
    }
    // Clearing the lowest set bit on each turn visits candidates in ascending order; for example,
    // 0b1010 gives bit 1 and then bit 3.
    for (; candidates != 0; candidates &= candidates - 1) {
      const size_t i = w * kWordBits + static_cast<size_t>(std::countr_zero(candidates));
      // A shared band only means the rows overlap somewhere, so the exact box is still checked.
      if (boxes_[i].Intersects(area)) {
        meets.push_back(i);
      }
    }
  }
}

}  // namespace monostabil
