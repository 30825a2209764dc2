// The straight current strips and the two diagonal dash pictures.
#include <gtest/gtest.h>

#include <vector>

#include "artwork_fixture.h"

namespace monostabil::test {
namespace {

struct StripCase {
  const char* name;
  const Bitmap Artwork::*strip;
  int length;
  bool horizontal;
  Rgb colour;
};

constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kBlue{0, 128, 255};

constexpr StripCase kStrips[] = {
    {"red, horizontal", &Artwork::strip_red_h, 3000, true, kRed},
    {"blue, horizontal", &Artwork::strip_blue_h, 3000, true, kBlue},
    {"red, upright", &Artwork::strip_red_v, 1552, false, kRed},
    {"blue, upright", &Artwork::strip_blue_v, 3000, false, kBlue},
};

TEST(CurrentStrips, AreEightOnEightOffForNinetySevenPeriodsThenWhite) {
  for (const StripCase& c : kStrips) {
    const Bitmap& strip = ArtWithLetters().*c.strip;
    ASSERT_EQ(strip.Width(), c.horizontal ? c.length : 15) << c.name;
    ASSERT_EQ(strip.Height(), c.horizontal ? 15 : c.length) << c.name;
    for (int along = 0; along < c.length; ++along) {
      const bool coloured = along < 97 * 16 && along % 16 < 8;
      // Uniform across: a strip shown 2 px thick has the same dashes as one 4 px thick.
      for (int across = 0; across < 15; ++across) {
        const Rgb got = c.horizontal ? strip.At(along, across) : strip.At(across, along);
        ASSERT_EQ(got, coloured ? c.colour : clWhite)
            << c.name << " at " << along << " along, " << across << " across";
      }
    }
  }
}

// The runs of colour a control shows from the first `length` pixels of a strip's first row.
struct DashRun {
  int start;
  int length;
  bool operator==(const DashRun&) const = default;
};

TEST(CurrentStrips, A193PixelControlShowsTwelveDashesAndOneOfOnePixel) {
  const Bitmap& strip = ArtWithLetters().strip_red_h;
  std::vector<DashRun> runs;
  for (int x = 0; x < 193; ++x) {
    if (strip.At(x, 0) == clWhite) {
      continue;
    }
    if (!runs.empty() && runs.back().start + runs.back().length == x) {
      ++runs.back().length;
    } else {
      runs.push_back(DashRun{x, 1});
    }
  }
  std::vector<DashRun> expected;
  for (int i = 0; i < 12; ++i) {
    expected.push_back(DashRun{16 * i, 8});
  }
  expected.push_back(DashRun{192, 1});
  ASSERT_EQ(runs.size(), expected.size());
  EXPECT_TRUE(runs == expected);
}

// Shows a dash picture on white at a control's place and size, as the window would over
// the diagram, and returns the blue pixels in window coordinates.
std::vector<Point> BlueWhenShown(const Bitmap& picture, Point at, Point size) {
  Bitmap window(640, 300, clWhite);
  ShowOver(window, Point{0, 0}, picture, at, size, Transparency::kTransparent);
  std::vector<Point> blue;
  for (int y = 0; y < window.Height(); ++y) {
    for (int x = 0; x < window.Width(); ++x) {
      const Rgb c = window.At(x, y);
      if (c != clWhite) {
        EXPECT_EQ(c, kBlue) << "at " << Point{x, y};
        blue.push_back(Point{x, y});
      }
    }
  }
  return blue;
}

// Dashes are separated by empty rows; counts the groups of consecutive rows holding blue.
int DashCount(const std::vector<Point>& blue) {
  int count = 0;
  int last_row = -10;
  for (const Point& p : blue) {  // row by row, top first
    if (p.y > last_row + 1) {
      ++count;
    }
    last_row = p.y;
  }
  return count;
}

TEST(DiagonalDashes, Image3LiesBesideTheT2BaseDiagonalWithThreeDashes) {
  const std::vector<Point> blue =
      BlueWhenShown(ArtWithLetters().dash_down_right, {328, 135}, {48, 49});
  ASSERT_FALSE(blue.empty());
  for (const Point& p : blue) {
    EXPECT_GE(p.x - p.y, 189) << p;
    EXPECT_LE(p.x - p.y, 191) << p;
  }
  EXPECT_EQ(DashCount(blue), 3);
}

TEST(DiagonalDashes, Image10LiesBesideTheT1BaseDiagonalWithThreeDashes) {
  const std::vector<Point> blue =
      BlueWhenShown(ArtWithLetters().dash_down_left, {334, 115}, {46, 61});
  ASSERT_FALSE(blue.empty());
  for (const Point& p : blue) {
    EXPECT_GE(p.x + p.y, 510) << p;
    EXPECT_LE(p.x + p.y, 512) << p;
  }
  EXPECT_EQ(DashCount(blue), 3);
}

TEST(DiagonalDashes, Image3HasFourSquareEndedDashesAndImage10IsItsMirror) {
  const Bitmap& dashes = ArtWithLetters().dash_down_right;
  ASSERT_EQ(dashes.Width(), 60);
  ASSERT_EQ(dashes.Height(), 60);
  // Per row, the blue columns: a dash starting in row y0 has the single pixel y0 - 2, then
  // seven rows of y - 4 .. y - 2, then the single pixel y0 + 4; columns below 0 are dropped.
  for (int y = 0; y < 60; ++y) {
    int first = 1;
    int last = 0;  // empty
    for (const int y0 : {2, 18, 34, 50}) {
      if (y == y0) {
        first = last = y0 - 2;
      } else if (y > y0 && y < y0 + 8) {
        first = y - 4;
        last = y - 2;
      } else if (y == y0 + 8) {
        first = last = y0 + 4;
      }
    }
    for (int x = 0; x < 60; ++x) {
      EXPECT_EQ(dashes.At(x, y), x >= first && x <= last ? kBlue : clWhite) << Point{x, y};
    }
  }
  EXPECT_EQ(ArtWithLetters().dash_down_left, dashes.MirroredX());
}

}  // namespace
}  // namespace monostabil::test
