// What is composed again after a change, and what keeps its pixels: a moved or hidden
// picture, a paint area whose data changed without a repaint, Repaint itself, and a label
// whose caption grows and shrinks.
#include <gtest/gtest.h>

#include <functional>

#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/paint_box.h"
#include "toolkit/panel.h"
#include "toolkit_bench.h"

namespace monostabil::testing {
namespace {

struct PictureChange {
  const char* name;
  std::function<void(TImage&)> change;
  Rect red_after;  // where the picture shows afterwards (empty: nowhere)
};

class PictureInvalidation : public ::testing::TestWithParam<PictureChange> {};

TEST_P(PictureInvalidation, LeftAreaShowsTheGroundAndTakenAreaThePicture) {
  const Bitmap red = Solid(10, 8, kRed);
  ToolkitBench bench;
  auto image = std::make_unique<TImage>("Image");
  image->SetPicture(&red);
  TImage* shown = bench.Put(&bench.form, std::move(image), Rect{4, 4, 10, 8});
  ASSERT_TRUE(bench.AllOf(Rect{4, 4, 10, 8}, kRed));

  GetParam().change(*shown);

  const Rect after = GetParam().red_after;
  EXPECT_TRUE(bench.AllOf(after, kRed));
  EXPECT_EQ(bench.CountOf(ToolkitBench::kClient, kRed), after.Area());
}

INSTANTIATE_TEST_SUITE_P(
    Changes, PictureInvalidation,
    ::testing::Values(
        PictureChange{"MovedAway", [](TImage& i) { i.SetLeft(40); }, Rect{40, 4, 10, 8}},
        PictureChange{"MovedByTwo", [](TImage& i) { i.SetTop(6); }, Rect{4, 6, 10, 8}},
        PictureChange{"Shrunk", [](TImage& i) { i.SetWidth(3); }, Rect{4, 4, 3, 8}},
        PictureChange{"Hidden", [](TImage& i) { i.SetVisible(false); }, Rect{}},
        PictureChange{"MovedWhileHiddenThenShown",
                      [](TImage& i) {
                        i.SetVisible(false);
                        i.SetBounds(Rect{30, 30, 10, 8});
                        i.SetVisible(true);
                      },
                      Rect{30, 30, 10, 8}}),
    [](const auto& info) { return std::string(info.param.name); });

// A paint area with a one-pixel red line across it on row `row`.
struct LineArea {
  LineArea() {
    auto area = std::make_unique<TPaintBox>("PaintBox");
    area->OnPaint = [this](TCanvas& canvas) {
      canvas.Pen = TPen{1, kRed};
      const Point line[] = {{0, row}, {19, row}};
      canvas.Polyline(line);
    };
    box = bench.Put(&bench.form, std::move(area), kArea);
  }
  static constexpr Rect kArea{10, 10, 20, 10};
  ToolkitBench bench;
  TPaintBox* box = nullptr;
  int row = 2;
};

TEST(PaintBoxInvalidation, KeepsItsPixelsUntilExposed) {
  LineArea a;
  ASSERT_TRUE(a.bench.AllOf(Rect{10, 12, 20, 1}, kRed));

  a.row = 6;
  a.bench.host.Advance(1000);  // time passes; nothing asks the area to paint
  EXPECT_TRUE(a.bench.AllOf(Rect{10, 12, 20, 1}, kRed));
  EXPECT_EQ(a.bench.CountOf(Rect{10, 16, 20, 1}, kRed), 0);

  a.bench.host.Expose();
  EXPECT_EQ(a.bench.CountOf(Rect{10, 12, 20, 1}, kRed), 0);
  EXPECT_TRUE(a.bench.AllOf(Rect{10, 16, 20, 1}, kRed));
}

TEST(PaintBoxInvalidation, RepaintComposesOnlyItsAreaBeforeReturning) {
  LineArea a;
  const Bitmap navy = Solid(8, 8, kNavy);
  auto image = std::make_unique<TImage>("Elsewhere");
  image->SetPicture(&navy);
  TImage* elsewhere = a.bench.Put(&a.bench.form, std::move(image), Rect{40, 30, 8, 8});
  a.bench.host.Frame();
  a.bench.host.TakeComposedRects();

  // A change elsewhere is pending while the area repaints.
  elsewhere->SetLeft(50);
  a.row = 6;
  a.box->Repaint();

  // Read the form's frame directly: the host would compose the pending change first.
  const Bitmap& frame = a.bench.form.Frame();
  EXPECT_EQ(frame.At(15, 16), kRed);
  EXPECT_EQ(frame.At(15, 12), clWhite);
  EXPECT_EQ(frame.At(41, 31), kNavy);  // the picture has not moved on screen yet
  EXPECT_EQ(a.bench.form.TakeComposedRects(), std::vector<Rect>{LineArea::kArea});
  EXPECT_TRUE(a.bench.form.HasInvalid());

  EXPECT_EQ(a.bench.Pixel(41, 31), clWhite);
  EXPECT_EQ(a.bench.Pixel(57, 31), kNavy);
}

TEST(PaintBoxInvalidation, RepaintOfAHiddenAreaDrawsNothing) {
  LineArea a;
  a.box->SetVisible(false);
  a.row = 6;
  a.box->Repaint();
  EXPECT_EQ(a.bench.CountOf(ToolkitBench::kClient, kRed), 0);
}

TEST(PaintBoxInvalidation, RepaintOfAPartInsideAPanelComposesThatPartWhileThePanelShows) {
  ToolkitBench bench;
  TPanel* panel = bench.PutFlatPanel(&bench.form, kNavy, Rect{20, 10, 30, 30});
  auto area = std::make_unique<TPaintBox>("PaintBox");
  area->OnPaint = [](TCanvas& canvas) { canvas.FillRect(Rect{0, 0, 12, 8}, kRed); };
  TPaintBox* box = bench.Put(panel, std::move(area), Rect{5, 4, 12, 8});
  bench.host.Frame();
  bench.host.TakeComposedRects();

  box->RepaintRect(Rect{2, 3, 4, 20});  // reaches below the area: cut to it
  const std::vector<Rect> want{Rect{27, 17, 4, 5}};
  EXPECT_EQ(bench.form.TakeComposedRects(), want);

  panel->SetVisible(false);
  bench.host.Frame();
  bench.host.TakeComposedRects();
  box->RepaintRect(Rect{2, 3, 4, 4});
  EXPECT_TRUE(bench.form.TakeComposedRects().empty());
  EXPECT_EQ(bench.CountOf(ToolkitBench::kClient, kRed), 0);
}

// A label on a navy panel, over a red picture created before it: the text in the
// window-text colour, the rest of its box in the panel's colour, hiding the picture.
struct LabelBench {
  LabelBench() {
    TPanel* p = bench.PutFlatPanel(&bench.form, kNavy, Rect{0, 0, 64, 30});
    auto under = std::make_unique<TImage>("Under");
    under->SetPicture(&red);
    bench.Put(p, std::move(under), kUnder);
    auto made = std::make_unique<TLabel>("Label", std::make_shared<BlockFont>());
    made->SetLeft(6);
    made->SetTop(9);
    made->SetCaption("ab");
    label = p->Add(std::move(made));
  }
  // The pixels of text on the panel.
  int Ink() { return bench.CountOf(Rect{0, 0, 64, 30}, clWindowText); }

  static constexpr Rect kUnder{0, 9, 64, 8};
  const Bitmap red = Solid(64, 8, kRed);
  ToolkitBench bench;
  TLabel* label = nullptr;
};

TEST(LabelInvalidation, KeepsLeftAndTopAsItsCaptionGrowsAndShrinks) {
  constexpr int kGlyphInk = BlockFont::kInkWidth * BlockFont::kAscent;
  constexpr int kLineHeight = BlockFont::kAscent + BlockFont::kDescent;
  LabelBench b;
  ASSERT_EQ(b.label->Bounds(), (Rect{6, 9, 2 * BlockFont::kAdvance, kLineHeight}));
  ASSERT_EQ(b.Ink(), 2 * kGlyphInk);

  b.label->SetCaption("abcde");
  EXPECT_EQ(b.label->Bounds(), (Rect{6, 9, 5 * BlockFont::kAdvance, kLineHeight}));
  EXPECT_EQ(b.Ink(), 5 * kGlyphInk);
  EXPECT_TRUE(
      b.bench.AllOf(Rect{6 + 4 * BlockFont::kAdvance, 9, BlockFont::kInkWidth, 6}, clWindowText));
  // The gaps between glyphs and the descent hide the picture: the label is opaque.
  EXPECT_EQ(b.bench.Pixel(6 + BlockFont::kInkWidth, 10), kNavy);
  EXPECT_EQ(b.bench.Pixel(7, 9 + BlockFont::kAscent), kNavy);
  EXPECT_EQ(b.bench.Pixel(5, 10), kRed);
  EXPECT_EQ(b.bench.Pixel(6 + 5 * BlockFont::kAdvance, 10), kRed);

  b.label->SetCaption("a");
  EXPECT_EQ(b.label->Bounds(), (Rect{6, 9, BlockFont::kAdvance, kLineHeight}));
  EXPECT_EQ(b.Ink(), kGlyphInk);  // the glyphs it no longer has are wiped
  // Where the longer caption stood, the picture beneath shows again.
  EXPECT_TRUE(b.bench.AllOf(Rect{6 + BlockFont::kAdvance, 9, 4 * BlockFont::kAdvance, 8}, kRed));
}

}  // namespace
}  // namespace monostabil::testing
