// The keyboard presses the focused button: Space holds it down like the mouse and clicks on
// release, Enter clicks at once. The window sees every key first and may keep it from the
// button; any key it could read shows the focus rectangle from then on.
#include <gtest/gtest.h>

#include <vector>

#include "toolkit/button.h"
#include "toolkit_bench.h"

namespace monostabil::testing {
namespace {

struct KeyBench {
  KeyBench() {
    auto made = std::make_unique<TButton>("Button");
    made->OnClick = [this] { ++clicks; };
    button = bench.Put(&bench.form, std::move(made), Rect{10, 10, 30, 20});
    bench.form.SetFocusControl(button);
  }
  ToolkitBench bench;
  TButton* button = nullptr;
  int clicks = 0;
};

TEST(ButtonKeys, SpacePressesOnKeyDownAndClicksOnKeyUp) {
  KeyBench b;
  const Rgb released_edge = b.bench.Pixel(10, 10);
  b.bench.host.PressKey(Key::kSpace);
  EXPECT_TRUE(b.button->Pressed());
  EXPECT_NE(b.bench.Pixel(10, 10), released_edge);
  EXPECT_EQ(b.clicks, 0);

  b.bench.host.ReleaseKey(Key::kSpace);
  EXPECT_EQ(b.clicks, 1);
  EXPECT_FALSE(b.button->Pressed());
  EXPECT_EQ(b.bench.Pixel(10, 10), released_edge);
}

TEST(ButtonKeys, EnterClicksAtOnce) {
  KeyBench b;
  b.bench.host.PressKey(Key::kEnter);
  EXPECT_EQ(b.clicks, 1);
  EXPECT_FALSE(b.button->Pressed());
  b.bench.host.ReleaseKey(Key::kEnter);
  EXPECT_EQ(b.clicks, 1);
}

TEST(ButtonKeys, OtherKeysAndAnUnfocusedButtonDoNothing) {
  KeyBench b;
  b.bench.host.PressKey(Key::kOther);
  b.bench.host.ReleaseKey(Key::kOther);
  b.bench.host.PressKey(Key::kEscape);
  b.bench.host.ReleaseKey(Key::kEscape);
  EXPECT_EQ(b.clicks, 0);

  b.bench.form.SetFocusControl(nullptr);
  b.bench.host.PressKey(Key::kEnter);
  b.bench.host.PressKey(Key::kSpace);
  b.bench.host.ReleaseKey(Key::kSpace);
  EXPECT_EQ(b.clicks, 0);
}

// A key-up whose key-down went elsewhere (the focus came to the button in between) is no click.
TEST(ButtonKeys, SpaceReleasedWithoutItsPressDoesNotClick) {
  KeyBench b;
  b.bench.host.ReleaseKey(Key::kSpace);
  EXPECT_EQ(b.clicks, 0);
}

// Space held while the window loses the keyboard: the press ends without a click, also when
// the key-up comes afterwards, and the next press of Space clicks as usual.
TEST(ButtonKeys, FocusLostWhileSpaceHoldsTheButtonGivesNoClick) {
  KeyBench b;
  const Rgb released_edge = b.bench.Pixel(10, 10);
  b.bench.host.PressKey(Key::kSpace);
  ASSERT_TRUE(b.button->Pressed());
  b.bench.host.LoseFocus();
  EXPECT_FALSE(b.button->Pressed());
  EXPECT_EQ(b.bench.Pixel(10, 10), released_edge);
  b.bench.host.ReleaseKey(Key::kSpace);
  EXPECT_EQ(b.clicks, 0);

  b.bench.host.PressKey(Key::kSpace);
  b.bench.host.ReleaseKey(Key::kSpace);
  EXPECT_EQ(b.clicks, 1);
}

TEST(FormKeys, TheWindowSeesEveryKeyFirstAndMayKeepIt) {
  KeyBench b;
  std::vector<Key> seen;
  b.bench.form.OnKeyDown = [&seen](Key key) {
    seen.push_back(key);
    return key == Key::kEnter;
  };
  b.bench.host.PressKey(Key::kEnter);
  EXPECT_EQ(b.clicks, 0) << "the window kept Enter, yet the button had it";
  b.bench.host.PressKey(Key::kSpace);
  b.bench.host.ReleaseKey(Key::kSpace);
  EXPECT_EQ(b.clicks, 1);
  EXPECT_EQ(seen, (std::vector<Key>{Key::kEnter, Key::kSpace}));
}

TEST(FormKeys, AnyKeyButOtherShowsTheFocusRectangleForGood) {
  KeyBench b;
  const Rgb inner_corner = b.bench.Pixel(13, 13);  // three pixels inside the button's corner
  b.bench.host.PressKey(Key::kOther);
  EXPECT_FALSE(b.button->ShowsFocusCue());
  EXPECT_EQ(b.bench.Pixel(13, 13), inner_corner);

  b.bench.host.PressKey(Key::kF1);
  EXPECT_TRUE(b.button->ShowsFocusCue());
  EXPECT_EQ(b.bench.Pixel(13, 13), clWindowText);
  EXPECT_EQ(b.bench.Pixel(14, 13), inner_corner);
  EXPECT_EQ(b.bench.Pixel(15, 13), clWindowText);
  // The rectangle's far corner: 30 x 20 button, 24 x 14 rectangle from (13, 13).
  EXPECT_EQ(b.bench.Pixel(36, 26), clWindowText);
  EXPECT_EQ(b.clicks, 0);
}

}  // namespace
}  // namespace monostabil::testing
