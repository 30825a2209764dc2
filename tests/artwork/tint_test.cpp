// The transistor tints laid transparently over the diagram: they turn the inside of the
// transistor's circle pale yellow and leave every line of the drawing as it was.
#include <gtest/gtest.h>

#include "artwork_fixture.h"

namespace monostabil::test {
namespace {

constexpr Rgb kPaleYellow{255, 255, 128};

struct TintCase {
  const char* name;
  const Bitmap Artwork::*tint;
  Point at;
  Point control;
};

constexpr TintCase kTints[] = {
    {"T1", &Artwork::tint_t1, {180, 161}, {41, 50}},
    {"T2", &Artwork::tint_t2, {480, 161}, {41, 49}},
};

// The circle's box is 41 x 42 at the tint's place; `margin` shrinks the ellipse inscribed in
// it by that many pixels on every side.
bool InsideCircle(Point at, int margin, int x, int y) {
  const double a = 20.5 - margin;
  const double b = 21.0 - margin;
  const double dx = x - (at.x + 20.0);
  const double dy = y - (at.y + 20.5);
  return (dx * dx) / (a * a) + (dy * dy) / (b * b) <= 1.0;
}

TEST(TransistorTints, ChangeOnlyWhitePixelsInsideTheCircleToPaleYellow) {
  const Artwork& art = ArtWithLetters();
  const Bitmap before = DiagramAsShown(art);
  for (const TintCase& c : kTints) {
    Bitmap after = before;
    ShowOver(after, kDiagramAt, art.*c.tint, c.at, c.control, Transparency::kTransparent);
    const Placed was(before, kDiagramAt);
    const Placed now(after, kDiagramAt);
    int yellow = 0;
    for (int y = c.at.y - 2; y < c.at.y + c.control.y + 2; ++y) {
      for (int x = c.at.x - 2; x < c.at.x + c.control.x + 2; ++x) {
        if (was.At(x, y) == now.At(x, y)) {
          // Well inside the circle every white pixel must have turned yellow.
          EXPECT_FALSE(was.At(x, y) == clWhite && InsideCircle(c.at, 3, x, y))
              << c.name << ": not tinted at " << Point{x, y};
          continue;
        }
        ++yellow;
        EXPECT_EQ(was.At(x, y), clWhite) << c.name << ": a drawn pixel changed at " << Point{x, y};
        EXPECT_EQ(now.At(x, y), kPaleYellow) << c.name << " at " << Point{x, y};
        EXPECT_TRUE(InsideCircle(c.at, 0, x, y)) << c.name << ": tinted outside at " << Point{x, y};
      }
    }
    EXPECT_GT(yellow, 500) << c.name;
  }
}

TEST(TransistorTints, RepeatTheDiagramsBlackPixelsInTheBox) {
  const Artwork& art = ArtWithoutLetters();
  const Placed lines(art.schematic, kDiagramAt);
  for (const TintCase& c : kTints) {
    const Bitmap& tint = art.*c.tint;
    ASSERT_EQ(tint.Width(), 41);
    ASSERT_EQ(tint.Height(), 42);
    EXPECT_EQ(tint.At(0, 41), clWhite) << c.name << ": the transparent colour";
    for (int y = 0; y < 42; ++y) {
      for (int x = 0; x < 41; ++x) {
        EXPECT_EQ(tint.At(x, y) == clBlack, lines.At(c.at.x + x, c.at.y + y) == clBlack)
            << c.name << " at " << Point{c.at.x + x, c.at.y + y};
      }
    }
  }
  EXPECT_EQ(art.tint_t2, art.tint_t1.MirroredX());
}

}  // namespace
}  // namespace monostabil::test
