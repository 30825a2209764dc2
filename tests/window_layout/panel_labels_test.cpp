// The twelve labels of the control panel: where they stand, how big their captions make them,
// and what happens to their place and pixels when a value label is rewritten.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "frame_checks.h"
#include "support/headless_form.h"

namespace monostabil::testing {
namespace {

struct LabelBox {
  const char* name;
  int left;
  int top;
  int width;  // the size its first caption had on the desktop the panel was laid out on
  int height;
};

constexpr LabelBox kLabels[] = {
    {"Label10", 3, 112, 32, 19}, {"Label2", 74, 112, 14, 20},  {"Label3", 64, 112, 9, 19},
    {"Label4", 38, 112, 24, 19}, {"Label5", 8, 152, 28, 19},   {"Label6", 35, 152, 16, 19},
    {"Label7", 59, 152, 10, 20}, {"Label8", 72, 152, 9, 19},   {"Label9", 11, 200, 8, 20},
    {"Label1", 22, 200, 33, 19}, {"Label11", 59, 200, 39, 19}, {"Label12", 14, 120, 8, 13},
};

// Text is dark; the sky-blue ground and the grey edges of anti-aliased glyphs mix into
// lighter shades, which this leaves out.
bool IsInk(Rgb c) {
  return c.r < 128 && c.g < 128 && c.b < 128;
}

TEST(PanelLabels, StandAtTheirPlacesWithinAPixelOfTheirSizes) {
  HeadlessForm w;
  std::printf("label    left top | width got/want | height got/want\n");
  for (const LabelBox& want : kLabels) {
    SCOPED_TRACE(want.name);
    const TControl* label = w.form->FindControl(want.name);
    ASSERT_NE(label, nullptr);
    const Rect got = label->WindowRect();
    std::printf("%-8s %4d %3d | %5d / %-5d %s | %5d / %-5d %s\n", want.name, got.left, got.top,
                got.width, want.width, got.width == want.width ? " " : "*", got.height, want.height,
                got.height == want.height ? " " : "*");
    EXPECT_EQ(got.left, want.left);
    EXPECT_EQ(got.top, want.top);
    EXPECT_LE(std::abs(got.width - want.width), 1) << "width " << got.width;
    EXPECT_LE(std::abs(got.height - want.height), 1) << "height " << got.height;
    EXPECT_TRUE(label->Visible());
  }
}

// Every dark pixel of the three text lines lies in some label's box, and every label's box
// holds some: nothing is drawn at a wrong place and no label is missing.
TEST(PanelLabels, TextIsDrawnInsideTheLabelBoxes) {
  HeadlessForm w;
  const Bitmap& f = w.host->Frame();
  std::vector<Rect> boxes;
  for (const LabelBox& l : kLabels) {
    boxes.push_back(w.form->FindControl(l.name)->WindowRect());
    EXPECT_GT(CountPixels(f, boxes.back(), clBlack), 0) << l.name << " shows no text";
  }
  // Left of the spinners, from just above the first line to below the last.
  const Rect text_area = Rect::FromInclusive(1, 88, 100, 230);
  int stray = 0;
  for (int y = text_area.top; y < text_area.Bottom(); ++y) {
    for (int x = text_area.left; x < text_area.Right(); ++x) {
      bool in_a_box = false;
      for (const Rect& b : boxes) {
        in_a_box = in_a_box || b.Contains(x, y);
      }
      if (IsInk(f.At(x, y)) && !in_a_box) {
        ADD_FAILURE() << "dark pixel outside every label at " << x << ", " << y;
        if (++stray > 5) {
          return;
        }
      }
    }
  }
}

struct Rewrite {
  const char* label;
  const char* caption;
};

class RewrittenLabel : public ::testing::TestWithParam<Rewrite> {};

TEST_P(RewrittenLabel, KeepsLeftAndTopAndWipesWhatItNoLongerCovers) {
  HeadlessForm w;
  auto* label = dynamic_cast<TLabel*>(w.form->FindControl(GetParam().label));
  ASSERT_NE(label, nullptr);
  const Rect before = label->WindowRect();

  label->SetCaption(GetParam().caption);
  const Rect after = label->WindowRect();
  const Bitmap& f = w.host->Frame();
  EXPECT_EQ(after.left, before.left);
  EXPECT_EQ(after.top, before.top);
  EXPECT_EQ(after.height, before.height);
  EXPECT_GT(CountPixels(f, after, clBlack), 0);
  // Of the rows the label spans, nothing dark is left right of its new box up to where the
  // old box ended.
  if (after.Right() < before.Right()) {
    const Rect left_behind =
        Rect::FromEdges(after.Right(), after.top, before.Right(), after.Bottom());
    for (int y = left_behind.top; y < left_behind.Bottom(); ++y) {
      for (int x = left_behind.left; x < left_behind.Right(); ++x) {
        EXPECT_FALSE(IsInk(f.At(x, y))) << "old text left at " << x << ", " << y;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Captions, RewrittenLabel,
                         ::testing::Values(Rewrite{"Label4", "100"}, Rewrite{"Label4", "500"},
                                           Rewrite{"Label6", "100"}, Rewrite{"Label6", "10"},
                                           Rewrite{"Label11", "0,7 s"},
                                           Rewrite{"Label11", "34,7 s"}),
                         [](const auto& info) {
                           std::string name = std::string(info.param.label) + "_";
                           for (const char c : std::string(info.param.caption)) {
                             name += std::isdigit(static_cast<unsigned char>(c)) ? c : '_';
                           }
                           return name;
                         });

// "100" microfarads is the widest value: it must still end before the micro sign at x 59.
TEST(PanelLabels, HundredMicrofaradsEndsLeftOfTheMicroSign) {
  HeadlessForm w;
  const Bitmap mu_before = Crop(w.host->Frame(), w.form->Label7->WindowRect());
  w.form->Label6->SetCaption("100");
  const Rect six = w.form->Label6->WindowRect();
  EXPECT_EQ(six.left, 35);
  EXPECT_EQ(six.top, 152);
  EXPECT_LE(six.Right(), 59) << "Label6 ends at x " << six.Right() - 1;
  EXPECT_EQ(Crop(w.host->Frame(), w.form->Label7->WindowRect()), mu_before);
}

}  // namespace
}  // namespace monostabil::testing
