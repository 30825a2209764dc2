// The sky-blue control panel as first shown: its raised edge, the START panel-button, the
// trigger button over the panel, and the two spinners standing on their still picture.
#include <gtest/gtest.h>

#include "frame_checks.h"
#include "support/headless_form.h"
#include "toolkit/bevel.h"
#include "toolkit/updown_look.h"

namespace monostabil::testing {
namespace {

// The smallest rectangle holding every pixel of `area` whose colour is not `ground`.
Rect InkBox(const Bitmap& frame, const Rect& area, Rgb ground) {
  Rect box;
  for (int y = area.top; y < area.Bottom(); ++y) {
    for (int x = area.left; x < area.Right(); ++x) {
      if (frame.At(x, y) != ground) {
        box = box.Union(Rect{x, y, 1, 1});
      }
    }
  }
  return box;
}

// The ink of a caption centred on `area`: its middle within two pixels of the area's middle.
void ExpectCentredInk(const Bitmap& frame, const Rect& area, Rgb ground) {
  const Rect ink = InkBox(frame, area, ground);
  ASSERT_FALSE(ink.IsEmpty()) << "no caption";
  EXPECT_NEAR(ink.left + ink.Right(), area.left + area.Right(), 4)
      << "ink x " << ink.left << ".." << ink.Right() - 1;
  EXPECT_NEAR(ink.top + ink.Bottom(), area.top + area.Bottom(), 4)
      << "ink y " << ink.top << ".." << ink.Bottom() - 1;
}

TEST(ControlPanel, SkyBlueWithOneRaisedPixelOfEdge) {
  HeadlessForm w;
  const Bitmap& f = w.host->Frame();
  // Panel1 covers x 0..112, y 0..288: light along the top and left, dark along the bottom
  // and right, and sky-blue from the second pixel in.
  EXPECT_TRUE(AllOf(f, Rect::FromInclusive(0, 111, 0, 0), clBtnHighlight));
  EXPECT_TRUE(AllOf(f, Rect::FromInclusive(0, 0, 0, 287), clBtnHighlight));
  EXPECT_TRUE(AllOf(f, Rect::FromInclusive(112, 112, 0, 288), clBtnShadow));
  EXPECT_TRUE(AllOf(f, Rect::FromInclusive(0, 112, 288, 288), clBtnShadow));
  EXPECT_TRUE(AllOf(f, Rect::FromInclusive(1, 111, 1, 23), clSkyBlue));
  EXPECT_TRUE(AllOf(f, Rect::FromInclusive(1, 111, 230, 247), clSkyBlue));
  EXPECT_TRUE(AllOf(f, Rect::FromInclusive(1, 7, 248, 287), clSkyBlue));
  // The white client panel lies right of and below it.
  EXPECT_TRUE(AllOf(f, Rect::FromInclusive(113, 119, 0, 288), clWhite));
  EXPECT_TRUE(AllOf(f, Rect::FromInclusive(0, 112, 289, 291), clWhite));
}

TEST(ControlPanel, StartButtonIsRaisedThreePixelsOnButtonFace) {
  HeadlessForm w;
  const Bitmap& f = w.host->Frame();
  ASSERT_EQ(w.form->Panel2->Caption(), "START");
  // Panel2 covers x 27..85, y 24..48; each of its three edge rings is light on the top and
  // left and dark on the bottom and right.
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE("edge ring " + std::to_string(i));
    EXPECT_TRUE(AllOf(f, Rect::FromInclusive(27 + i, 84 - i, 24 + i, 24 + i), clBtnHighlight));
    EXPECT_TRUE(AllOf(f, Rect::FromInclusive(27 + i, 27 + i, 24 + i, 47 - i), clBtnHighlight));
    EXPECT_TRUE(AllOf(f, Rect::FromInclusive(85 - i, 85 - i, 24 + i, 48 - i), clBtnShadow));
    EXPECT_TRUE(AllOf(f, Rect::FromInclusive(27 + i, 85 - i, 48 - i, 48 - i), clBtnShadow));
  }
  const Rect face = Rect::FromInclusive(30, 82, 27, 45);
  for (const Point corner : {Point{30, 27}, Point{82, 27}, Point{30, 45}, Point{82, 45}}) {
    EXPECT_EQ(f.At(corner.x, corner.y), clBtnFace) << corner.x << ", " << corner.y;
  }
  ExpectCentredInk(f, face, clBtnFace);
  // Sky-blue right around it.
  EXPECT_TRUE(AllOf(f, Rect::FromInclusive(26, 26, 24, 48), clSkyBlue));
  EXPECT_TRUE(AllOf(f, Rect::FromInclusive(86, 86, 24, 48), clSkyBlue));
}

TEST(ControlPanel, TriggerButtonLiesOverThePanelWithItsCaption) {
  HeadlessForm w;
  const Bitmap& f = w.host->Frame();
  ASSERT_EQ(w.form->Button5->Caption(), "impuls  - Ug");
  // Button5 covers x 8..98, y 248..272, all of it on the sky-blue panel.
  EXPECT_EQ(f.At(8, 248), clBtnHighlight);
  EXPECT_EQ(f.At(98, 272), clBtnDarkShadow);
  EXPECT_EQ(f.At(97, 271), clBtnShadow);
  EXPECT_EQ(CountPixels(f, Rect::FromInclusive(8, 98, 248, 272), clSkyBlue), 0);
  EXPECT_TRUE(AllOf(f, Rect::FromInclusive(7, 7, 248, 272), clSkyBlue));
  EXPECT_TRUE(AllOf(f, Rect::FromInclusive(99, 99, 248, 272), clSkyBlue));
  EXPECT_TRUE(AllOf(f, Rect::FromInclusive(8, 98, 273, 273), clSkyBlue));
  ExpectCentredInk(f, Rect::FromInclusive(10, 96, 250, 270), clBtnFace);
  EXPECT_EQ(w.form->HitTest(Point{50, 260}).control, w.form->Button5);
}

struct SpinnerPlace {
  const char* name;
  int top;
};

class SpinnerOverBackdrop : public ::testing::TestWithParam<SpinnerPlace> {};

TEST_P(SpinnerOverBackdrop, ShowsTwoArrowButtonsAndTakesThePress) {
  HeadlessForm w;
  const Bitmap& f = w.host->Frame();
  const int top = GetParam().top;
  TControl* spinner = w.form->FindControl(GetParam().name);
  ASSERT_NE(spinner, nullptr);
  EXPECT_TRUE(spinner->Visible());
  // The upper arrow on rows top..top+11, the lower on top+13..top+24, x 92..108.
  for (const int button_top : {top, top + kUpDownButtonHeight + 1}) {
    SCOPED_TRACE("button at y " + std::to_string(button_top));
    EXPECT_EQ(f.At(92, button_top), clBtnLight);
    EXPECT_EQ(f.At(93, button_top + 1), clBtnHighlight);
    EXPECT_EQ(f.At(100, button_top + 2), clBtnFace);
    EXPECT_EQ(f.At(108, button_top + 11), clBtnDarkShadow);
    EXPECT_EQ(f.At(99, button_top + 5), clBlack);  // the middle of the triangle
  }
  EXPECT_TRUE(AllOf(f, Rect::FromInclusive(92, 108, top + 12, top + 12), clSkyBlue));
  // The live spinner, not the picture beneath it, gets a press on either arrow.
  EXPECT_EQ(w.form->HitTest(Point{100, top + 3}).control, spinner);
  EXPECT_EQ(w.form->HitTest(Point{100, top + 20}).control, spinner);
}

INSTANTIATE_TEST_SUITE_P(Spinners, SpinnerOverBackdrop,
                         ::testing::Values(SpinnerPlace{"UpDown1", 110},
                                           SpinnerPlace{"UpDown2", 150}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ControlPanel, HiddenSpinnersLeaveTheSamePictureOnTheBackdrop) {
  HeadlessForm w;
  const Rect backdrop = Rect::FromInclusive(89, 110, 107, 177);
  const Bitmap shown = Crop(w.host->Frame(), backdrop);
  ASSERT_GT(CountPixels(shown, shown.Bounds(), clBlack), 0) << "no arrows drawn";

  w.form->UpDown1->SetVisible(false);
  w.form->UpDown2->SetVisible(false);
  const Bitmap& f = w.host->Frame();
  EXPECT_EQ(Crop(f, backdrop), shown);
  // Right of the still picture, where the spinner backdrop control is wider, the panel shows.
  EXPECT_TRUE(AllOf(f, Rect::FromInclusive(111, 111, 107, 179), clSkyBlue));

  // The buttons seen now are only a picture: a press there changes nothing.
  w.host->Click(100, 113);
  w.host->Click(100, 170);
  EXPECT_EQ(w.form->UpDown1->Position(), 300);
  EXPECT_EQ(w.form->UpDown2->Position(), 50);
  EXPECT_EQ(w.form->Label4->Caption(), "300");
  EXPECT_EQ(w.form->Label6->Caption(), "50");
  EXPECT_EQ(w.form->HitTest(Point{100, 113}).control, w.form->Image9);
}

}  // namespace
}  // namespace monostabil::testing
