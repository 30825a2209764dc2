// The window's keys on the real window: each key gives exactly what the click it stands for
// gives (a key on a hidden spinner nothing at all), pause holds the frame still, a step is one
// tick, going on keeps the 200 ms rhythm, and the focus rectangle shows only after a key.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "run_window.h"

namespace monostabil::testing {
namespace {

constexpr Rect kButton5{8, 248, 91, 25};

bool SameTrace(const Trace& a, const Trace& b) {
  return std::memcmp(a.data(), b.data(), sizeof(TracePoint) * a.size()) == 0;
}

// The model, the spinners and the labels of two windows agree.
::testing::AssertionResult SameState(const TForm1& a, const TForm1& b) {
  const CircuitModel& m = a.Model();
  const CircuitModel& n = b.Model();
  if (!SameTrace(m.TraceUg, n.TraceUg) || !SameTrace(m.TraceUbe1, n.TraceUbe1) ||
      !SameTrace(m.TraceUce1, n.TraceUce1) || !SameTrace(m.TraceUC, n.TraceUC) ||
      !SameTrace(m.TraceUce2, n.TraceUce2)) {
    return ::testing::AssertionFailure() << "the traces differ";
  }
  if (m.CircuitState != n.CircuitState || m.TickCount != n.TickCount ||
      m.DashPhase != n.DashPhase ||
      m.IndicatorLevels.ChargeBarHeight != n.IndicatorLevels.ChargeBarHeight) {
    return ::testing::AssertionFailure()
           << "state " << m.CircuitState << "/" << n.CircuitState << ", tick " << m.TickCount << "/"
           << n.TickCount << ", phase " << m.DashPhase << "/" << n.DashPhase;
  }
  if (a.UpDown1->Position() != b.UpDown1->Position() ||
      a.UpDown2->Position() != b.UpDown2->Position() ||
      a.Label4->Caption() != b.Label4->Caption() || a.Label6->Caption() != b.Label6->Caption() ||
      a.Label11->Caption() != b.Label11->Caption()) {
    return ::testing::AssertionFailure() << "the spinners or their labels differ";
  }
  if (a.Timer1->Enabled() != b.Timer1->Enabled() || a.Paused() != b.Paused() ||
      a.Caption() != b.Caption()) {
    return ::testing::AssertionFailure() << "the run state differs";
  }
  return ::testing::AssertionSuccess();
}

struct KeyCase {
  const char* name;
  std::function<void(HeadlessForm&)> before;
  Key key;
  std::function<void(HeadlessForm&)> click;
  bool changes_something;
};

void Nothing(HeadlessForm&) {}
void Started(HeadlessForm& w) {
  StartAndSettle(w);
}
// The first tick of a run hides both spinners.
void SpinnersHidden(HeadlessForm& w) {
  w.ClickStartStop();
  w.Ticks(1);
}
// Two ticks into a run: the bar is not full, so a trigger is refused.
void Charging(HeadlessForm& w) {
  w.ClickStartStop();
  w.Ticks(2);
}
void R3AtTop(HeadlessForm& w) {
  ClickArrowTimes(w, *w.form->UpDown1, UpDownButton::btNext, 2);
}
void CAtBottom(HeadlessForm& w) {
  ClickArrowTimes(w, *w.form->UpDown2, UpDownButton::btPrev, 4);
}
auto Arrow(TUpDown* TForm1::*spinner, UpDownButton arrow) {
  return [spinner, arrow](HeadlessForm& w) { ClickArrow(w, *(w.form.get()->*spinner), arrow); };
}

// One window is driven by the mouse, its twin by the key, and a third is left alone; the
// twins not driven by the key have had Tab pressed, so all three show the focus rectangle.
// The first two must agree, in frame and state, after the action and again after ten more
// ticks (which show what a trigger started); the third tells whether the action did anything.
TEST(WindowKeys, EachKeyGivesWhatItsClickGives) {
  const auto up = UpDownButton::btNext;
  const auto down = UpDownButton::btPrev;
  const KeyCase cases[] = {
      {"S starts", Nothing, Key::kLetterS, [](HeadlessForm& w) { w.ClickStartStop(); }, true},
      {"S stops", Started, Key::kLetterS, [](HeadlessForm& w) { w.ClickStartStop(); }, true},
      {"I triggers", Started, Key::kLetterI, [](HeadlessForm& w) { w.ClickTrigger(); }, true},
      {"I while charging", Charging, Key::kLetterI, [](HeadlessForm& w) { w.ClickTrigger(); },
       false},
      {"Up", Nothing, Key::kUp, Arrow(&TForm1::UpDown1, up), true},
      {"Down", Nothing, Key::kDown, Arrow(&TForm1::UpDown1, down), true},
      {"Right", Nothing, Key::kRight, Arrow(&TForm1::UpDown2, up), true},
      {"Left", Nothing, Key::kLeft, Arrow(&TForm1::UpDown2, down), true},
      {"Page Up", Nothing, Key::kPageUp, Arrow(&TForm1::UpDown2, up), true},
      {"Page Down", Nothing, Key::kPageDown, Arrow(&TForm1::UpDown2, down), true},
      {"Up at 500 kOhm", R3AtTop, Key::kUp, Arrow(&TForm1::UpDown1, up), false},
      {"Left at 10 uF", CAtBottom, Key::kLeft, Arrow(&TForm1::UpDown2, down), false},
      {"Up on the hidden R3 spinner", SpinnersHidden, Key::kUp, Arrow(&TForm1::UpDown1, up), false},
      {"Page Down on the hidden C spinner", SpinnersHidden, Key::kPageDown,
       Arrow(&TForm1::UpDown2, down), false},
      {"Right while settled", Started, Key::kRight, Arrow(&TForm1::UpDown2, up), true},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessForm by_mouse;
    HeadlessForm by_key;
    HeadlessForm untouched;
    for (HeadlessForm* w : {&by_mouse, &untouched}) {
      Type(*w, Key::kTab);
    }
    for (HeadlessForm* w : {&by_mouse, &by_key, &untouched}) {
      c.before(*w);
    }

    c.click(by_mouse);
    Type(by_key, c.key);
    for (int ticks : {0, 10}) {
      by_mouse.Ticks(ticks);
      by_key.Ticks(ticks);
      untouched.Ticks(ticks);
      SCOPED_TRACE("after " + std::to_string(ticks) + " more ticks");
      EXPECT_EQ(by_key.host->Frame(), by_mouse.host->Frame());
      EXPECT_TRUE(SameState(*by_key.form, *by_mouse.form));
      if (ticks == 10) {
        const bool same_as_untouched = by_key.host->Frame() == untouched.host->Frame() &&
                                       SameState(*by_key.form, *untouched.form);
        EXPECT_EQ(!same_as_untouched, c.changes_something);
      }
    }
  }
}

// A hidden spinner shows the still picture of its arrows; a key on it changes neither the
// position nor a label, and the next tick reads the position it had.
TEST(WindowKeys, SpinnerKeysDoNothingWhileTheSpinnersAreHidden) {
  HeadlessForm w;
  SpinnersHidden(w);
  ASSERT_FALSE(w.form->UpDown1->Showing());
  for (Key key : {Key::kUp, Key::kDown, Key::kLeft, Key::kRight, Key::kPageUp, Key::kPageDown}) {
    Type(w, key);
  }
  EXPECT_EQ(w.form->UpDown1->Position(), 300);
  EXPECT_EQ(w.form->UpDown2->Position(), 50);
  EXPECT_EQ(w.form->Label4->Caption(), "300");
  EXPECT_EQ(w.form->Label6->Caption(), "50");
  EXPECT_EQ(w.form->Label11->Caption(), "10,4 s");
}

// Seven ticks, then the trigger: the run is in its timing pulse when it is paused.
void IntoThePulse(HeadlessForm& w) {
  w.ClickStartStop();
  w.Ticks(8);
  w.ClickTrigger();
  w.Ticks(3);
}

TEST(WindowPause, PauseHoldsTheFrameStillWithoutResettingAnything) {
  HeadlessForm w;
  IntoThePulse(w);
  const int32_t tick = w.form->Model().TickCount;
  Type(w, Key::kLetterP);
  const Bitmap paused = w.host->Frame();
  const std::string r3_label = w.form->Label4->Caption();

  EXPECT_TRUE(w.form->Paused());
  EXPECT_TRUE(w.form->Running());
  EXPECT_FALSE(w.form->Timer1->Enabled());
  EXPECT_EQ(w.form->Caption(), "Monostabiln\u00ed obvod (pozastaveno)");
  EXPECT_FALSE(w.form->NextTimerDue().has_value()) << "a paused window waits for input only";
  EXPECT_EQ(w.form->Panel2->Caption(), "STOP");

  w.host->Advance(2000);
  EXPECT_EQ(w.host->Frame(), paused);
  EXPECT_EQ(w.form->Model().TickCount, tick);
  EXPECT_EQ(w.form->Label4->Caption(), r3_label);

  // The same key goes on.
  Type(w, Key::kPause);
  EXPECT_FALSE(w.form->Paused());
  EXPECT_TRUE(w.form->Timer1->Enabled());
  EXPECT_EQ(w.form->Caption(), "Monostabiln\u00ed obvod");
}

// Paused for a while, the run goes on one whole interval after the key, and then every 200 ms.
TEST(WindowPause, GoingOnKeepsTheRhythmOfTicks) {
  HeadlessForm w;
  IntoThePulse(w);
  w.host->Advance(130);  // in the middle of an interval
  Type(w, Key::kLetterP);
  w.host->Advance(1777);
  const int32_t tick = w.form->Model().TickCount;
  Type(w, Key::kLetterP);
  const int64_t resumed = w.host->Now();
  EXPECT_EQ(w.form->NextTimerDue(), resumed + 200);
  w.host->Advance(199);
  EXPECT_EQ(w.form->Model().TickCount, tick);
  w.host->Advance(1);
  EXPECT_EQ(w.form->Model().TickCount, tick + 1);
  w.host->Advance(199);
  EXPECT_EQ(w.form->Model().TickCount, tick + 1);
  w.host->Advance(1);
  EXPECT_EQ(w.form->Model().TickCount, tick + 2);
  w.host->Advance(1000);
  EXPECT_EQ(w.form->Model().TickCount, tick + 7);
}

// Steps through the end of a pulse, where the circuit switches back: after each step the frame
// is that of a run that was never paused, at the same tick.
TEST(WindowPause, EachStepIsExactlyOneTick) {
  HeadlessForm stepped;
  HeadlessForm unpaused;
  Type(unpaused, Key::kTab);  // the focus rectangle, as the keys show it in the other window
  IntoThePulse(stepped);
  IntoThePulse(unpaused);
  stepped.Ticks(60);
  unpaused.Ticks(60);
  Type(stepped, Key::kLetterP);
  stepped.host->Advance(1000);
  for (int step = 1; step <= 12; ++step) {
    Type(stepped, Key::kLetterK);
    unpaused.Ticks(1);
    SCOPED_TRACE("step " + std::to_string(step));
    ASSERT_EQ(stepped.form->Model().TickCount, unpaused.form->Model().TickCount);
    EXPECT_EQ(stepped.host->Frame(), unpaused.host->Frame());
    EXPECT_TRUE(stepped.form->Paused());
  }
  EXPECT_EQ(stepped.form->Model().CircuitState, StateRecovery) << "the steps missed the switch";
  // Stepping leaves the timer off: no tick comes on its own.
  const int32_t tick = stepped.form->Model().TickCount;
  stepped.host->Advance(1000);
  EXPECT_EQ(stepped.form->Model().TickCount, tick);
}

// The step and pause keys do nothing where there is nothing to hold or step: while stopped,
// and the step key while the run ticks on its own.
TEST(WindowPause, StepAndPauseDoNothingWhileStoppedAndStepNothingWhileRunning) {
  HeadlessForm w;
  Type(w, Key::kTab);
  const Bitmap first = w.host->Frame();
  Type(w, Key::kLetterP);
  Type(w, Key::kLetterK);
  w.host->Advance(1000);
  EXPECT_EQ(w.host->Frame(), first);
  EXPECT_FALSE(w.form->Running());
  EXPECT_EQ(w.form->Caption(), "Monostabiln\u00ed obvod");

  w.ClickStartStop();
  w.Ticks(3);
  Type(w, Key::kLetterK);
  EXPECT_EQ(w.form->Model().TickCount, 3);
}

// START/STOP while paused is START/STOP while running: STOP resets and ends the pause, the
// next START runs on its own.
TEST(WindowPause, StopWhilePausedStopsAsWhileRunning) {
  HeadlessForm paused;
  HeadlessForm running;
  Type(running, Key::kTab);
  IntoThePulse(paused);
  IntoThePulse(running);
  Type(paused, Key::kLetterP);
  paused.ClickStartStop();
  running.ClickStartStop();
  EXPECT_EQ(paused.host->Frame(), running.host->Frame());
  EXPECT_TRUE(SameState(*paused.form, *running.form));
  EXPECT_FALSE(paused.form->Running());
  EXPECT_EQ(paused.form->Caption(), "Monostabiln\u00ed obvod");

  Type(paused, Key::kLetterS);
  EXPECT_TRUE(paused.form->Timer1->Enabled());
  EXPECT_FALSE(paused.form->Paused());
  paused.Ticks(2);
  EXPECT_EQ(paused.form->Model().TickCount, 2);
}

// A mouse user never sees the focus rectangle; the first key shows it inside the trigger
// button's face, and from then on it stays.
TEST(WindowFocus, TheFocusRectangleShowsOnlyAfterAKey) {
  HeadlessForm w;
  const Bitmap first = w.host->Frame();
  w.ClickTrigger();
  w.ClickStartStop();
  w.Ticks(8);
  w.ClickTrigger();
  w.ClickStartStop();
  const Bitmap clicked = w.host->Frame();
  EXPECT_EQ(CountPixels(clicked, Rect{11, 251, 85, 19}, clWindowText),
            CountPixels(first, Rect{11, 251, 85, 19}, clWindowText))
      << "clicks alone showed something new on the trigger button";
  EXPECT_FALSE(w.form->Button5->ShowsFocusCue());

  Type(w, Key::kTab);
  const Bitmap focused = w.host->Frame();
  // The dotted edge three pixels inside the face: every other pixel black, from the corner.
  const Rect cue{kButton5.left + 3, kButton5.top + 3, kButton5.width - 6, kButton5.height - 6};
  for (int x = cue.left; x < cue.Right(); ++x) {
    const Rgb expected = (x - cue.left) % 2 == 0 ? clWindowText : clBtnFace;
    EXPECT_TRUE(PixelIs(focused, x, cue.top, expected));
  }
  for (int y = cue.top + 1; y < cue.Bottom() - 1; y += 2) {
    EXPECT_TRUE(PixelIs(focused, cue.left, y + 1, clWindowText));
    EXPECT_TRUE(PixelIs(focused, cue.left, y, clBtnFace));
  }
  // Nothing outside the button changed.
  for (int y = 0; y < focused.Height(); ++y) {
    for (int x = 0; x < focused.Width(); ++x) {
      if (!kButton5.Contains(x, y) && focused.At(x, y) != clicked.At(x, y)) {
        ADD_FAILURE() << "pixel (" << x << ", " << y << ") changed outside the button";
        return;
      }
    }
  }
  w.ClickTrigger();
  EXPECT_TRUE(w.form->Button5->ShowsFocusCue());
}

// Keys the window does not read show no focus rectangle.
TEST(WindowFocus, OtherKeysShowNoFocusRectangle) {
  HeadlessForm w;
  const Bitmap first = w.host->Frame();
  Type(w, Key::kOther);
  EXPECT_EQ(w.host->Frame(), first);
}

// F1 and ? show the list of keys over the diagram and hide it again; hidden, it leaves the
// window exactly as it was and takes no click.
TEST(WindowHelp, F1AndQuestionMarkShowAndHideTheListOfKeys) {
  for (const bool by_f1 : {true, false}) {
    HeadlessForm w;
    Type(w, Key::kTab);
    const Bitmap before = w.host->Frame();
    const auto toggle = [&] {
      if (by_f1) {
        Type(w, Key::kF1);
      } else {
        w.host->TypeCharacter(U'?');
      }
    };
    toggle();
    ASSERT_TRUE(w.form->HelpShowing());
    const Rect list = w.form->HelpPanel->WindowRect();
    const Rect diagram{120, 8, 489, 257};
    EXPECT_TRUE(diagram.Contains(list)) << "the list lies over the diagram";
    EXPECT_EQ(CountPixels(w.host->Frame(), list, Rgb{255, 255, 225}) > list.Area() / 2, true);
    toggle();
    EXPECT_FALSE(w.form->HelpShowing());
    EXPECT_EQ(w.host->Frame(), before);
  }
}

TEST(WindowHelp, EscapeOrAClickPutsTheListAwayAndTheRunGoesOnBeneathIt) {
  HeadlessForm w;
  HeadlessForm twin;
  Type(twin, Key::kTab);
  Type(w, Key::kF1);
  w.ClickStartStop();
  twin.ClickStartStop();
  w.Ticks(10);
  twin.Ticks(10);
  Type(w, Key::kEscape);
  EXPECT_FALSE(w.form->HelpShowing());
  EXPECT_EQ(w.host->Frame(), twin.host->Frame());

  w.host->TypeCharacter(U'?');
  w.ClickControl("HelpPanel");
  EXPECT_FALSE(w.form->HelpShowing());
  EXPECT_TRUE(w.form->Timer1->Enabled()) << "the click on the list reached nothing beneath it";
}

// A click anywhere on the list puts it away, on its words as in the gaps between them, and
// does nothing else: the window is then exactly the twin whose list was put away by its key.
TEST(WindowHelp, AClickOnTheWordsOfTheListPutsItAwayToo) {
  const Point places[] = {
      {400, 56},  // "START / STOP"
      {250, 33},  // the title
  };
  for (const Point& at : places) {
    SCOPED_TRACE("click at " + std::to_string(at.x) + ", " + std::to_string(at.y));
    HeadlessForm w;
    HeadlessForm twin;
    for (HeadlessForm* window : {&w, &twin}) {
      window->ClickStartStop();
      window->Ticks(3);
      Type(*window, Key::kF1);
    }
    ASSERT_TRUE(w.form->HelpPanel->WindowRect().Contains(at.x, at.y));
    w.host->Click(at.x, at.y);
    Type(twin, Key::kF1);
    EXPECT_FALSE(w.form->HelpShowing());
    EXPECT_EQ(w.host->Frame(), twin.host->Frame());
    EXPECT_TRUE(w.form->Timer1->Enabled());
  }
}

}  // namespace
}  // namespace monostabil::testing
