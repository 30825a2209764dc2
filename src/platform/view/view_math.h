// Integer division helpers the view arithmetic shares: rounding down and up whatever the signs,
// so pixels left of and above the form map to negative form coordinates.
#pragma once

#include <cstdint>

namespace monostabil {

constexpr int64_t FloorDiv(int64_t a, int64_t b) {
  const int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

constexpr int64_t CeilDiv(int64_t a, int64_t b) {
  return -FloorDiv(-a, b);
}

}  // namespace monostabil
