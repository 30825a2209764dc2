// The Windows program's clock: the performance counter, which runs steadily from the
// machine's start and never goes backwards, in milliseconds.
#pragma once

#include "toolkit/clock.h"

namespace monostabil {

class PerformanceClock : public Clock {
 public:
  PerformanceClock();
  int64_t NowMs() const override;

 private:
  int64_t ticks_per_second_ = 1;
};

}  // namespace monostabil
