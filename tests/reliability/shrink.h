// Cuts a failing sequence down to a short one that still fails: whole chunks first, then
// ever smaller ones, down to single items, keeping every cut after which it still fails.
// The result fails, and taking out any one more item would make it pass (or the budget of
// tries ran out first).
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <vector>

namespace monostabil::testing {

template <typename T>
std::vector<T> ShrinkSequence(std::vector<T> items,
                              const std::function<bool(const std::vector<T>&)>& still_fails,
                              int max_tries) {
  int tries = 0;
  size_t chunk = items.size() / 2;
  while (chunk >= 1 && tries < max_tries) {
    bool cut_any = false;
    for (size_t start = 0; start < items.size() && tries < max_tries;) {
      const size_t end = std::min(items.size(), start + chunk);
      std::vector<T> candidate;
      candidate.reserve(items.size() - (end - start));
      candidate.insert(candidate.end(), items.begin(), items.begin() + start);
      candidate.insert(candidate.end(), items.begin() + end, items.end());
      ++tries;
      if (!candidate.empty() && still_fails(candidate)) {
        items = std::move(candidate);  // the same start now holds the next chunk
        cut_any = true;
      } else {
        start = end;
      }
    }
    // A pass without a cut at this size goes on with halves; one with cuts tries again.
    if (!cut_any) {
      chunk /= 2;
    } else {
      chunk = std::min(chunk, items.size() / 2 > 0 ? items.size() / 2 : 1);
    }
  }
  return items;
}

}  // namespace monostabil::testing
