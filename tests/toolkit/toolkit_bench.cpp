/*
 * Counts and checks pixel colours in the headless host's frame for the toolkit tests, and prints
 * colours for GoogleTest.
 */
#include "toolkit_bench.h"

#include <ostream>

namespace monostabil::testing {

bool ToolkitBench::AllOf(const Rect& window_rect, Rgb c) {
  return CountOf(window_rect, c) == window_rect.Area();
}

int ToolkitBench::CountOf(const Rect& window_rect, Rgb c) {
  const Bitmap& frame = host.Frame();
  int count = 0;
  // Rows run from top up to Bottom() and columns from left up to Right(), neither end included.
  for (int y = window_rect.top; y < window_rect.Bottom(); ++y) {
    for (int x = window_rect.left; x < window_rect.Right(); ++x) {
      count += frame.At(x, y) == c ? 1 : 0;
    }
  }
  return count;
}

}  // namespace monostabil::testing

namespace monostabil {
void PrintTo(const Rgb& c, std::ostream* os) {
  *os << "(" << int{c.r} << ", " << int{c.g} << ", " << int{c.b} << ")";
}
}  // namespace monostabil
