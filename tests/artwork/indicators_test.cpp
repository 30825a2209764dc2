// The meter needles, the plus mark and the charge bar, alone and over the diagram.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "artwork_fixture.h"

namespace monostabil::test {
namespace {

// The needle and charge-bar colour; PixelsOf matches it exactly.
constexpr Rgb kRed{255, 0, 0};

using PixelSet = std::set<std::pair<int, int>>;  // (x, y)

// Collects every pixel of exactly this colour. A std::set compares as a whole, so shapes match
// regardless of scan order.
PixelSet PixelsOf(const Bitmap& b, Rgb colour) {
  PixelSet out;
  for (int y = 0; y < b.Height(); ++y) {
    for (int x = 0; x < b.Width(); ++x) {
      if (b.At(x, y) == colour) {
        out.insert({x, y});
      }
    }
  }
  return out;
}

// Inclusive run on one row; x0 > x1 yields an empty set.
PixelSet Span(int x0, int x1, int y) {
  PixelSet out;
  for (int x = x0; x <= x1; ++x) {
    out.insert({x, y});
  }
  return out;
}

void Add(PixelSet& to, const PixelSet& more) {
  to.insert(more.begin(), more.end());
}

// The needle at 0: the shaft x = y - 6 and y - 5 for rows 11..27, the head in rows 5..10.
PixelSet NeedleAtZero() {
  PixelSet red;
  for (int y = 11; y <= 27; ++y) {
    Add(red, Span(y - 6, y - 5, y));
  }
  // Each entry is {row, first column, last column}. Row 8 has two runs, 0..3 and 5..5, leaving
  // column 4 empty. Row 11 of the shaft is x 5..6 and row 27 is x 21..22.
  constexpr int kHead[][3] = {{5, 0, 1}, {6, 0, 3}, {7, 0, 5},  {8, 0, 3}, {8, 5, 5},
                              {9, 1, 1}, {9, 3, 4}, {10, 1, 2}, {10, 4, 5}};
  for (const auto& [y, x0, x1] : kHead) {
    Add(red, Span(x0, x1, y));
  }
  return red;
}

TEST(MeterNeedles, HaveTheirDescribedPixels) {
  const Artwork& art = ArtWithLetters();
  // The mid-scale needle is column 13 on rows 0 and 4..28, with 3-px bars on rows 1 and 2 and
  // three separate pixels on row 3.
  PixelSet mid = Span(13, 13, 0);
  for (int y = 4; y <= 28; ++y) {
    Add(mid, Span(13, 13, y));
  }
  Add(mid, Span(12, 14, 1));
  Add(mid, Span(12, 14, 2));
  mid.insert({{11, 3}, {13, 3}, {15, 3}});
  PixelSet ucc;
  // Mirrors the zero needle about column 13 of the 27-px-wide picture, so x 0 becomes x 26.
  for (const auto& [x, y] : NeedleAtZero()) {
    ucc.insert({26 - x, y});
  }
  // Only the zero needle carries a black pixel, at (26, 0).
  const struct {
    const char* name;
    const Bitmap& picture;
    PixelSet red;
    PixelSet black;
  } kNeedles[] = {
      {"at 0", art.needle_zero, NeedleAtZero(), PixelSet{{26, 0}}},
      {"at mid-scale", art.needle_mid, mid, {}},
      {"at Ucc", art.needle_ucc, ucc, {}},
  };
  for (const auto& n : kNeedles) {
    ASSERT_EQ(n.picture.Width(), 27) << n.name;
    ASSERT_EQ(n.picture.Height(), 29) << n.name;
    EXPECT_EQ(PixelsOf(n.picture, kRed), n.red) << n.name;
    EXPECT_EQ(PixelsOf(n.picture, clBlack), n.black) << n.name;
    // 27 x 29 = 783: when the three colour counts add up to this, no other colour is present.
    EXPECT_EQ(PixelsOf(n.picture, kRed).size() + PixelsOf(n.picture, clBlack).size() +
                  PixelsOf(n.picture, clWhite).size(),
              size_t{27 * 29})
        << n.name << ": only red, black and white";
  }
}

TEST(MeterNeedles, ControlsCutTheUccTipAndHideTheBlackCornerPixel) {
  // The needle controls are 25 px wide: picture columns 25 and 26 never show.
  const Artwork& art = ArtWithLetters();
  // (26, 5) mirrors (0, 5) of the zero needle's head, and (24, 7) mirrors (2, 7).
  EXPECT_EQ(art.needle_ucc.At(26, 5), kRed) << "the tip lies in a hidden column";
  EXPECT_EQ(art.needle_ucc.At(24, 7), kRed) << "the head shows up to column 24";
  for (const Bitmap* needle : {&art.needle_zero, &art.needle_mid, &art.needle_ucc}) {
    // Columns 25 and 26 are cropped away, so black pixels there never reach the window.
    for (const auto& [x, y] : PixelsOf(*needle, clBlack)) {
      EXPECT_GE(x, 25) << "a black pixel would show at " << Point{x, y};
    }
  }
}

TEST(MeterNeedles, ShownOnTheLeftMeterCoverOnlyWhiteInsideTheDial) {
  // Opaque needle pictures replace the diagram under them; on the left meter they lie inside
  // the circle, clear of its line, its scale strokes and its letters.
  const Artwork& art = ArtWithLetters();
  const Bitmap before = DiagramAsShown(art);
  for (const Bitmap* needle : {&art.needle_zero, &art.needle_mid, &art.needle_ucc}) {
    Bitmap after = before;
    // The control is 25 x 33 at (136, 168), so at most 25 columns and the picture's 29 rows
    // change. Any pixel the needle changed must have been white in the diagram.
    ShowOver(after, kDiagramAt, *needle, {136, 168}, {25, 33}, Transparency::kOpaque);
    for (const Point& p : Differences(before, after, kDiagramAt)) {
      EXPECT_EQ(Placed(before, kDiagramAt).At(p.x, p.y), clWhite) << "covered at " << p;
    }
  }
}

TEST(PlusMark, IsABlackPlusOnWhite) {
  const Bitmap& plus = ArtWithLetters().plus_mark;
  ASSERT_EQ(plus.Width(), 10);
  ASSERT_EQ(plus.Height(), 10);
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 10; ++x) {
      // The bars are the two middle columns and rows of the 10 x 10 mark.
      const bool bar = x == 4 || x == 5 || y == 4 || y == 5;
      EXPECT_EQ(plus.At(x, y), bar ? clBlack : clWhite) << Point{x, y};
    }
  }
}

TEST(ChargeBar, FillsTheGapBetweenThePlatesWithoutCoveringThem) {
  const Artwork& art = ArtWithLetters();
  // The bar picture is 28 px high, but its control is 25 high, so 7 x 25 = 175 pixels show.
  EXPECT_EQ(art.charge_bar, Bitmap(7, 28, kRed));
  // At its full 25 px the bar's control is x 444..450, y 116..140.
  const Bitmap before = DiagramAsShown(art);
  Bitmap after = before;
  ShowOver(after, kDiagramAt, art.charge_bar, {444, 116}, {7, 25}, Transparency::kOpaque);
  const std::vector<Point> changed = Differences(before, after, kDiagramAt);
  // All 175 shown pixels must change and each must have been white. So the bar covers exactly the
  // gap between the plates, x 444..450, and nothing of the plates at 440..443 or 451..454.
  EXPECT_EQ(changed.size(), size_t{7 * 25});
  for (const Point& p : changed) {
    EXPECT_EQ(Placed(before, kDiagramAt).At(p.x, p.y), clWhite) << "a plate pixel at " << p;
  }
}

}  // namespace
}  // namespace monostabil::test
