#include "platform/win32/performance_clock.h"

#include <windows.h>

namespace monostabil {

PerformanceClock::PerformanceClock() {
  // Windows XP and later always have the counter; its rate is fixed at start-up.
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  ticks_per_second_ = frequency.QuadPart > 0 ? frequency.QuadPart : 1;
}

int64_t PerformanceClock::NowMs() const {
  LARGE_INTEGER counter;
  QueryPerformanceCounter(&counter);
  // Whole seconds and the rest apart, so the product never overflows.
  const int64_t seconds = counter.QuadPart / ticks_per_second_;
  const int64_t rest = counter.QuadPart % ticks_per_second_;
  return seconds * 1000 + rest * 1000 / ticks_per_second_;
}

}  // namespace monostabil
