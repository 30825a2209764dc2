// A clock that moves only when told to: tests decide exactly when time passes.
#pragma once

#include "toolkit/clock.h"

namespace monostabil {

class VirtualClock : public Clock {
 public:
  int64_t NowMs() const override { return now_; }
  void Set(int64_t ms) {
    if (ms > now_) {
      now_ = ms;
    }
  }

 private:
  int64_t now_ = 0;
};

}  // namespace monostabil
