// The short-row copy moves exactly n bytes for every length it handles itself and for the
// longer ones it hands on, wherever the rows start, and touches nothing beside them.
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

}  // namespace
}  // namespace monostabil::testing
