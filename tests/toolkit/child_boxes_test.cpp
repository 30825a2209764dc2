// Finding the children that meet an area by bands of rows gives exactly the children a plain
// comparison with every rectangle gives, in stacking order, as children are added anywhere,
// move across bands, hide, reach above the parent or grow past its last band.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "toolkit/child_boxes.h"

namespace monostabil::testing {
namespace {

TEST(ChildBoxes, MeetingEqualsComparingEveryBox) {
  std::mt19937 random(5);
  auto coordinate = [&](int low, int high) {
    return low + static_cast<int>(random() % static_cast<unsigned>(high - low + 1));
  };
  auto box = [&] {
    return Rect{coordinate(-20, 300), coordinate(-80, 700), coordinate(0, 120),
                coordinate(0, 200)};
  };
  ChildBoxes boxes;
  std::vector<Rect> plain;  // what each place holds, empty when hidden
  for (int step = 0; step < 3000; ++step) {
    const int what = coordinate(0, 9);
    if (what == 0 || plain.empty()) {
      const size_t at = random() % (plain.size() + 1);
      boxes.Insert(at);
      plain.insert(plain.begin() + static_cast<std::ptrdiff_t>(at), Rect{});
    }
    const size_t i = random() % plain.size();
    const Rect r = box();
    const bool shown = coordinate(0, 5) != 0;
    boxes.Set(i, r, shown);
    plain[i] = shown ? r : Rect{};

    const Rect area = box();
    const size_t first = random() % (plain.size() + 1);
    std::vector<size_t> want;
    for (size_t k = first; k < plain.size(); ++k) {
      if (plain[k].Intersects(area)) {
        want.push_back(k);
      }
    }
    std::vector<size_t> got;
    boxes.Meeting(area, first, got);
    ASSERT_EQ(got, want) << "step " << step << ", " << plain.size() << " children";
  }
}

}  // namespace
}  // namespace monostabil::testing
