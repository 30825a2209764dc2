// The oscillogram axes: the axis rows the traces rest on, the voltage axes at x 575, the
// ticks and the extra pixel. The letters are checked with the diagram's.
#include <gtest/gtest.h>

#include "artwork_fixture.h"

namespace monostabil::test {
namespace {

// One oscillogram trace in window pixels. Every extent is inclusive at both ends, and the voltage
// axis always stands at x 575.
struct AxisCase {
  const char* name;
  int row;
  int from;  // time axis x extent
  int to;
  int top;  // voltage axis y extent at x 575
  int bottom;
  int half_period_tick;  // length at x 75, 175, ..., 475
};

// The Ug row is 296, which is picture row 4, since the axes picture sits at y 292.
constexpr AxisCase kAxes[] = {
    {"Ug", 296, 16, 578, 293, 336, 4},   {"UC", 392, 18, 575, 352, 399, 3},
    {"Ube1", 419, 18, 578, 416, 467, 3}, {"Uce1", 513, 16, 577, 481, 520, 3},
    {"Uce2", 569, 16, 578, 529, 574, 3},
};

// Ticks fall at x = 25 + 10k. Offset 0 mod 100 (x 25, 125, ...) gives 2 px, offset 50 (x 75, 175,
// ...) gives the per-axis half-period length, and the rest give 1 px. For example, Ug at x 75
// gives 4.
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
  // Reads the lettered axes in window coordinates through kAxesAt (0, 292).
  Rgb At(int x, int y) const { return Placed(ArtWithLetters().axes, kAxesAt).At(x, y); }
};

TEST_F(Axes, PictureIsTransparentWhiteOfTheGivenSize) {
  const Bitmap& axes = ArtWithLetters().axes;
  ASSERT_EQ(axes.Width(), 605);
  ASSERT_EQ(axes.Height(), 285);
  // The bottom-left pixel is the one a transparent ShowOver leaves out, so white is what drops
  // away when the axes are shown.
  EXPECT_EQ(axes.At(0, 284), clWhite);
}

TEST_F(Axes, TimeAxesLieOnTheRestRowsWithTheirExtents) {
  for (const AxisCase& a : kAxes) {
    for (int x = a.from; x <= a.to; ++x) {
      EXPECT_EQ(At(x, a.row), clBlack) << a.name << " axis at x " << x;
    }
    // One white pixel past each end pins the exact extent, not just a minimum.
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
    // One row below the time axis, the pixels beside x 575 must be white, so the voltage axis is
    // exactly 1 px wide there.
    EXPECT_EQ(At(574, a.row + 1), clWhite) << a.name << " left of the voltage axis";
    EXPECT_EQ(At(576, a.row + 1), clWhite) << a.name << " right of the voltage axis";
  }
}

TEST_F(Axes, TicksHangBelowEveryTenPixelsWithTheirLengths) {
  for (const AxisCase& a : kAxes) {
    // Covers every tick from 25 to 565. x + 1 checks the tick is 1 px wide, and x - 5 lies halfway
    // to the previous tick, where nothing may hang.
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
  // The only extra mark: (16, 568) sits just above the Uce2 axis row 569 at its left end, with
  // white on three sides.
  EXPECT_EQ(At(16, 568), clBlack);
  EXPECT_EQ(At(15, 568), clWhite);
  EXPECT_EQ(At(17, 568), clWhite);
  EXPECT_EQ(At(16, 567), clWhite);
}

TEST_F(Axes, LinesAreBlackOnWhite) {
  // Without faces no letter is drawn, so any grey here would come from the lines themselves.
  const Bitmap& lines = ArtWithoutLetters().axes;
  for (int y = 0; y < lines.Height(); ++y) {
    for (int x = 0; x < lines.Width(); ++x) {
      const Rgb c = lines.At(x, y);
      EXPECT_TRUE(c == clBlack || c == clWhite) << "line colour " << c << " at " << x << ", " << y;
    }
  }
}

}  // namespace
}  // namespace monostabil::test
