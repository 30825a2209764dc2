// Mouse clicks: a click is a press and a release on the same control; a panel takes the
// second press of a double-click as no click, a button counts it; hidden controls let the
// press through to what lies beneath.
#include <gtest/gtest.h>

#include "toolkit/button.h"
#include "toolkit/panel.h"
#include "toolkit_bench.h"

namespace monostabil::testing {
namespace {

// A panel at x 4..23 and a button at x 34..53, both at y 10..29, each counting its clicks.
struct ClickBench {
  // Both controls sit straight on the form; a press or release on neither of them lands on the
  // form, whose clicks nothing here counts.
  ClickBench() {
    auto made_panel = std::make_unique<TPanel>("Panel");
    made_panel->OnClick = [this] { ++panel_clicks; };
    panel = bench.Put(&bench.form, std::move(made_panel), Rect{4, 10, 20, 20});
    auto made_button = std::make_unique<TButton>("Button");
    made_button->OnClick = [this] { ++button_clicks; };
    button = bench.Put(&bench.form, std::move(made_button), Rect{34, 10, 20, 20});
  }
  ToolkitBench bench;
  TPanel* panel = nullptr;
  TButton* button = nullptr;
  int panel_clicks = 0;
  int button_clicks = 0;
};

// kOnForm lies between the panel's last column 23 and the button's first column 34, and below
// both, whose last row is 29.
constexpr Point kOnPanel{10, 20};
constexpr Point kOnButton{40, 20};
constexpr Point kOnForm{28, 40};

// One press and one release at the given points, and how many clicks each control should have
// counted afterwards.
struct PressRelease {
  const char* name;
  Point press;
  Point release;
  int panel_clicks;
  int button_clicks;
};

class Click : public ::testing::TestWithParam<PressRelease> {};

TEST_P(Click, NeedsPressAndReleaseOnTheSameControl) {
  const PressRelease& c = GetParam();
  ClickBench b;
  b.bench.host.Press(c.press.x, c.press.y);
  b.bench.host.Release(c.release.x, c.release.y);
  EXPECT_EQ(b.panel_clicks, c.panel_clicks);
  EXPECT_EQ(b.button_clicks, c.button_clicks);
}

// ButtonJustOutside releases at x 54, one column past the button's last column 53. The other
// single-control cases stay inside: {20, 12} lies on the panel and {52, 28} on the button.
INSTANTIATE_TEST_SUITE_P(Places, Click,
                         ::testing::Values(PressRelease{"OnPanel", kOnPanel, {20, 12}, 1, 0},
                                           PressRelease{"OnButton", kOnButton, {52, 28}, 0, 1},
                                           PressRelease{"PanelToButton", kOnPanel, kOnButton, 0, 0},
                                           PressRelease{"ButtonToPanel", kOnButton, kOnPanel, 0, 0},
                                           PressRelease{"PanelToForm", kOnPanel, kOnForm, 0, 0},
                                           PressRelease{
                                               "ButtonJustOutside", kOnButton, {54, 20}, 0, 0},
                                           PressRelease{"FormToButton", kOnForm, kOnButton, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ButtonDrag, PressedLookFollowsThePointerAndReleaseInsideClicks) {
  ClickBench b;
  // The button's top-left pixel tells the drawn states apart: it differs between the pressed and
  // released looks.
  const Rgb released_edge = b.bench.Pixel(34, 10);
  b.bench.host.Press(kOnButton.x, kOnButton.y);
  EXPECT_TRUE(b.button->Pressed());
  const Rgb pressed_edge = b.bench.Pixel(34, 10);
  EXPECT_NE(pressed_edge, released_edge);

  // Leaving the button while the mouse is held draws it released but keeps the press, so coming
  // back at 392 shows it pressed again without a new press.
  b.bench.host.Move(kOnForm.x, kOnForm.y);
  EXPECT_FALSE(b.button->Pressed());
  EXPECT_EQ(b.bench.Pixel(34, 10), released_edge);

  b.bench.host.Move(kOnButton.x + 5, kOnButton.y);
  EXPECT_TRUE(b.button->Pressed());
  EXPECT_EQ(b.bench.Pixel(34, 10), pressed_edge);

  // The release at (45, 20) is on the button, so the click counts although the pointer went off
  // and came back.
  b.bench.host.Release(kOnButton.x + 5, kOnButton.y);
  EXPECT_EQ(b.button_clicks, 1);
  EXPECT_FALSE(b.button->Pressed());
  EXPECT_EQ(b.bench.Pixel(34, 10), released_edge);
}

TEST(ButtonDrag, DraggedOutAndReleasedOutsideDoesNotClick) {
  ClickBench b;
  b.bench.host.Press(kOnButton.x, kOnButton.y);
  b.bench.host.Move(kOnForm.x, kOnForm.y);
  b.bench.host.Release(kOnForm.x, kOnForm.y);
  EXPECT_EQ(b.button_clicks, 0);
  EXPECT_FALSE(b.button->Pressed());
}

struct DoubleClickCase {
  const char* name;
  // A pause of kDoubleClickMs or less makes the second press part of a double-click.
  int64_t pause_ms;  // between the first release and the second press
  int panel_clicks;
  int button_clicks;
};

class DoubleClick : public ::testing::TestWithParam<DoubleClickCase> {};

TEST_P(DoubleClick, SecondPressOnAPanelIsNoClick) {
  const DoubleClickCase& c = GetParam();
  ClickBench b;
  // Each control gets two clicks one pixel apart. Waiting past the double-click time after each
  // pair keeps the button's pair from joining the panel's.
  for (const Point p : {kOnPanel, kOnButton}) {
    b.bench.host.Click(p.x, p.y);
    b.bench.host.Advance(c.pause_ms);
    b.bench.host.Click(p.x + 1, p.y);
    b.bench.host.Advance(kDoubleClickMs + 1);
  }
  EXPECT_EQ(b.panel_clicks, c.panel_clicks);
  EXPECT_EQ(b.button_clicks, c.button_clicks);
}

// Quick: the panel drops its second press, giving 1, while the button counts both, giving 2. Slow:
// the pause is too long for a double-click, so both controls count 2.
INSTANTIATE_TEST_SUITE_P(Pauses, DoubleClick,
                         ::testing::Values(DoubleClickCase{"Quick", 100, 1, 2},
                                           DoubleClickCase{"Slow", kDoubleClickMs + 1, 2, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// Three quick presses on a panel: a double-click, then a fresh click.
TEST(DoubleClick, ThirdQuickPressOnAPanelClicksAgain) {
  ClickBench b;
  // The second press completes the double-click and counts nothing; the third starts anew and
  // counts, so the panel gets 1 + 0 + 1 = 2.
  for (int i = 0; i < 3; ++i) {
    b.bench.host.Click(kOnPanel.x, kOnPanel.y);
    b.bench.host.Advance(100);
  }
  EXPECT_EQ(b.panel_clicks, 2);
}

TEST(HiddenControl, TakesNoInputAndThePressFallsBeneath) {
  ClickBench b;
  int upper_clicks = 0;
  auto made_upper = std::make_unique<TPanel>("Upper");
  made_upper->OnClick = [&upper_clicks] { ++upper_clicks; };
  // Upper covers x 0..29 and y 5..34, so kOnPanel lies inside it. Created after Panel, it is drawn
  // and hit above it.
  TPanel* upper = b.bench.Put(&b.bench.form, std::move(made_upper), Rect{0, 5, 30, 30});

  b.bench.host.Click(kOnPanel.x, kOnPanel.y);
  EXPECT_EQ(upper_clicks, 1);
  EXPECT_EQ(b.panel_clicks, 0);

  upper->SetVisible(false);
  // Without this wait the second click at the same point could pair with the first as a
  // double-click, which a panel would drop.
  b.bench.host.Advance(kDoubleClickMs + 1);
  b.bench.host.Click(kOnPanel.x, kOnPanel.y);
  EXPECT_EQ(upper_clicks, 1);
  EXPECT_EQ(b.panel_clicks, 1);
}

TEST(HiddenControl, HiddenWhileHeldLosesTheClick) {
  ClickBench b;
  b.bench.host.Press(kOnButton.x, kOnButton.y);
  // Hiding the held button ends its press; showing it again does not bring the press back, so the
  // release at the same point gives no click.
  b.button->SetVisible(false);
  EXPECT_FALSE(b.button->Pressed());
  b.button->SetVisible(true);
  b.bench.host.Release(kOnButton.x, kOnButton.y);
  EXPECT_EQ(b.button_clicks, 0);
}

}  // namespace
}  // namespace monostabil::testing
