// The short-row copies move exactly n bytes for every length they handle themselves and for
// the longer ones they hand on, wherever the rows start, and touch nothing beside them.
#include "toolkit/copy_bytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace monostabil::testing {
namespace {

TEST(CopyBytes, CopiesExactlyTheBytesAskedForAtAnyLengthAndOffset) {
  constexpr size_t kRoom = 200;
  std::vector<uint8_t> source(kRoom);
  for (size_t i = 0; i < kRoom; ++i) {
    source[i] = static_cast<uint8_t>(i * 7 + 1);
  }
  for (size_t n = 0; n <= 140; ++n) {
    for (size_t offset : {size_t{0}, size_t{1}, size_t{5}, size_t{13}}) {
      std::vector<uint8_t> dest(kRoom, 0xEE);
      CopyBytes(dest.data() + offset + 3, source.data() + offset, n);
      int wrong = 0;
      for (size_t i = 0; i < kRoom; ++i) {
        const bool copied = i >= offset + 3 && i < offset + 3 + n;
        const uint8_t want = copied ? source[i - 3] : uint8_t{0xEE};
        wrong += dest[i] != want ? 1 : 0;
      }
      EXPECT_EQ(wrong, 0) << "n " << n << " offset " << offset;
    }
  }
}

TEST(CopyRows, CopiesEveryRowOfTheBlockAndNothingBetweenTheRows) {
  constexpr size_t kSourceStride = 150;
  constexpr size_t kDestStride = 170;
  constexpr int kMostRows = 3;
  std::vector<uint8_t> source(kSourceStride * kMostRows);
  for (size_t i = 0; i < source.size(); ++i) {
    source[i] = static_cast<uint8_t>(i * 13 + 5);
  }
  for (size_t n = 0; n <= 140; ++n) {
    for (int rows = 0; rows <= kMostRows; ++rows) {
      // One row more than the most copied, which must stay untouched as well.
      std::vector<uint8_t> dest(kDestStride * (kMostRows + 1), 0xEE);
      CopyRows(dest.data() + 2, kDestStride, source.data() + 1, kSourceStride, n, rows);
      int wrong = 0;
      for (size_t i = 0; i < dest.size(); ++i) {
        const size_t row = i / kDestStride;
        const size_t column = i % kDestStride;
        const bool copied = row < static_cast<size_t>(rows) && column >= 2 && column < 2 + n;
        const uint8_t want = copied ? source[row * kSourceStride + column - 1] : uint8_t{0xEE};
        wrong += dest[i] != want ? 1 : 0;
      }
      EXPECT_EQ(wrong, 0) << "n " << n << " rows " << rows;
    }
  }
}

}  // namespace
}  // namespace monostabil::testing
