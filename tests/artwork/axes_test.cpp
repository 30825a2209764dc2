// The oscillogram axes: the axis rows the traces rest on, the voltage axes at x 575, the
// ticks, the extra pixel, and the letters in their boxes.
#include <gtest/gtest.h>

#include <algorithm>

#include "artwork_fixture.h"

namespace monostabil::test {
namespace {

struct AxisCase {
  const char* name;
  int row;
  int from;  // time axis x extent
  int to;
  int top;  // voltage axis y extent at x 575
  int bottom;
  int half_period_tick;  // length at x 75, 175, ..., 475
};

constexpr AxisCase kAxes[] = {
    {"Ug", 296, 16, 578, 293, 336, 4},   {"UC", 392, 18, 575, 352, 399, 3},
    {"Ube1", 419, 18, 578, 416, 467, 3}, {"Uce1", 513, 16, 577, 481, 520, 3},
    {"Uce2", 569, 16, 578, 529, 574, 3},
};

struct LetterBox {
  const char* what;
  Area box;
};

constexpr LetterBox kLetters[] = {
    {"t of Ug", {7, 10, 292, 300}},      {"t of UC", {8, 11, 388, 396}},
    {"t of Ube1", {7, 10, 415, 423}},    {"t of Uce1", {8, 11, 507, 515}},
    {"t of Uce2", {8, 11, 565, 573}},    {"U of Ug", {578, 586, 311, 319}},
    {"g of Ug", {586, 590, 317, 324}},   {"U of UC", {578, 586, 360, 368}},
    {"C of UC", {585, 591, 366, 373}},   {"U of Ube1", {578, 586, 433, 442}},
    {"b of Ube1", {586, 591, 441, 448}}, {"e of Ube1", {593, 598, 443, 448}},
    {"1 of Ube1", {600, 603, 441, 448}}, {"U of Uce1", {578, 586, 487, 495}},
    {"c of Uce1", {586, 590, 493, 498}}, {"e of Uce1", {592, 597, 493, 498}},
    {"1 of Uce1", {599, 602, 491, 498}}, {"U of Uce2", {578, 586, 538, 546}},
    {"c of Uce2", {586, 590, 544, 549}}, {"e of Uce2", {592, 597, 544, 549}},
    {"2 of Uce2", {599, 603, 542, 549}},
};

int TickLength(const AxisCase& axis, int x) {
  switch ((x - 25) % 100) {
    case 0:
      return 2;
    case 50:
      return axis.half_period_tick;
    default:
      return 1;
  }
}

class Axes : public ::testing::Test {
 protected:
  Rgb At(int x, int y) const { return Placed(ArtWithLetters().axes, kAxesAt).At(x, y); }
  Rgb LinesAt(int x, int y) const { return Placed(ArtWithoutLetters().axes, kAxesAt).At(x, y); }
};

TEST_F(Axes, PictureIsTransparentWhiteOfTheGivenSize) {
  const Bitmap& axes = ArtWithLetters().axes;
  ASSERT_EQ(axes.Width(), 605);
  ASSERT_EQ(axes.Height(), 285);
  EXPECT_EQ(axes.At(0, 284), clWhite);
}

TEST_F(Axes, TimeAxesLieOnTheRestRowsWithTheirExtents) {
  for (const AxisCase& a : kAxes) {
    for (int x = a.from; x <= a.to; ++x) {
      EXPECT_EQ(At(x, a.row), clBlack) << a.name << " axis at x " << x;
    }
    EXPECT_EQ(At(a.from - 1, a.row), clWhite) << a.name << " left end";
    EXPECT_EQ(At(a.to + 1, a.row), clWhite) << a.name << " right end";
  }
}

TEST_F(Axes, VoltageAxesStandAtX575WithTheirExtents) {
  for (const AxisCase& a : kAxes) {
    for (int y = a.top; y <= a.bottom; ++y) {
      EXPECT_EQ(At(575, y), clBlack) << a.name << " voltage axis at y " << y;
    }
    EXPECT_EQ(At(575, a.top - 1), clWhite) << a.name << " above the voltage axis";
    EXPECT_EQ(At(575, a.bottom + 1), clWhite) << a.name << " below the voltage axis";
    EXPECT_EQ(At(574, a.row + 1), clWhite) << a.name << " left of the voltage axis";
    EXPECT_EQ(At(576, a.row + 1), clWhite) << a.name << " right of the voltage axis";
  }
}

TEST_F(Axes, TicksHangBelowEveryTenPixelsWithTheirLengths) {
  for (const AxisCase& a : kAxes) {
    for (int x = 25; x <= 565; x += 10) {
      const int length = TickLength(a, x);
      EXPECT_EQ(At(x, a.row - 1), a.name[1] == 'c' && x == 16 ? clBlack : clWhite)
          << a.name << ": nothing above the axis at x " << x;
      for (int y = a.row + 1; y <= a.row + length; ++y) {
        EXPECT_EQ(At(x, y), clBlack) << a.name << " tick at x " << x << ", row " << y;
      }
      EXPECT_EQ(At(x, a.row + length + 1), clWhite) << a.name << " tick at x " << x << " too long";
      EXPECT_EQ(At(x + 1, a.row + 1), clWhite) << a.name << ": no tick at x " << x + 1;
      EXPECT_EQ(At(x - 5, a.row + 1), clWhite) << a.name << ": no tick at x " << x - 5;
    }
  }
}

TEST_F(Axes, Uce2AxisHasOneExtraPixelAboveItsLeftEnd) {
  EXPECT_EQ(At(16, 568), clBlack);
  EXPECT_EQ(At(15, 568), clWhite);
  EXPECT_EQ(At(17, 568), clWhite);
  EXPECT_EQ(At(16, 567), clWhite);
}

TEST_F(Axes, LinesAreBlackAndLetterGreysNeutralAndOnlyInLetterBoxes) {
  const Bitmap& axes = ArtWithLetters().axes;
  for (int y = 0; y < axes.Height(); ++y) {
    for (int x = 0; x < axes.Width(); ++x) {
      const Rgb c = axes.At(x, y);
      const Rgb line = ArtWithoutLetters().axes.At(x, y);
      EXPECT_TRUE(line == clBlack || line == clWhite) << "line colour " << line;
      if (c == line) {
        continue;
      }
      const Point p{x + kAxesAt.x, y + kAxesAt.y};
      bool in_box = false;
      for (const LetterBox& l : kLetters) {
        in_box = in_box || l.box.Contains(p.x, p.y);
      }
      EXPECT_TRUE(in_box) << "letter ink outside the boxes at " << p;
      EXPECT_TRUE(c == clBlack || (IsNeutralGrey(c) && c.r >= 77 && c.r <= 240))
          << "letter colour " << c << " at " << p;
    }
  }
}

TEST_F(Axes, EveryLetterFillsMostOfItsBoxHeight) {
  for (const LetterBox& l : kLetters) {
    // The rows holding letter pixels that are at least mid-grey.
    int top = l.box.y1 + 1;
    int bottom = l.box.y0 - 1;
    for (int y = l.box.y0; y <= l.box.y1; ++y) {
      for (int x = l.box.x0; x <= l.box.x1; ++x) {
        if (LinesAt(x, y) == clWhite && At(x, y).r <= 160) {
          top = std::min(top, y);
          bottom = std::max(bottom, y);
        }
      }
    }
    EXPECT_GE(bottom - top + 1, l.box.y1 - l.box.y0 + 1 - 2) << l.what;
  }
}

}  // namespace
}  // namespace monostabil::test
