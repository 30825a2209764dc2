// The spinner: a press steps at once, the ends clamp without a click event, a held arrow
// repeats on the virtual clock, and hiding it while held ends the press.
#include "toolkit/up_down.h"

#include <gtest/gtest.h>

#include <vector>

#include "toolkit/bevel.h"
#include "toolkit/updown_look.h"
#include "toolkit_bench.h"

namespace monostabil::testing {
namespace {

// A spinner at window (10, 10), 17 x 25: its upper arrow on rows 10..21, its lower on 23..34.
struct SpinnerBench {
  SpinnerBench(int16_t min, int16_t max, int16_t increment, int16_t position) {
    auto made = std::make_unique<TUpDown>("UpDown");
    made->SetMin(min);
    made->SetMax(max);
    made->SetIncrement(increment);
    made->SetPosition(position);
    made->OnClick = [this](UpDownButton) { events.push_back(spinner->Position()); };
    spinner = bench.Put(&bench.form, std::move(made), Rect{10, 10, 17, 25});
  }
  void PressUp() { bench.host.Press(18, 15); }
  void PressDown() { bench.host.Press(18, 28); }
  void Release() { bench.host.Release(18, 20); }

  ToolkitBench bench;
  TUpDown* spinner = nullptr;
  std::vector<int> events;  // the position seen by each click event
};

constexpr Point kUpperArrowCorner{10, 10};
constexpr Point kLowerArrowCorner{10, 23};

struct StepCase {
  const char* name;
  int16_t start;
  UpDownButton arrow;
  int16_t after;
  std::vector<int> events;
};

class SpinnerStep : public ::testing::TestWithParam<StepCase> {};

TEST_P(SpinnerStep, PressStepsOnceAndClampsSilentlyAtTheEnds) {
  const StepCase& c = GetParam();
  SpinnerBench b(100, 500, 100, c.start);
  if (c.arrow == UpDownButton::btNext) {
    b.PressUp();
  } else {
    b.PressDown();
  }
  b.Release();
  EXPECT_EQ(b.spinner->Position(), c.after);
  EXPECT_EQ(b.events, c.events);
}

INSTANTIATE_TEST_SUITE_P(
    Presses, SpinnerStep,
    ::testing::Values(StepCase{"Up", 300, UpDownButton::btNext, 400, {400}},
                      StepCase{"Down", 300, UpDownButton::btPrev, 200, {200}},
                      StepCase{"UpToMax", 400, UpDownButton::btNext, 500, {500}},
                      StepCase{"UpAtMax", 500, UpDownButton::btNext, 500, {}},
                      StepCase{"DownAtMin", 100, UpDownButton::btPrev, 100, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SpinnerStep, StepPastTheEndStopsAtTheLimit) {
  SpinnerBench b(10, 100, 30, 90);
  b.PressUp();
  b.Release();
  EXPECT_EQ(b.spinner->Position(), 100);
  EXPECT_EQ(b.events, std::vector<int>{100});
}

TEST(SpinnerRepeat, FirstRepeatAfterTheDelayThenEveryInterval) {
  SpinnerBench b(0, 1000, 1, 0);
  b.PressUp();
  EXPECT_EQ(b.spinner->Position(), 1);
  b.bench.host.Advance(TUpDown::kRepeatDelayMs - 1);
  EXPECT_EQ(b.spinner->Position(), 1);
  b.bench.host.Advance(1);
  EXPECT_EQ(b.spinner->Position(), 2);
  b.bench.host.Advance(TUpDown::kRepeatIntervalMs - 1);
  EXPECT_EQ(b.spinner->Position(), 2);
  b.bench.host.Advance(1);
  EXPECT_EQ(b.spinner->Position(), 3);
  b.bench.host.Advance(5 * TUpDown::kRepeatIntervalMs);
  EXPECT_EQ(b.spinner->Position(), 8);

  b.Release();
  b.bench.host.Advance(2000);
  EXPECT_EQ(b.spinner->Position(), 8);
  EXPECT_EQ(b.events, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));

  // A fresh press waits the whole delay again before repeating.
  b.PressDown();
  b.bench.host.Advance(TUpDown::kRepeatDelayMs - 1);
  EXPECT_EQ(b.spinner->Position(), 7);
  b.Release();
}

TEST(SpinnerRepeat, HeldAtALimitRaisesNoEvent) {
  SpinnerBench b(100, 500, 100, 300);
  b.PressUp();
  b.bench.host.Advance(TUpDown::kRepeatDelayMs + 10 * TUpDown::kRepeatIntervalMs);
  EXPECT_EQ(b.spinner->Position(), 500);
  EXPECT_EQ(b.events, (std::vector<int>{400, 500}));
  b.Release();
}

TEST(SpinnerLook, HeldArrowLooksPressedUntilReleased) {
  SpinnerBench b(0, 1000, 1, 500);
  const Rgb upper_released = b.bench.Pixel(kUpperArrowCorner.x, kUpperArrowCorner.y);
  const Rgb lower_released = b.bench.Pixel(kLowerArrowCorner.x, kLowerArrowCorner.y);
  ASSERT_EQ(upper_released, clBtnLight);
  ASSERT_EQ(lower_released, clBtnLight);

  b.PressDown();
  EXPECT_EQ(b.spinner->PressedButton(), UpDownButton::btPrev);
  EXPECT_EQ(b.bench.Pixel(kLowerArrowCorner.x, kLowerArrowCorner.y), clBtnDarkShadow);
  EXPECT_EQ(b.bench.Pixel(kUpperArrowCorner.x, kUpperArrowCorner.y), upper_released);
  b.bench.host.Advance(TUpDown::kRepeatDelayMs + TUpDown::kRepeatIntervalMs);
  EXPECT_EQ(b.bench.Pixel(kLowerArrowCorner.x, kLowerArrowCorner.y), clBtnDarkShadow);

  b.Release();
  EXPECT_FALSE(b.spinner->PressedButton().has_value());
  EXPECT_EQ(b.bench.Pixel(kLowerArrowCorner.x, kLowerArrowCorner.y), lower_released);
}

TEST(SpinnerRepeat, HidingTheHeldSpinnerStopsIt) {
  SpinnerBench b(0, 1000, 1, 0);
  b.PressUp();
  b.bench.host.Advance(TUpDown::kRepeatDelayMs);
  ASSERT_EQ(b.spinner->Position(), 2);

  b.spinner->SetVisible(false);
  b.bench.host.Advance(2000);
  EXPECT_EQ(b.spinner->Position(), 2);
  EXPECT_FALSE(b.spinner->PressedButton().has_value());
  EXPECT_EQ(b.bench.Pixel(12, 15), clWhite);  // the form shows where the spinner was

  // Shown again it is released, and the late release of the mouse button changes nothing.
  b.spinner->SetVisible(true);
  EXPECT_EQ(b.bench.Pixel(kUpperArrowCorner.x, kUpperArrowCorner.y), clBtnLight);
  b.Release();
  b.bench.host.Advance(2000);
  EXPECT_EQ(b.spinner->Position(), 2);
  EXPECT_EQ(b.events, (std::vector<int>{1, 2}));
}

// The window minimised or left while an arrow is held: the release never reaches it. The
// press ends there: no more steps, no timer left running, the arrow drawn released, and the
// next press is a fresh one.
TEST(SpinnerRepeat, LosingTheWindowWhileHeldEndsThePress) {
  SpinnerBench b(100, 500, 100, 300);
  b.PressUp();
  b.bench.host.Advance(150);
  ASSERT_EQ(b.spinner->Position(), 400);
  b.bench.host.LoseFocus();
  EXPECT_FALSE(b.spinner->PressedButton().has_value());
  EXPECT_EQ(b.bench.Pixel(kUpperArrowCorner.x, kUpperArrowCorner.y), clBtnLight);
  EXPECT_FALSE(b.bench.form.NextTimerDue().has_value()) << "a stopped window would still wake";
  b.bench.host.Advance(5000);
  EXPECT_EQ(b.spinner->Position(), 400);

  b.PressDown();
  b.Release();
  EXPECT_EQ(b.spinner->Position(), 300);
  EXPECT_EQ(b.events, (std::vector<int>{400, 300}));
}

TEST(SpinnerInput, HiddenSpinnerTakesNoPress) {
  SpinnerBench b(0, 1000, 1, 5);
  b.spinner->SetVisible(false);
  b.PressUp();
  b.Release();
  EXPECT_EQ(b.spinner->Position(), 5);
  EXPECT_TRUE(b.events.empty());
}

}  // namespace
}  // namespace monostabil::testing

namespace monostabil::testing {
namespace {

// A key that stands for an arrow steps as a click on it does: once, silently at a limit, and
// not at all while the spinner is hidden, also when only its parent is.
TEST(SpinnerClickArrow, StepsAsAClickOnTheArrowDoes) {
  SpinnerBench b(100, 500, 100, 400);
  const Rgb upper_released = b.bench.Pixel(kUpperArrowCorner.x, kUpperArrowCorner.y);
  b.spinner->ClickArrow(UpDownButton::btNext);
  EXPECT_EQ(b.spinner->Position(), 500);
  EXPECT_FALSE(b.spinner->PressedButton().has_value());
  EXPECT_EQ(b.bench.Pixel(kUpperArrowCorner.x, kUpperArrowCorner.y), upper_released);
  b.spinner->ClickArrow(UpDownButton::btNext);
  b.spinner->ClickArrow(UpDownButton::btPrev);
  EXPECT_EQ(b.events, (std::vector<int>{500, 400}));

  b.spinner->SetVisible(false);
  b.spinner->ClickArrow(UpDownButton::btPrev);
  EXPECT_EQ(b.spinner->Position(), 400);

  // Inside a hidden panel the spinner is visible itself but not showing.
  SpinnerBench nested(0, 10, 1, 5);
  TPanel* panel = nested.bench.PutFlatPanel(&nested.bench.form, clWhite, Rect{0, 0, 40, 40});
  auto inner = std::make_unique<TUpDown>("Inner");
  inner->SetMax(10);
  inner->SetPosition(5);
  TUpDown* spinner = nested.bench.Put(panel, std::move(inner), Rect{2, 2, 17, 25});
  panel->SetVisible(false);
  spinner->ClickArrow(UpDownButton::btNext);
  EXPECT_EQ(spinner->Position(), 5);
}

}  // namespace
}  // namespace monostabil::testing
