// The diagram's lines as the window shows them (with its static patches): every wire, dot,
// terminal, resistor, capacitor plate, transistor part, meter dial, the ground symbol and the
// output arrow on the pixels the rest of the window relies on, and nothing black elsewhere.
#include <gtest/gtest.h>

#include <algorithm>
#include <span>

#include "artwork_fixture.h"

namespace monostabil::test {
namespace {

// A named inclusive rectangle in window pixels, used both for expected colours and to whitelist
// black pixels in the stray-pixel scan.
struct Piece {
  const char* name;
  Area area;
};

// Every wire, row or column range by row or column range.
constexpr Piece kWires[] = {
    {"top rail", {191, 590, 23, 24}},
    {"T1 collector node to R2", {191, 237, 126, 127}},
    {"left meter link, upper", {148, 190, 127, 127}},
    {"R2 to T2 base diagonal, row 126", {281, 320, 126, 126}},
    {"R2 to T2 base diagonal, row 127", {281, 321, 127, 127}},
    {"timing node to C", {381, 443, 126, 127}},
    {"C to the output arrow", {451, 595, 126, 127}},
    {"T1 base line, row 181", {208, 328, 181, 181}},
    {"T1 base line, row 182", {208, 327, 182, 182}},
    {"T2 base line, row 181", {373, 492, 181, 181}},
    {"T2 base line, row 182", {374, 492, 182, 182}},
    {"ground rail", {191, 590, 230, 231}},
    {"left meter link, lower", {148, 190, 230, 230}},
    {"trigger network, upper bar", {286, 307, 187, 188}},
    {"trigger network, lower bar", {286, 307, 223, 224}},
    {"lead to the trigger terminal", {298, 306, 252, 253}},
    {"R1 upper lead", {191, 192, 23, 55}},
    {"R1 lower lead", {191, 192, 101, 165}},
    {"R3 upper lead", {381, 382, 23, 55}},
    {"R3 lower lead", {381, 382, 101, 127}},
    {"R4 upper lead", {508, 509, 23, 55}},
    {"R4 lower lead", {508, 509, 101, 165}},
    {"T1 emitter lead", {192, 193, 197, 231}},
    {"T2 emitter lead", {507, 508, 197, 242}},
    {"left meter lead, upper", {148, 148, 127, 161}},
    {"left meter lead, lower", {148, 148, 202, 230}},
    {"right meter lead, upper", {553, 553, 127, 160}},
    {"right meter lead, lower", {553, 553, 201, 230}},
    {"trigger lead", {305, 306, 181, 199}},
    {"trigger capacitor lower lead and Ug lead", {305, 306, 206, 253}},
    {"trigger resistor upper lead", {286, 287, 187, 193}},
    {"trigger resistor lower lead", {286, 287, 217, 224}},
};

// Junction dots are 4 x 4, except where a 1-px meter lead meets a wire: x 552..554 there gives 3 x
// 4.
constexpr Piece kDots[] = {
    {"top rail and R3", {380, 383, 22, 25}},
    {"top rail and R4", {507, 510, 22, 25}},
    {"T1 collector node", {190, 193, 125, 128}},
    {"timing node", {380, 383, 125, 128}},
    {"output node", {507, 510, 125, 128}},
    {"output wire and right meter lead", {552, 554, 125, 128}},
    {"T1 base line and trigger lead", {304, 307, 180, 183}},
    {"trigger upper bar", {304, 307, 186, 189}},
    {"trigger lower bar", {304, 307, 222, 225}},
    {"ground rail and T1 emitter lead", {191, 194, 229, 232}},
    {"ground rail and T2 emitter lead", {506, 509, 229, 232}},
    {"ground rail and right meter lead", {552, 554, 229, 232}},
};

// Other solid black pieces: capacitor plates, transistor parts, ground symbol, output arrow.
constexpr Piece kSolids[] = {
    {"C left plate", {440, 443, 113, 140}},
    {"C left plate, top end", {441, 442, 112, 112}},
    {"C left plate, bottom end", {441, 442, 141, 141}},
    {"C right plate", {451, 454, 113, 140}},
    {"C right plate, top end", {452, 453, 112, 112}},
    {"C right plate, bottom end", {452, 453, 141, 141}},
    {"trigger capacitor, upper plate", {298, 311, 199, 201}},
    {"trigger capacitor, lower plate", {298, 311, 204, 206}},
    {"T1 base bar", {208, 210, 170, 193}},
    {"T1 emitter arrow, upright stroke", {194, 195, 190, 198}},
    {"T1 emitter arrow, lying stroke", {193, 201, 196, 197}},
    {"T2 base bar", {490, 492, 170, 193}},
    {"T2 emitter arrow, upright stroke", {505, 506, 190, 198}},
    {"T2 emitter arrow, lying stroke", {499, 507, 196, 197}},
    {"ground symbol, row 243", {501, 514, 243, 243}},
    {"ground symbol, row 244", {500, 515, 244, 244}},
    {"ground symbol, row 245", {501, 514, 245, 245}},
    {"output arrow, row 123", {587, 589, 123, 123}},
    {"output arrow, row 124", {589, 591, 124, 124}},
    {"output arrow, row 125", {591, 593, 125, 125}},
    {"output arrow, row 128", {591, 593, 128, 128}},
    {"output arrow, row 129", {589, 591, 129, 129}},
    {"output arrow, row 130", {587, 588, 130, 130}},
    {"+ of +Ucc, upright", {576, 576, 32, 36}},
    {"+ of +Ucc, lying", {574, 578, 34, 34}},
};

// Pixels that must stay white: where wires stop short of each other, inside symbols, and the
// gap between C's plates into which the charge bar rises.
constexpr Piece kWhites[] = {
    {"R2 wire, row 126 ends at 320", {321, 321, 126, 126}},
    {"R2 wire, row 127 ends at 321", {322, 322, 127, 127}},
    {"T1 base line, row 182 ends at 327", {328, 328, 182, 182}},
    {"T2 base line, row 182 starts at 374", {373, 373, 182, 182}},
    {"T2 base line, row 181 starts at 373", {372, 372, 181, 181}},
    {"left of R1's upper lead", {190, 190, 23, 24}},
    {"below the left meter link", {149, 190, 231, 231}},
    {"above the upper left meter link", {149, 189, 126, 126}},
    {"gap between C's plates", {444, 450, 112, 141}},
    {"C left plate, rounded corners top", {440, 440, 112, 112}},
    {"C left plate, rounded corner top right", {443, 443, 112, 112}},
    {"C left plate, rounded corners bottom", {440, 440, 141, 141}},
    {"C left plate, rounded corner bottom right", {443, 443, 141, 141}},
    {"C right plate, rounded corner top left", {451, 451, 112, 112}},
    {"C right plate, rounded corner top right", {454, 454, 112, 112}},
    {"C right plate, rounded corner bottom left", {451, 451, 141, 141}},
    {"C right plate, rounded corner bottom right", {454, 454, 141, 141}},
    {"trigger capacitor, hidden plate ends", {312, 313, 199, 206}},
    {"between the trigger capacitor plates", {298, 311, 202, 203}},
    {"inside R1", {186, 197, 57, 99}},
    {"inside R3", {376, 387, 57, 99}},
    {"inside R4", {503, 514, 57, 99}},
    {"inside R2", {238, 280, 121, 132}},
    {"inside the trigger resistor", {282, 291, 195, 216}},
    {"supply terminal hole", {591, 592, 23, 24}},
    {"ground terminal hole", {591, 592, 230, 231}},
    {"trigger terminal hole", {296, 297, 252, 253}},
    {"ground symbol, row 243 ends", {500, 500, 243, 243}},
    {"ground symbol, row 245 ends", {515, 515, 245, 245}},
    {"output arrow, row 130 is 2 px", {589, 589, 130, 130}},
    {"output wire ends at 595", {596, 596, 126, 127}},
    {"plus mark left of C", {430, 439, 104, 113}},
    {"plus mark right of C", {456, 465, 104, 113}},
    {"diagonals cross without a dot", {346, 347, 157, 157}},
};

// gtest builds a new fixture for each test, so each test gets its own copy of the lettered,
// patched diagram.
class SchematicLines : public ::testing::Test {
 protected:
  SchematicLines() : shown_(DiagramAsShown(ArtWithLetters())) {}
  // Window coordinates: with kDiagramAt (120, 8), window (191, 23) is bitmap pixel (71, 15).
  Rgb At(int x, int y) const { return Placed(shown_, kDiagramAt).At(x, y); }

  // Checks every pixel of the inclusive area. A failure names the piece and the pixel, so one bad
  // table entry is easy to find.
  void ExpectAll(const Piece& piece, Rgb colour) const {
    for (int y = piece.area.y0; y <= piece.area.y1; ++y) {
      for (int x = piece.area.x0; x <= piece.area.x1; ++x) {
        EXPECT_EQ(At(x, y), colour) << piece.name << " at (" << x << ", " << y << ")";
      }
    }
  }

  // Placed keeps a pointer to its bitmap, so reading through this member keeps the pixels alive
  // for each At call.
  Bitmap shown_;
};

TEST_F(SchematicLines, WiresDotsAndSolidPiecesAreBlack) {
  // Spans let one loop walk tables of different lengths.
  for (const auto& table : {std::span<const Piece>(kWires), std::span<const Piece>(kDots),
                            std::span<const Piece>(kSolids)}) {
    for (const Piece& piece : table) {
      ExpectAll(piece, clBlack);
    }
  }
}

TEST_F(SchematicLines, GapsEndsAndInsidesAreWhite) {
  for (const Piece& piece : kWhites) {
    ExpectAll(piece, clWhite);
  }
}

TEST_F(SchematicLines, LongDiagonalsFollowTheirFormulas) {
  // T2 base diagonal: x - y = 192..194; T1 base diagonal: x + y = 507..509.
  auto on_t2_diagonal = [](int x, int y) { return x - y >= 192 && x - y <= 194; };
  // At y 128 the T1 diagonal covers x 379..381, which touches the timing node dot at 380..383. At
  // y 180 it covers x 327..329, where the T1 base line ends at 328 and 327.
  auto on_t1_diagonal = [](int x, int y) { return x + y >= 507 && x + y <= 509; };
  for (int y = 128; y <= 180; ++y) {
    // The leftmost pixel of each 3-px diagonal on row y.
    for (const int first : {y + 192, 507 - y}) {
      for (int x = first; x <= first + 2; ++x) {
        EXPECT_EQ(At(x, y), clBlack) << "diagonal at (" << x << ", " << y << ")";
      }
      // Beside a diagonal it is white, except where the other diagonal crosses it and where
      // the T1 base diagonal leaves the timing node's dot.
      for (const int x : {first - 1, first + 3}) {
        // The diagonals cross near x 350, y 157, where a neighbour of one is a pixel of the other.
        // On row 128, x 382 beside the T1 diagonal lies in the timing node dot.
        if (on_t1_diagonal(x, y) || on_t2_diagonal(x, y) || (y == 128 && x >= 380)) {
          continue;
        }
        EXPECT_EQ(At(x, y), clWhite) << "beside a diagonal at (" << x << ", " << y << ")";
      }
    }
  }
}

TEST_F(SchematicLines, TransistorLinesRunAtFortyFiveDegrees) {
  // The T1 collector line is 3 px wide: at y 165 it covers x 192..194, and at y 180 x 207..209.
  // 700 - x mirrors it about x 350 onto T2, giving x 506..508 at y 165.
  for (int y = 165; y <= 180; ++y) {
    for (int x = y + 27; x <= y + 29; ++x) {
      EXPECT_EQ(At(x, y), clBlack) << "T1 collector line at (" << x << ", " << y << ")";
      EXPECT_EQ(At(700 - x, y), clBlack) << "T2 collector line at (" << 700 - x << ", " << y << ")";
    }
  }
  // The emitter lines slope the other way: at y 183 x 207..209, and at y 195 x 195..197, just
  // above T1's emitter arrow.
  for (int y = 183; y <= 195; ++y) {
    for (int x = 390 - y; x <= 392 - y; ++x) {
      EXPECT_EQ(At(x, y), clBlack) << "T1 emitter line at (" << x << ", " << y << ")";
      EXPECT_EQ(At(700 - x, y), clBlack) << "T2 emitter line at (" << 700 - x << ", " << y << ")";
    }
  }
}

TEST(SchematicSymmetry, T2IsT1MirroredAboutX350) {
  // Uses the drawing without letters or patches, since the labels differ (1 and 2) and would break
  // the mirror. The T1 circle box 180..220 maps onto T2's box 480..520.
  const Placed lines(ArtWithoutLetters().schematic, kDiagramAt);
  for (int y = 161; y <= 202; ++y) {
    for (int x = 180; x <= 220; ++x) {
      EXPECT_EQ(lines.At(x, y), lines.At(700 - x, y)) << "T1 (" << x << ", " << y << ")";
    }
  }
}

TEST_F(SchematicLines, TerminalsAreSixBySixRingsWithAHole) {
  // Row by row from the top: 2 px in the middle, 4 px, 2 px at each side twice, 4 px, 2 px.
  constexpr const char* kRing[] = {"..##..", ".####.", "##..##", "##..##", ".####.", "..##.."};
  // Top-left corners of the supply, ground and trigger terminals. For the supply ring at (589,
  // 21), the rail rows 23..24 reach x 590, the ring's left side, and the hole is x 591..592.
  constexpr Point kCorners[] = {{589, 21}, {589, 228}, {294, 250}};
  for (const Point& corner : kCorners) {
    for (int row = 0; row < 6; ++row) {
      for (int col = 0; col < 6; ++col) {
        const int x = corner.x + col;
        const int y = corner.y + row;
        // The rails and the trigger lead end on the ring's side, so the hole stays white.
        const Rgb expected = kRing[row][col] == '#' ? clBlack : clWhite;
        EXPECT_EQ(At(x, y), expected) << "terminal at " << corner << ", pixel " << Point{x, y};
      }
    }
  }
}

TEST_F(SchematicLines, ResistorsAreOutlinesWithTwoPixelSides) {
  // Outer rectangles of each resistor body, inclusive. R1's inside, 186..197 by 57..99, is what
  // kWhites keeps white.
  constexpr Piece kResistors[] = {
      {"R1", {184, 199, 55, 101}},
      {"R3", {374, 389, 55, 101}},
      {"R4", {501, 516, 55, 101}},
      {"R2", {236, 282, 119, 134}},
      {"trigger resistor", {280, 293, 193, 218}},
  };
  for (const Piece& r : kResistors) {
    const Area a = r.area;
    // The top two rows, bottom two rows, left two columns and right two columns in turn. For R1
    // that gives rows 55..56 and 100..101, and columns 184..185 and 198..199.
    ExpectAll({r.name, {a.x0, a.x1, a.y0, a.y0 + 1}}, clBlack);
    ExpectAll({r.name, {a.x0, a.x1, a.y1 - 1, a.y1}}, clBlack);
    ExpectAll({r.name, {a.x0, a.x0 + 1, a.y0, a.y1}}, clBlack);
    ExpectAll({r.name, {a.x1 - 1, a.x1, a.y0, a.y1}}, clBlack);
    // Just outside the body, away from its leads, the ground is white.
    ExpectAll({r.name, {a.x0 - 1, a.x0 - 1, a.y0 + 3, a.y0 + 3}}, clWhite);
    // The probes sit 3 px in from opposite corners, clear of the leads: for R1 they are (183, 58)
    // and (200, 98).
    ExpectAll({r.name, {a.x1 + 1, a.x1 + 1, a.y1 - 3, a.y1 - 3}}, clWhite);
  }
}

// Each circle is inscribed in its box with a 2 px line: at one row it touches the left and the
// right edge of the box, at one column the top and the bottom edge.
// The rows are chosen clear of the base lines, the column clear of the leads.
struct CircleCase {
  const char* name;
  Area box;
  int left_row;
  int right_row;
  int column;
};
// T1 and T2 mirror each other about x 350 (180 + 520 = 700, 200 + 500 = 700), so their left and
// right rows swap.
constexpr CircleCase kCircles[] = {
    {"T1", {180, 220, 161, 202}, 181, 179, 200},
    {"T2", {480, 520, 161, 202}, 179, 181, 500},
    {"left meter", {127, 168, 161, 202}, 181, 181, 147},
    {"right meter", {532, 573, 160, 201}, 180, 180, 552},
};

TEST_F(SchematicLines, CirclesAreInscribedWithATwoPixelLine) {
  for (const CircleCase& c : kCircles) {
    const Area& b = c.box;
    // Each side is an edge pixel and a unit step into the circle. The pattern white, black, black,
    // white along that step proves a line exactly 2 px wide touching the box. For T1 on the left
    // that is (179, 181) white, (180, 181) and (181, 181) black, and (182, 181) white.
    const struct {
      Point edge;
      Point inward;
    } kSides[] = {
        {{b.x0, c.left_row}, {1, 0}},
        {{b.x1, c.right_row}, {-1, 0}},
        {{c.column, b.y0}, {0, 1}},
        {{c.column, b.y1}, {0, -1}},
    };
    for (const auto& side : kSides) {
      const Point e = side.edge;
      const Point d = side.inward;
      EXPECT_EQ(At(e.x - d.x, e.y - d.y), clWhite) << c.name << " outside " << e;
      EXPECT_EQ(At(e.x, e.y), clBlack) << c.name << " edge " << e;
      EXPECT_EQ(At(e.x + d.x, e.y + d.y), clBlack) << c.name << " second pixel of line " << e;
      EXPECT_EQ(At(e.x + 2 * d.x, e.y + 2 * d.y), clWhite) << c.name << " inside " << e;
    }
  }
}

TEST_F(SchematicLines, MeterScaleStrokesEndWhereDescribed) {
  // Each stroke's extreme pixels and the white just beyond them; the right meter is the left
  // one moved by (405, -1).
  struct StrokeEnd {
    Point black;
    Point white;
  };
  // Each end is checked twice, once with a white pixel beside it and once with one beyond it along
  // the stroke. The 0 stroke runs from (127, 166) to (133, 173), inside its symbol box.
  constexpr StrokeEnd kLeftMeter[] = {
      {{127, 166}, {126, 166}}, {{127, 166}, {127, 165}},  // 0 stroke, upper end
      {{133, 173}, {134, 173}}, {{133, 173}, {133, 174}},  // 0 stroke, lower end
      {{168, 166}, {169, 166}}, {{168, 166}, {168, 165}},  // Ucc stroke, upper end
      {{162, 173}, {161, 173}}, {{162, 173}, {162, 174}},  // Ucc stroke, lower end
  };
  // Point{405, -1} moves (127, 166) to (532, 165), the corner of the right meter's 0 stroke box.
  for (const Point shift : {Point{0, 0}, Point{405, -1}}) {
    for (const StrokeEnd& end : kLeftMeter) {
      const Point b{end.black.x + shift.x, end.black.y + shift.y};
      const Point w{end.white.x + shift.x, end.white.y + shift.y};
      EXPECT_EQ(At(b.x, b.y), clBlack) << "stroke end " << b;
      EXPECT_EQ(At(w.x, w.y), clWhite) << "beyond a stroke end " << w;
    }
  }
}

TEST(SchematicPatches, ChangeOnlyTheTriggerCapacitorPlateEnds) {
  const Artwork& art = ArtWithLetters();
  // Compares the raw schematic with the shown one, so only what the patches alter is listed. The
  // 12 expected pixels are x 312..313 on the trigger capacitor's plate rows, which kWhites
  // requires white.
  const std::vector<Point> changed = Differences(art.schematic, DiagramAsShown(art), kDiagramAt);
  std::vector<Point> expected;
  for (const int y : {199, 200, 201, 204, 205, 206}) {
    for (const int x : {312, 313}) {
      expected.push_back(Point{x, y});
    }
  }
  // Sorts y first, then x, matching the row-by-row order Differences produces, so the vectors
  // compare element by element.
  std::sort(expected.begin(), expected.end(),
            [](Point a, Point b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
  EXPECT_EQ(changed, expected);
}

TEST(SchematicPatches, HaveTheirDescribedShapes) {
  const Artwork& art = ArtWithLetters();
  EXPECT_EQ(art.patch_white, Bitmap(80, 55, clWhite));
  // The bar is 28 x 2 but is shown through 33- and 25-wide controls, so its full 28 columns show
  // only in the first.
  EXPECT_EQ(art.patch_bar, Bitmap(28, 2, clBlack));
  ASSERT_EQ(art.patch_corner.Width(), 28);
  ASSERT_EQ(art.patch_corner.Height(), 24);
  for (int y = 0; y < 24; ++y) {
    for (int x = 0; x < 28; ++x) {
      // Columns 0..1 and rows 22..23 are black, with one pixel at (2, 21) rounding the inner
      // corner. Shown at (381, 104), the columns fall on R3's lower lead (x 381..382) and the rows
      // on the timing node wire (y 126..127).
      const bool black = x <= 1 || y >= 22 || (x == 2 && y == 21);
      EXPECT_EQ(art.patch_corner.At(x, y), black ? clBlack : clWhite) << Point{x, y};
    }
  }
}

TEST(SchematicPicture, IsBlackLinesOnWhiteWithGreyOnlyInLetters) {
  const Bitmap& lines = ArtWithoutLetters().schematic;
  ASSERT_EQ(lines.Width(), 500);
  ASSERT_EQ(lines.Height(), 258);
  for (int y = 0; y < lines.Height(); ++y) {
    for (int x = 0; x < lines.Width(); ++x) {
      const Rgb c = lines.At(x, y);
      // The reported position adds kDiagramAt (120, 8) so it reads in window pixels like the
      // tables.
      EXPECT_TRUE(c == clBlack || c == clWhite) << c << " at " << Point{x + 120, y + 8};
    }
  }
  const Bitmap& lettered = ArtWithLetters().schematic;
  for (int y = 0; y < lettered.Height(); ++y) {
    for (int x = 0; x < lettered.Width(); ++x) {
      const Rgb c = lettered.At(x, y);
      // Greys come only from letter edges, so they are allowed only in the lettered drawing.
      EXPECT_TRUE(c == clBlack || c == clWhite || IsNeutralGrey(c))
          << c << " at " << Point{x + 120, y + 8};
    }
  }
}

TEST(SchematicPicture, HasNoBlackPixelOutsideItsPieces) {
  // Every black pixel of the line drawing belongs to a listed piece, a diagonal, or the box of a
  // circle or meter stroke, whose inner shapes other tests check.
  constexpr Area kSymbolBoxes[] = {
      {180, 220, 161, 202}, {480, 520, 161, 202}, {127, 168, 161, 202}, {532, 573, 160, 201},
      {127, 133, 166, 173}, {162, 168, 166, 173}, {532, 538, 165, 172}, {567, 573, 165, 172},
      {589, 594, 21, 26},   {589, 594, 228, 233}, {294, 299, 250, 255}, {184, 199, 55, 101},
      {374, 389, 55, 101},  {501, 516, 55, 101},  {236, 282, 119, 134}, {280, 293, 193, 218},
  };
  // Lines only, with the patches applied, so every black pixel is a line pixel as the window shows
  // it.
  const Bitmap shown = DiagramAsShown(ArtWithoutLetters());
  const Placed lines(shown, kDiagramAt);
  // Window x 120..619 and y 8..265 cover the 500 x 258 diagram.
  for (int y = 8; y < 8 + 258; ++y) {
    for (int x = 120; x < 120 + 500; ++x) {
      if (lines.At(x, y) != clBlack) {
        continue;
      }
      // The same diagonal formulas as LongDiagonalsFollowTheirFormulas, limited to rows 128..180
      // where those diagonals run.
      bool known = (y >= 128 && y <= 180) &&
                   ((x - y >= 192 && x - y <= 194) || (x + y >= 507 && x + y <= 509));
      for (const auto& table : {std::span<const Piece>(kWires), std::span<const Piece>(kDots),
                                std::span<const Piece>(kSolids)}) {
        for (const Piece& piece : table) {
          known = known || piece.area.Contains(x, y);
        }
      }
      // Circles, meter strokes, terminals and resistors are whitelisted as whole boxes, since
      // their inner shapes are checked by the tests above.
      for (const Area& box : kSymbolBoxes) {
        known = known || box.Contains(x, y);
      }
      EXPECT_TRUE(known) << "stray black pixel at " << Point{x, y};
    }
  }
}

}  // namespace
}  // namespace monostabil::test
