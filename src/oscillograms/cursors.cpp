#include "oscillograms/cursors.h"

#include <algorithm>
#include <cstdlib>

namespace monostabil {

int PointNearestColumn(int x) {
  // Point p lies at column 2 * p + 2, and the column halfway to the next point, 2 * p + 3,
  // still belongs to it.
  if (x < PointColumn(0)) {
    return 0;
  }
  return std::min((x - PointColumn(0)) / 2, kNewest);
}

bool TraceEdgeAt(const Trace& trace, int i) {
  if (i < 1 || i > kNewest) {
    return false;
  }
  const int32_t step = trace[i].Y - trace[i - 1].Y;
  if (std::abs(step) < kEdgeRows) {
    return false;
  }
  if (i == 1) {
    return true;
  }
  const int32_t before = trace[i - 1].Y - trace[i - 2].Y;
  return before == 0 || (before > 0) != (step > 0);
}

std::optional<int> NextEdge(std::span<const Trace* const> traces, int from, int direction) {
  const int step = direction > 0 ? 1 : -1;
  for (int i = from + step; i >= 0 && i <= kNewest; i += step) {
    for (const Trace* trace : traces) {
      if (TraceEdgeAt(*trace, i)) {
        return i;
      }
    }
  }
  return std::nullopt;
}

}  // namespace monostabil
