// What the window does when a host loses its input and how a touch takes it, through the same
// driver every host runs on: the cases the browser test also plays in chromium. A press that
// the host cannot finish (focus gone, a touch the browser took back, the view changed under
// the pointer) ends without a click and leaves nothing behind; a touch takes the window only
// with a fingertip on a control, so a palm resting on the board leaves it to the finger.
#include <gtest/gtest.h>

#include <functional>

#include "run_window.h"

namespace monostabil::testing {
namespace {

// Window points: the middle of START/STOP and of the trigger, the lower arrow of C, the upper
// part of the diagram and the Ug trace.
constexpr Point kStart{56, 36};
constexpr Point kTrigger{53, 260};
constexpr Point kCDown{100, 170};
constexpr Point kDiagram{400, 120};
constexpr Point kTraces{300, 400};

constexpr PointerContact kFinger{PointerKind::kTouch, 12, 12};
constexpr PointerContact kPalm{PointerKind::kTouch, kPalmContactPx, 30};
constexpr PointerContact kMouse{};

// A window whose trigger clicks are counted.
struct CountingWindow {
  CountingWindow() {
    auto click = w.form->Button5->OnClick;
    w.form->Button5->OnClick = [this, click] {
      ++trigger_clicks;
      click();
    };
  }
  bool Press(Point p, const PointerContact& contact) { return w.host->Press(p.x, p.y, contact); }
  void Release(Point p) { w.host->Release(p.x, p.y); }
  void Tap(Point p, const PointerContact& contact) {
    if (Press(p, contact)) {
      Release(p);
    }
  }
  HeadlessForm w;
  int trigger_clicks = 0;
};

void Stopped(CountingWindow&) {}
// Running with the capacitor full: a trigger is taken.
void Charged(CountingWindow& c) {
  StartAndSettle(c.w);
}

struct LostInputCase {
  const char* name;
  void (*before)(CountingWindow&);
  std::function<void(CountingWindow&)> act;
  int trigger_clicks;
  bool running;
  int c_position;  // uF
};

TEST(LostInput, APressTheHostCannotFinishEndsWithoutAClick) {
  const LostInputCase cases[] = {
      {"Space held, then the focus lost", Charged,
       [](CountingWindow& c) {
         c.w.host->PressKey(Key::kSpace);
         c.w.host->LoseFocus();
       },
       0, true, 50},
      {"Space held, the focus lost and back, Space's late key-up, then Space again", Charged,
       [](CountingWindow& c) {
         c.w.host->PressKey(Key::kSpace);
         c.w.host->LoseFocus();
         c.w.host->ReleaseKey(Key::kSpace);
         c.w.host->PressKey(Key::kSpace);
         c.w.host->ReleaseKey(Key::kSpace);
       },
       1, true, 50},
      {"Space held while the view changes: the key still holds the trigger", Charged,
       [](CountingWindow& c) {
         c.w.host->PressKey(Key::kSpace);
         c.w.host->ViewChanged();
         c.w.host->ReleaseKey(Key::kSpace);
       },
       1, true, 50},
      {"a touch on START taken back by the browser, then a tap on START 100 ms later", Stopped,
       [](CountingWindow& c) {
         ASSERT_TRUE(c.Press(kStart, kFinger));
         c.w.host->LoseInput();
         c.w.host->Advance(100);
         c.Tap(kStart, kFinger);
       },
       0, true, 50},
      {"a palm on the traces and a fingertip on the diagram, then a finger taps the trigger",
       Charged,
       [](CountingWindow& c) {
         EXPECT_FALSE(c.Press(kTraces, kPalm));
         EXPECT_FALSE(c.Press(kDiagram, kFinger));
         c.Tap(kTrigger, kFinger);
       },
       1, true, 50},
      {"a palm-sized contact on START", Stopped,
       [](CountingWindow& c) {
         EXPECT_FALSE(c.Press(kStart, kPalm));
         c.w.host->Advance(1000);
       },
       0, false, 50},
      {"a palm-sized contact on the trigger", Charged,
       [](CountingWindow& c) { EXPECT_FALSE(c.Press(kTrigger, kPalm)); }, 0, true, 50},
      {"C's lower arrow held by the mouse while the view changes under it", Stopped,
       [](CountingWindow& c) {
         ASSERT_TRUE(c.Press(kCDown, kMouse));
         c.w.host->ViewChanged();
         c.w.host->Advance(1300);
         c.Release(kCDown);
       },
       0, false, 40},
      {"C's lower arrow held by a finger the browser takes back", Stopped,
       [](CountingWindow& c) {
         ASSERT_TRUE(c.Press(kCDown, kFinger));
         c.w.host->LoseInput();
         c.w.host->Advance(1300);
       },
       0, false, 40},
  };
  for (const LostInputCase& test : cases) {
    SCOPED_TRACE(test.name);
    CountingWindow c;
    test.before(c);
    test.act(c);
    c.w.host->Advance(200);
    EXPECT_EQ(c.trigger_clicks, test.trigger_clicks);
    EXPECT_EQ(c.w.form->Running(), test.running);
    EXPECT_EQ(c.w.form->Model().CircuitState == StateTiming, test.trigger_clicks > 0)
        << "a trigger click starts the timing pulse, and nothing else does";
    EXPECT_EQ(c.w.form->UpDown2->Position(), test.c_position);
    // Nothing is left held: the trigger is drawn raised and no arrow is pressed.
    EXPECT_FALSE(c.w.form->Button5->Pressed());
    EXPECT_FALSE(c.w.form->UpDown2->PressedButton().has_value());
  }
}

// A touch takes the window where a press does something and with a fingertip; a mouse or a
// pen press always takes it, as before.
TEST(LostInput, ATouchTakesTheWindowOnlyWithAFingertipOnAControl) {
  struct PressCase {
    const char* name;
    Point at;
    PointerContact contact;
    bool taken;
  };
  const PressCase cases[] = {
      {"finger on START", kStart, kFinger, true},
      {"finger on the trigger", kTrigger, kFinger, true},
      {"finger on C's lower arrow", kCDown, kFinger, true},
      {"finger of unknown size on START", kStart, {PointerKind::kTouch, 0, 0}, true},
      {"finger on the diagram", kDiagram, kFinger, false},
      {"finger on the traces", kTraces, kFinger, false},
      {"palm on START", kStart, kPalm, false},
      {"contact just under a palm's width on START",
       kStart,
       {PointerKind::kTouch, kPalmContactPx - 1, kPalmContactPx - 1},
       true},
      {"contact a palm high on the trigger",
       kTrigger,
       {PointerKind::kTouch, 10, kPalmContactPx},
       false},
      {"mouse on the traces", kTraces, kMouse, true},
      {"pen on the diagram", kDiagram, {PointerKind::kPen, 1, 1}, true},
      {"mouse reported large on START", kStart, {PointerKind::kMouse, 100, 100}, true},
  };
  for (const PressCase& test : cases) {
    SCOPED_TRACE(test.name);
    CountingWindow c;
    EXPECT_EQ(c.Press(test.at, test.contact), test.taken);
  }
}

}  // namespace
}  // namespace monostabil::testing
