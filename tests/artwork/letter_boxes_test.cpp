// Every letter of the diagram and of the oscillogram axes against its box: its ink lies in the
// box and reaches all four edges of it, the letters after a label's capital stand on one row,
// and letter pixels are black or neutral greys from 77 to 240 and lie in no other place. (The
// "+" of +Ucc is drawn with lines, and the line tests check it.)
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "artwork_fixture.h"

namespace monostabil::test {
namespace {

enum class Picture { kDiagram, kAxes };
enum class Role { kCapital, kSubscript };

struct LetterBox {
  const char* label;
  const char* letter;
  Picture picture;
  Role role;
  Area box;
};

constexpr Picture D = Picture::kDiagram;
constexpr Picture A = Picture::kAxes;
constexpr Role Cap = Role::kCapital;
constexpr Role Sub = Role::kSubscript;

constexpr LetterBox kLetterBoxes[] = {
    {"R1", "R", D, Cap, {168, 176, 70, 79}},
    {"R1", "1", D, Sub, {177, 180, 76, 83}},
    {"R2", "R", D, Cap, {252, 260, 102, 111}},
    {"R2", "2", D, Sub, {261, 265, 109, 116}},
    {"R3", "R", D, Cap, {358, 366, 71, 80}},
    {"R3", "3", D, Sub, {367, 371, 78, 85}},
    {"R4", "R", D, Cap, {519, 527, 71, 80}},
    {"R4", "4", D, Sub, {528, 533, 78, 85}},
    {"C", "C", D, Cap, {443, 450, 94, 103}},
    {"T1", "T", D, Cap, {219, 226, 156, 165}},
    {"T1", "1", D, Sub, {224, 227, 162, 169}},
    {"T2", "T", D, Cap, {474, 481, 149, 158}},
    {"T2", "2", D, Sub, {480, 484, 155, 162}},
    {"+Ucc", "U", D, Cap, {580, 589, 29, 38}},
    {"+Ucc", "cc", D, Sub, {590, 600, 35, 40}},
    {"Uout", "U", D, Cap, {571, 580, 105, 114}},
    {"Uout", "out", D, Sub, {580, 597, 110, 117}},
    {"Ug", "U", D, Cap, {271, 280, 245, 254}},
    {"Ug", "g", D, Sub, {281, 286, 251, 258}},
    {"left meter 0", "0", D, Cap, {126, 130, 156, 163}},
    {"left meter Ucc", "U", D, Cap, {162, 170, 156, 163}},
    {"left meter Ucc", "cc", D, Sub, {169, 179, 159, 164}},
    {"right meter 0", "0", D, Cap, {531, 535, 155, 162}},
    {"right meter Ucc", "U", D, Cap, {567, 575, 155, 162}},
    {"right meter Ucc", "cc", D, Sub, {574, 584, 158, 163}},
    {"t of Ug", "t", A, Cap, {7, 10, 292, 300}},
    {"t of UC", "t", A, Cap, {8, 11, 388, 396}},
    {"t of Ube1", "t", A, Cap, {7, 10, 415, 423}},
    {"t of Uce1", "t", A, Cap, {8, 11, 507, 515}},
    {"t of Uce2", "t", A, Cap, {8, 11, 565, 573}},
    {"Ug", "U", A, Cap, {578, 586, 311, 319}},
    {"Ug", "g", A, Sub, {586, 590, 317, 324}},
    {"UC", "U", A, Cap, {578, 586, 360, 368}},
    {"UC", "C", A, Sub, {585, 591, 366, 373}},
    {"Ube1", "U", A, Cap, {578, 586, 433, 442}},
    {"Ube1", "b", A, Sub, {586, 591, 441, 448}},
    {"Ube1", "e", A, Sub, {593, 598, 443, 448}},
    {"Ube1", "1", A, Sub, {600, 603, 441, 448}},
    {"Uce1", "U", A, Cap, {578, 586, 487, 495}},
    {"Uce1", "c", A, Sub, {586, 590, 493, 498}},
    {"Uce1", "e", A, Sub, {592, 597, 493, 498}},
    {"Uce1", "1", A, Sub, {599, 602, 491, 498}},
    {"Uce2", "U", A, Cap, {578, 586, 538, 546}},
    {"Uce2", "c", A, Sub, {586, 590, 544, 549}},
    {"Uce2", "e", A, Sub, {592, 597, 544, 549}},
    {"Uce2", "2", A, Sub, {599, 603, 542, 549}},
};

// A letter pixel counts as reaching an edge of its box when it is at least this dark: a faint
// fringe alone does not make a letter as tall or wide as its box.
constexpr int kVisibleInk = 160;

std::string Name(const LetterBox& l) {
  return std::string(l.letter) + " of " + l.label;
}

// The pictures as the window shows them, with and without their letters.
struct Shown {
  Bitmap lettered;
  Bitmap lines;
  Point at;
};

const Shown& ShownPicture(Picture picture) {
  static const Shown diagram{DiagramAsShown(ArtWithLetters()), DiagramAsShown(ArtWithoutLetters()),
                             kDiagramAt};
  static const Shown axes{ArtWithLetters().axes, ArtWithoutLetters().axes, kAxesAt};
  return picture == Picture::kDiagram ? diagram : axes;
}

// The pixels of a box that letters make visibly dark, where the lines leave white.
class LetterInk {
 public:
  explicit LetterInk(const LetterBox& l) : box_(l.box) {
    const Shown& shown = ShownPicture(l.picture);
    const Placed lettered(shown.lettered, shown.at);
    const Placed lines(shown.lines, shown.at);
    for (int y = box_.y0; y <= box_.y1; ++y) {
      for (int x = box_.x0; x <= box_.x1; ++x) {
        if (lines.At(x, y) == clWhite && lettered.At(x, y).r <= kVisibleInk) {
          ink_.push_back(Point{x, y});
        }
      }
    }
  }

  bool Empty() const { return ink_.empty(); }
  int Top() const {
    return Extreme([](Point p) { return p.y; }, true);
  }
  int Bottom() const {
    return Extreme([](Point p) { return p.y; }, false);
  }
  int Left() const {
    return Extreme([](Point p) { return p.x; }, true);
  }
  int Right() const {
    return Extreme([](Point p) { return p.x; }, false);
  }

  // The lowest inked row of every run of inked columns: each letter of a group ("cc", "out")
  // is such a run where a white column parts it from the next.
  std::vector<int> RunBottoms() const {
    std::vector<int> bottoms;
    int run_bottom = -1;
    for (int x = box_.x0; x <= box_.x1 + 1; ++x) {
      int column_bottom = -1;
      for (const Point& p : ink_) {
        if (p.x == x) {
          column_bottom = std::max(column_bottom, p.y);
        }
      }
      if (column_bottom >= 0) {
        run_bottom = std::max(run_bottom, column_bottom);
      } else if (run_bottom >= 0) {
        bottoms.push_back(run_bottom);
        run_bottom = -1;
      }
    }
    return bottoms;
  }

 private:
  template <typename Coordinate>
  int Extreme(Coordinate coordinate, bool least) const {
    int best = coordinate(ink_.front());
    for (const Point& p : ink_) {
      best = least ? std::min(best, coordinate(p)) : std::max(best, coordinate(p));
    }
    return best;
  }

  Area box_;
  std::vector<Point> ink_;
};

TEST(LetterBoxes, EveryLetterReachesAllFourEdgesOfItsBox) {
  for (const LetterBox& l : kLetterBoxes) {
    const LetterInk ink(l);
    ASSERT_FALSE(ink.Empty()) << Name(l) << " is missing";
    EXPECT_EQ(ink.Top(), l.box.y0) << Name(l) << ": top row";
    EXPECT_EQ(ink.Bottom(), l.box.y1) << Name(l) << ": bottom row";
    EXPECT_EQ(ink.Left(), l.box.x0) << Name(l) << ": left column";
    EXPECT_EQ(ink.Right(), l.box.x1) << Name(l) << ": right column";
  }
}

TEST(LetterBoxes, LettersAfterTheCapitalStandOnOneRow) {
  for (const LetterBox& l : kLetterBoxes) {
    if (l.role != Role::kSubscript) {
      continue;
    }
    const LetterInk ink(l);
    ASSERT_FALSE(ink.Empty()) << Name(l) << " is missing";
    // Within a group every letter ends on the box's bottom row...
    for (int bottom : ink.RunBottoms()) {
      EXPECT_EQ(bottom, l.box.y1) << "a letter of " << Name(l) << " ends above the others";
    }
    // ...and so do the other letters after the same capital.
    for (const LetterBox& other : kLetterBoxes) {
      if (other.role == Role::kSubscript && other.picture == l.picture &&
          std::string(other.label) == l.label) {
        EXPECT_EQ(LetterInk(other).Bottom(), ink.Bottom())
            << Name(other) << " and " << Name(l) << " stand on different rows";
      }
    }
  }
}

TEST(LetterBoxes, LetterPixelsAreNeutralGreysInsideTheBoxesOnly) {
  for (Picture picture : {Picture::kDiagram, Picture::kAxes}) {
    const Shown& shown = ShownPicture(picture);
    const std::vector<Point> changed = Differences(shown.lines, shown.lettered, shown.at);
    EXPECT_FALSE(changed.empty());
    const Placed lettered(shown.lettered, shown.at);
    for (const Point& p : changed) {
      bool in_box = false;
      for (const LetterBox& l : kLetterBoxes) {
        in_box = in_box || (l.picture == picture && l.box.Contains(p.x, p.y));
      }
      EXPECT_TRUE(in_box) << "letter ink outside every box at " << p;
      const Rgb c = lettered.At(p.x, p.y);
      EXPECT_TRUE(c == clBlack || (IsNeutralGrey(c) && c.r >= 77 && c.r <= 240))
          << "letter colour " << c << " at " << p;
    }
  }
}

}  // namespace
}  // namespace monostabil::test
