// Copying rows of pixels, the short ones without a call into the C library.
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

inline void CopyFew(uint8_t* dest, const uint8_t* src, size_t n) {  // n < 4
  if (n > 0) {
    dest[0] = src[0];
    dest[n / 2] = src[n / 2];
    dest[n - 1] = src[n - 1];
  }
}

inline void CopyMany(uint8_t* dest, const uint8_t* src, size_t n) {
  std::memcpy(dest, src, n);
}

// Copies `rows` rows of n bytes each with `copy`, the rows `dest_stride` and `src_stride`
// bytes apart. The pointers stop on the last row, never stepping past the blocks.
template <typename Copy>
inline void CopyRowsWith(Copy copy, uint8_t* dest, size_t dest_stride, const uint8_t* src,
                         size_t src_stride, size_t n, int rows) {
  if (rows <= 0) {
    return;
  }
  for (int row = 1;; ++row) {
    copy(dest, src, n);
    if (row == rows) {
      return;
    }
    dest += dest_stride;
    src += src_stride;
  }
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
  } else {
    copy_bytes_detail::CopyFew(dest, src, n);
  }
}

// Copies a block of `rows` rows of n bytes each, the rows `dest_stride` and `src_stride` bytes
// apart; the blocks must not overlap. All rows have the same length, so the way to copy them
// is chosen once for the block, not again for every row. (The choice is spelled out here and
// in CopyBytes alike: one dispatcher taking the loop as a lambda cost 5 % more per tick.)
inline void CopyRows(uint8_t* dest, size_t dest_stride, const uint8_t* src, size_t src_stride,
                     size_t n, int rows) {
  using namespace copy_bytes_detail;
  if (n > 64) {
    CopyRowsWith(CopyMany, dest, dest_stride, src, src_stride, n, rows);
  } else if (n > 32) {
    CopyRowsWith(CopyEnds<32>, dest, dest_stride, src, src_stride, n, rows);
  } else if (n >= 16) {
    CopyRowsWith(CopyEnds<16>, dest, dest_stride, src, src_stride, n, rows);
  } else if (n >= 8) {
    CopyRowsWith(CopyEnds<8>, dest, dest_stride, src, src_stride, n, rows);
  } else if (n >= 4) {
    CopyRowsWith(CopyEnds<4>, dest, dest_stride, src, src_stride, n, rows);
  } else {
    CopyRowsWith(CopyFew, dest, dest_stride, src, src_stride, n, rows);
  }
}

}  // namespace monostabil
