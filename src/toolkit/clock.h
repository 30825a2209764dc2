// The time source of a form: milliseconds from an arbitrary start, never going backwards.
// Hosts provide it (the real monotonic clock, or a virtual clock in tests).
#pragma once

#include <cstdint>

namespace monostabil {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual int64_t NowMs() const = 0;
};

}  // namespace monostabil
