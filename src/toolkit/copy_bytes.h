// Copying a short row of pixels without a call into the C library.
//
// Composing small areas copies many rows of a few pixels: a marching strip is two pixels
// wide, a repaint of a trace a few dozen. For such rows the call and the size dispatch of
// memcpy cost more than the copy, so up to 64 bytes are moved here by two overlapping loads
// and stores of a fixed width; longer rows go to memcpy.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace monostabil {

namespace copy_bytes_detail {

// Copies the first and the last `kWidth` bytes of n (kWidth <= n <= 2 * kWidth), which
// together cover all n.
template <size_t kWidth>
inline void CopyEnds(uint8_t* dest, const uint8_t* src, size_t n) {
  uint8_t head[kWidth];
  uint8_t tail[kWidth];
  std::memcpy(head, src, kWidth);
  std::memcpy(tail, src + n - kWidth, kWidth);
  std::memcpy(dest, head, kWidth);
  std::memcpy(dest + n - kWidth, tail, kWidth);
}

}  // namespace copy_bytes_detail

// Copies n bytes from src to dest; the two must not overlap.
inline void CopyBytes(uint8_t* dest, const uint8_t* src, size_t n) {
  using copy_bytes_detail::CopyEnds;
  if (n > 64) {
    std::memcpy(dest, src, n);
  } else if (n > 32) {
    CopyEnds<32>(dest, src, n);
  } else if (n >= 16) {
    CopyEnds<16>(dest, src, n);
  } else if (n >= 8) {
    CopyEnds<8>(dest, src, n);
  } else if (n >= 4) {
    CopyEnds<4>(dest, src, n);
  } else if (n > 0) {
    dest[0] = src[0];
    dest[n / 2] = src[n / 2];
    dest[n - 1] = src[n - 1];
  }
}

}  // namespace monostabil
