// The spinner arrow buttons: the still picture of both spinners and the shared button look,
// released and pressed.
#include <gtest/gtest.h>

#include "artwork_fixture.h"
#include "toolkit/canvas.h"
#include "toolkit/updown_look.h"

namespace monostabil::test {
namespace {

constexpr Rgb kSky{166, 202, 240};
constexpr Rgb kLight{241, 239, 226};
constexpr Rgb kFace{236, 233, 216};
constexpr Rgb kShadow{172, 168, 153};
constexpr Rgb kDark{113, 111, 100};

// One 17 x 12 button, row by row: L light edge, W white, F face, S shadow, D dark edge,
// B black triangle.
constexpr const char* kRaisedUp[12] = {
    "LLLLLLLLLLLLLLLLD", "LWWWWWWWWWWWWWWSD", "LWFFFFFFFFFFFFFSD", "LWFFFFFFFFFFFFFSD",
    "LWFFFFFBFFFFFFFSD", "LWFFFFBBBFFFFFFSD", "LWFFFBBBBBFFFFFSD", "LWFFFFFFFFFFFFFSD",
    "LWFFFFFFFFFFFFFSD", "LWFFFFFFFFFFFFFSD", "LSSSSSSSSSSSSSSSD", "DDDDDDDDDDDDDDDDD",
};
constexpr const char* kRaisedDown[12] = {
    "LLLLLLLLLLLLLLLLD", "LWWWWWWWWWWWWWWSD", "LWFFFFFFFFFFFFFSD", "LWFFFFFFFFFFFFFSD",
    "LWFFFBBBBBFFFFFSD", "LWFFFFBBBFFFFFFSD", "LWFFFFFBFFFFFFFSD", "LWFFFFFFFFFFFFFSD",
    "LWFFFFFFFFFFFFFSD", "LWFFFFFFFFFFFFFSD", "LSSSSSSSSSSSSSSSD", "DDDDDDDDDDDDDDDDD",
};
// Pressed: sunken edges and the triangle one pixel down and right.
constexpr const char* kPressedUp[12] = {
    "DDDDDDDDDDDDDDDDL", "DSSSSSSSSSSSSSSWL", "DSFFFFFFFFFFFFFWL", "DSFFFFFFFFFFFFFWL",
    "DSFFFFFFFFFFFFFWL", "DSFFFFFFBFFFFFFWL", "DSFFFFFBBBFFFFFWL", "DSFFFFBBBBBFFFFWL",
    "DSFFFFFFFFFFFFFWL", "DSFFFFFFFFFFFFFWL", "DWWWWWWWWWWWWWWWL", "LLLLLLLLLLLLLLLLL",
};

Rgb ColourOf(char code) {
  switch (code) {
    case 'L':
      return kLight;
    case 'W':
      return clWhite;
    case 'F':
      return kFace;
    case 'S':
      return kShadow;
    case 'D':
      return kDark;
    default:
      return clBlack;
  }
}

void ExpectButton(const Bitmap& b, Point at, const char* const (&rows)[12], const char* what) {
  for (int row = 0; row < 12; ++row) {
    for (int col = 0; col < 17; ++col) {
      EXPECT_EQ(b.At(at.x + col, at.y + row), ColourOf(rows[row][col]))
          << what << ", row " << row << ", column " << col;
    }
  }
}

TEST(SpinnerBackdrop, ShowsFourRaisedButtonsOnSkyBlueAtTheSpinnersPlaces) {
  const Bitmap& backdrop = ArtWithLetters().spinner_backdrop;
  ASSERT_EQ(backdrop.Width(), 22);
  ASSERT_EQ(backdrop.Height(), 71);
  // Window positions of the buttons; the picture lies at (89, 107).
  const struct {
    Point at;
    const char* const (&rows)[12];
    const char* what;
  } kButtons[] = {
      {{92, 110}, kRaisedUp, "R3 up"},
      {{92, 123}, kRaisedDown, "R3 down"},
      {{92, 150}, kRaisedUp, "C up"},
      {{92, 163}, kRaisedDown, "C down"},
  };
  for (const auto& button : kButtons) {
    ExpectButton(backdrop, Point{button.at.x - 89, button.at.y - 107}, button.rows, button.what);
  }
  for (int y = 107; y < 107 + 71; ++y) {
    for (int x = 89; x < 89 + 22; ++x) {
      bool in_button = false;
      for (const auto& button : kButtons) {
        in_button = in_button || (x >= button.at.x && x < button.at.x + 17 && y >= button.at.y &&
                                  y < button.at.y + 12);
      }
      if (!in_button) {
        EXPECT_EQ(backdrop.At(x - 89, y - 107), kSky) << "panel ground at " << Point{x, y};
      }
    }
  }
}

TEST(UpDownLook, PressedButtonIsSunkenWithItsTriangleMovedDownRight) {
  Bitmap b(20, 15, kSky);
  Canvas canvas(b);
  PaintUpDownButton(canvas, Point{2, 1}, UpDownArrow::kUp, ButtonState::kPressed);
  ExpectButton(b, Point{2, 1}, kPressedUp, "pressed up");
  // Nothing outside the 17 x 12 box is touched.
  for (int y = 0; y < 15; ++y) {
    for (int x = 0; x < 20; ++x) {
      if (x < 2 || x >= 19 || y < 1 || y >= 13) {
        EXPECT_EQ(b.At(x, y), kSky) << Point{x, y};
      }
    }
  }
}

}  // namespace
}  // namespace monostabil::test
