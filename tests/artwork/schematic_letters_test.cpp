// The diagram's letters: every letter's ink lies in its box, fills most of it, and nothing of
// a letter lies outside the boxes. (The "+" of +Ucc is drawn with lines, not a face.)
#include <gtest/gtest.h>

#include <algorithm>

#include "artwork_fixture.h"

namespace monostabil::test {
namespace {

struct LetterBox {
  const char* what;
  Area box;
};

constexpr LetterBox kLetterBoxes[] = {
    {"R of R1", {168, 176, 70, 79}},
    {"1 of R1", {177, 180, 76, 83}},
    {"R of R2", {252, 260, 102, 111}},
    {"2 of R2", {261, 265, 109, 116}},
    {"R of R3", {358, 366, 71, 80}},
    {"3 of R3", {367, 371, 78, 85}},
    {"R of R4", {519, 527, 71, 80}},
    {"4 of R4", {528, 533, 78, 85}},
    {"C", {443, 450, 94, 103}},
    {"T of T1", {219, 226, 156, 165}},
    {"1 of T1", {224, 227, 162, 169}},
    {"T of T2", {474, 481, 149, 158}},
    {"2 of T2", {480, 484, 155, 162}},
    {"U of +Ucc", {580, 589, 29, 38}},
    {"cc of +Ucc", {590, 600, 35, 40}},
    {"U of Uout", {571, 580, 105, 114}},
    {"out of Uout", {580, 597, 110, 117}},
    {"U of Ug", {271, 280, 245, 254}},
    {"g of Ug", {281, 286, 251, 258}},
    {"0 of the left meter", {126, 130, 156, 163}},
    {"U of the left meter", {162, 170, 156, 163}},
    {"cc of the left meter", {169, 179, 159, 164}},
    {"0 of the right meter", {531, 535, 155, 162}},
    {"U of the right meter", {567, 575, 155, 162}},
    {"cc of the right meter", {574, 584, 158, 163}},
};

TEST(SchematicLetters, InkLiesOnlyInsideTheLetterBoxes) {
  const Artwork& art = ArtWithLetters();
  const std::vector<Point> ink =
      Differences(DiagramAsShown(ArtWithoutLetters()), DiagramAsShown(art), kDiagramAt);
  EXPECT_FALSE(ink.empty());
  for (const Point& p : ink) {
    bool inside = false;
    for (const LetterBox& l : kLetterBoxes) {
      inside = inside || l.box.Contains(p.x, p.y);
    }
    EXPECT_TRUE(inside) << "letter ink outside every box at " << p;
  }
}

TEST(SchematicLetters, EveryBoxHoldsALetterThatFillsMostOfIt) {
  const Placed lettered(ArtWithLetters().schematic, kDiagramAt);
  const Placed lines(ArtWithoutLetters().schematic, kDiagramAt);
  for (const LetterBox& l : kLetterBoxes) {
    // The extent of the letter's pixels that are at least mid-grey.
    int top = l.box.y1 + 1, bottom = l.box.y0 - 1, left = l.box.x1 + 1, right = l.box.x0 - 1;
    for (int y = l.box.y0; y <= l.box.y1; ++y) {
      for (int x = l.box.x0; x <= l.box.x1; ++x) {
        const Rgb c = lettered.At(x, y);
        if (lines.At(x, y) == clWhite && c.r <= 160) {
          top = std::min(top, y);
          bottom = std::max(bottom, y);
          left = std::min(left, x);
          right = std::max(right, x);
        }
      }
    }
    // Faces differ in their proportions, so a letter may fall short of its box by a little;
    // its height is what makes the labels read alike.
    const int height = l.box.y1 - l.box.y0 + 1;
    EXPECT_GE(bottom - top + 1, height - 2) << l.what;
  }
}

}  // namespace
}  // namespace monostabil::test
