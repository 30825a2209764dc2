// Which of two overlapping siblings is drawn on top, and which one a press lands on.
#include <gtest/gtest.h>

#include "toolkit/image.h"
#include "toolkit/panel.h"
#include "toolkit_bench.h"

namespace monostabil::testing {
namespace {

enum class Kind { kGraphic, kWindowed };

struct StackCase {
  const char* name;
  Kind first;   // created first, red, at 8, 8
  Kind second;  // created second, green, at 16, 16
  Rgb on_top;   // the colour where both overlap
};

std::unique_ptr<TControl> Make(Kind kind, const char* name, const Bitmap& picture) {
  if (kind == Kind::kGraphic) {
    auto image = std::make_unique<TImage>(name);
    image->SetPicture(&picture);
    return image;
  }
  auto panel = std::make_unique<TPanel>(name);
  panel->SetColor(picture.At(0, 0));
  panel->SetBevelOuter(BevelStyle::kNone);
  return panel;
}

class Stacking : public ::testing::TestWithParam<StackCase> {};

TEST_P(Stacking, OverlapShowsTheUpperSibling) {
  const StackCase& c = GetParam();
  const Bitmap red = Solid(20, 20, kRed);
  const Bitmap green = Solid(20, 20, kGreen);
  ToolkitBench bench;
  TControl* first = bench.Put(&bench.form, Make(c.first, "First", red), Rect{8, 8, 20, 20});
  TControl* second = bench.Put(&bench.form, Make(c.second, "Second", green), Rect{16, 16, 20, 20});

  EXPECT_EQ(bench.Pixel(10, 10), kRed);    // only the first
  EXPECT_EQ(bench.Pixel(33, 33), kGreen);  // only the second
  EXPECT_TRUE(bench.AllOf(Rect{16, 16, 12, 12}, c.on_top));

  // Composing only the overlap again must give the same order.
  bench.form.InvalidateRect(Rect{18, 18, 4, 4});
  EXPECT_TRUE(bench.AllOf(Rect{16, 16, 12, 12}, c.on_top));

  // A press lands on the control drawn on top.
  TControl* upper = c.on_top == kRed ? first : second;
  EXPECT_EQ(bench.form.HitTest(Point{20, 20}).control, upper);
}

INSTANTIATE_TEST_SUITE_P(
    Siblings, Stacking,
    ::testing::Values(StackCase{"LaterPictureAboveEarlier", Kind::kGraphic, Kind::kGraphic, kGreen},
                      StackCase{"LaterPanelAboveEarlier", Kind::kWindowed, Kind::kWindowed, kGreen},
                      StackCase{"PanelAboveLaterPicture", Kind::kWindowed, Kind::kGraphic, kRed},
                      StackCase{"LaterPanelAbovePicture", Kind::kGraphic, Kind::kWindowed, kGreen}),
    [](const auto& info) { return std::string(info.param.name); });

// A child is drawn inside its parent only: a picture reaching past a panel's edge is cut there,
// and the panel's own colour shows around it.
TEST(Stacking, ChildIsClippedToItsParent) {
  const Bitmap red = Solid(30, 30, kRed);
  ToolkitBench bench;
  TPanel* p = bench.PutFlatPanel(&bench.form, kNavy, Rect{10, 10, 20, 20});
  auto image = std::make_unique<TImage>("Image");
  image->SetPicture(&red);
  bench.Put(p, std::move(image), Rect{10, 10, 30, 30});  // at window 20, 20

  EXPECT_TRUE(bench.AllOf(Rect{20, 20, 10, 10}, kRed));
  EXPECT_EQ(bench.Pixel(19, 25), kNavy);
  EXPECT_EQ(bench.CountOf(Rect{30, 0, 34, 48}, kRed), 0);
  EXPECT_EQ(bench.CountOf(Rect{0, 30, 64, 18}, kRed), 0);
}

// Where the window is designed to lie on the screen moves nothing inside it: a nested
// control's place, its pixels and where a press on it lands all count from the client area's
// corner, and the hit gives the point in the control's own coordinates.
TEST(Stacking, ScreenPlaceMovesNothingInsideTheWindow) {
  VirtualClock clock;
  TForm form("Form", Rect{58, 41, 64, 48}, clock);
  HeadlessHost host(form, clock);
  auto outer = std::make_unique<TPanel>("Outer");
  outer->SetBevelOuter(BevelStyle::kNone);
  outer->SetBounds(Rect{10, 10, 40, 30});
  TPanel* outer_raw = form.Add(std::move(outer));
  auto inner = std::make_unique<TPanel>("Inner");
  inner->SetColor(kNavy);
  inner->SetBevelOuter(BevelStyle::kNone);
  inner->SetBounds(Rect{3, 4, 10, 10});
  TPanel* inner_raw = outer_raw->Add(std::move(inner));

  EXPECT_EQ(form.ScreenPlace(), (Point{58, 41}));
  EXPECT_EQ(form.Bounds(), (Rect{0, 0, 64, 48}));
  EXPECT_EQ(inner_raw->WindowRect(), (Rect{13, 14, 10, 10}));
  EXPECT_EQ(host.Pixel(13, 14), kNavy);
  EXPECT_EQ(host.Pixel(12, 14), clBtnFace);
  const Hit hit = form.HitTest(Point{15, 17});
  EXPECT_EQ(hit.control, inner_raw);
  EXPECT_EQ(hit.local, (Point{2, 3}));
  EXPECT_EQ(form.HitTest(Point{5, 5}).control, &form);
  EXPECT_EQ(form.HitTest(Point{5, 5}).local, (Point{5, 5}));
}

// A control that lets the pointer through is passed over by the hit test: the point lands on
// the sibling drawn beneath it, or on the parent where there is none, in that one's own
// coordinates. It is drawn as before.
TEST(Stacking, APointerPassesThroughAControlThatLetsItThrough) {
  const Bitmap red = Solid(10, 10, kRed);
  const Bitmap green = Solid(10, 10, kGreen);
  ToolkitBench bench;
  TPanel* panel = bench.PutFlatPanel(&bench.form, kNavy, Rect{10, 10, 40, 30});
  auto lower = std::make_unique<TImage>("Lower");
  lower->SetPicture(&red);
  TImage* lower_raw = bench.Put(panel, std::move(lower), Rect{0, 0, 10, 10});
  auto upper = std::make_unique<TImage>("Upper");
  upper->SetPicture(&green);
  upper->SetPointer(PointerInput::kPassesThrough);
  bench.Put(panel, std::move(upper), Rect{5, 5, 10, 10});

  EXPECT_EQ(bench.Pixel(16, 16), kGreen);
  const Hit over_lower = bench.form.HitTest(Point{16, 16});
  EXPECT_EQ(over_lower.control, lower_raw);
  EXPECT_EQ(over_lower.local, (Point{6, 6}));
  const Hit over_panel = bench.form.HitTest(Point{22, 22});
  EXPECT_EQ(over_panel.control, panel);
  EXPECT_EQ(over_panel.local, (Point{12, 12}));
}

// A parent lying wholly under a panel is not painted at all: the panel paints every pixel of
// it, so painting the parent first would only cost time. Its pictures above the panel still
// show, and where the panel does not cover the area composed, the parent paints as usual.
class CountingPanel : public TPanel {
 public:
  using TPanel::TPanel;
  int paints = 0;

 protected:
  void Paint(Canvas& canvas) override {
    ++paints;
    TPanel::Paint(canvas);
  }
};

TEST(Stacking, ParentUnderACoveringPanelIsNotPainted) {
  const Bitmap red = Solid(4, 4, kRed);
  for (const bool with_picture : {false, true}) {
    SCOPED_TRACE(with_picture ? "parent with a picture" : "parent with only the panel");
    ToolkitBench bench;
    auto outer = std::make_unique<CountingPanel>("Outer");
    outer->SetBevelOuter(BevelStyle::kNone);
    CountingPanel* parent = bench.Put(&bench.form, std::move(outer), Rect{0, 0, 64, 48});
    if (with_picture) {
      auto image = std::make_unique<TImage>("Image");
      image->SetPicture(&red);
      bench.Put(parent, std::move(image), Rect{20, 20, 4, 4});
    }
    bench.PutFlatPanel(parent, kNavy, Rect{10, 10, 30, 30});
    bench.host.Frame();

    parent->paints = 0;
    bench.form.InvalidateRect(Rect{12, 12, 8, 8});
    bench.host.Frame();
    EXPECT_EQ(parent->paints, 0);
    EXPECT_TRUE(bench.AllOf(Rect{12, 12, 8, 8}, kNavy));

    bench.form.InvalidateRect(Rect{5, 5, 10, 10});  // partly outside the inner panel
    bench.host.Frame();
    EXPECT_EQ(parent->paints, 1);
    EXPECT_TRUE(bench.AllOf(Rect{10, 10, 5, 5}, kNavy));
  }
}

}  // namespace
}  // namespace monostabil::testing
