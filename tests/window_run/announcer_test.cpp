// What the window says in words, tick by tick on the real window: each text comes with the
// tick (or the press) at which the window shows what it says, and nothing is said while
// nothing a listener needs changes.
#include "window/announcer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_window.h"

namespace monostabil::testing {
namespace {

// One window and an announcer that listens to it after every event, as the page does.
struct Listened {
  HeadlessForm w;
  Announcer announcer{ReadWindowState(*w.form)};
  std::vector<std::string> said;

  std::vector<std::string> Take() {
    auto texts = announcer.Take(ReadWindowState(*w.form));
    said.insert(said.end(), texts.begin(), texts.end());
    return texts;
  }
  std::vector<std::string> Tick() {
    w.Ticks(1);
    return Take();
  }
};

bool Starts(const std::string& text, const std::string& head) {
  return text.rfind(head, 0) == 0;
}

// The road of one pulse at 300 kOhm and 50 uF: START, power-up, the trigger, the pulse and
// its end. Every text must come in the very tick the window shows its subject: C charged
// with the full bar, the flip with T2's tint (and T1's gone), the flip back with T1's tint.
TEST(Announcer, ThePulseRoadIsToldAtTheTicksThatShowIt) {
  Listened l;
  const IndicatorControls& ind = l.w.form->indicators;
  l.w.ClickStartStop();
  EXPECT_EQ(l.Take(), std::vector<std::string>{"START: simulace b\u011b\u017e\u00ed, obvod se "
                                               "zap\u00edn\u00e1 a C se nab\u00edj\u00ed."});

  int charged_tick = 0;
  for (int tick = 1; tick <= 8; ++tick) {
    const auto texts = l.Tick();
    const bool bar_full = ind.Image59->Height() == 25;
    if (!texts.empty()) {
      EXPECT_EQ(charged_tick, 0) << "said twice";
      ASSERT_EQ(texts.size(), 1u);
      EXPECT_TRUE(Starts(texts[0], "C je nabit\u00fd")) << texts[0];
      EXPECT_TRUE(bar_full) << "said at tick " << tick << " before the bar is full";
      charged_tick = tick;
    }
  }
  EXPECT_EQ(charged_tick, 5) << "power-up fills the bar in its fifth tick";

  l.w.ClickTrigger();
  EXPECT_EQ(l.Take(), std::vector<std::string>{"Impuls p\u0159ijat."});
  EXPECT_FALSE(ind.right.tint->Visible()) << "the press alone shows nothing yet";

  int flip_tick = 0;
  int back_tick = 0;
  int recharged_tick = 0;
  for (int tick = 1; tick <= 80; ++tick) {
    const bool t2_was_tinted = ind.right.tint->Visible();
    const bool t1_was_tinted = ind.left.tint->Visible();
    const auto texts = l.Tick();
    for (const std::string& text : texts) {
      if (Starts(text, "Obvod se p\u0159eklopil do kvazistabiln\u00edho stavu")) {
        EXPECT_EQ(flip_tick, 0);
        flip_tick = tick;
        EXPECT_TRUE(!t2_was_tinted && ind.right.tint->Visible() && !ind.left.tint->Visible());
        EXPECT_NE(text.find("Impuls potrv\u00e1 10,4 s."), std::string::npos) << text;
      } else if (Starts(text, "Konec impulsu")) {
        EXPECT_EQ(back_tick, 0);
        back_tick = tick;
        EXPECT_TRUE(!t1_was_tinted && ind.left.tint->Visible());
      } else if (Starts(text, "C je nabit\u00fd")) {
        EXPECT_EQ(recharged_tick, 0);
        recharged_tick = tick;
        EXPECT_EQ(ind.Image59->Height(), 25);
      } else {
        ADD_FAILURE() << "unexpected at tick " << tick << ": " << text;
      }
    }
  }
  EXPECT_EQ(flip_tick, 1);
  EXPECT_EQ(back_tick, 65) << "the 65th tick after the trigger switches back";
  EXPECT_EQ(recharged_tick, 70) << "five ticks of recovery fill the bar again";

  l.w.ClickStartStop();
  EXPECT_EQ(l.Take(), std::vector<std::string>{"STOP: simulace zastavena, obvod je "
                                               "vypnut\u00fd."});
  l.w.Ticks(5);
  EXPECT_TRUE(l.Take().empty());
  EXPECT_EQ(l.said.size(), 7u);
}

// A press of the trigger is always answered, from what the model did with it.
TEST(Announcer, EveryTriggerPressIsAnswered) {
  struct Case {
    const char* name;
    void (*before)(HeadlessForm&);
    const char* answer;
  };
  const Case cases[] = {
      {"stopped", [](HeadlessForm&) {},
       "Impuls nem\u00e1 \u00fa\u010dinek: simulace neb\u011b\u017e\u00ed."},
      {"charging",
       [](HeadlessForm& w) {
         w.ClickStartStop();
         w.Ticks(2);
       },
       "Impuls nep\u0159ijat: kondenz\u00e1tor C se je\u0161t\u011b nab\u00edj\u00ed."},
      {"settled", StartAndSettle, "Impuls p\u0159ijat."},
      {"settled and paused",
       [](HeadlessForm& w) {
         StartAndSettle(w);
         w.form->PauseClick();
       },
       "Impuls p\u0159ijat."},
      {"in the pulse",
       [](HeadlessForm& w) {
         StartAndSettle(w);
         w.ClickTrigger();
         w.Ticks(3);
       },
       "Impuls nep\u0159ijat: kondenz\u00e1tor C se je\u0161t\u011b nab\u00edj\u00ed."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Listened l;
    c.before(l.w);
    l.Take();
    const int32_t state_before = l.w.form->Model().CircuitState;
    l.w.ClickTrigger();
    EXPECT_EQ(l.Take(), std::vector<std::string>{c.answer});
    // The answer agrees with what the model did: only a taken trigger enters the pulse.
    const bool taken = std::string(c.answer) == "Impuls p\u0159ijat.";
    EXPECT_EQ(l.w.form->Model().CircuitState == StateTiming && state_before != StateTiming, taken);
  }
}

TEST(Announcer, ValuesPauseAndStopAreToldOnceEach) {
  Listened l;
  ClickArrow(l.w, *l.w.form->UpDown1, UpDownButton::btNext);
  EXPECT_EQ(l.Take(), std::vector<std::string>{"R3 = 400 k\u03a9, d\u00e9lka impulsu 13,9 s."});
  ClickArrow(l.w, *l.w.form->UpDown2, UpDownButton::btPrev);
  EXPECT_EQ(l.Take(), std::vector<std::string>{"C = 40 \u00b5F, d\u00e9lka impulsu 11,1 s."});
  // At a limit the spinner does not move, and nothing is said.
  ClickArrowTimes(l.w, *l.w.form->UpDown1, UpDownButton::btNext, 2);
  EXPECT_EQ(l.Take().size(), 1u) << "500 kOhm once, the step past the limit not at all";

  StartAndSettle(l.w);
  l.Take();
  l.w.form->PauseClick();
  EXPECT_EQ(l.Take(), std::vector<std::string>{"Simulace pozastavena."});
  l.w.Ticks(5);
  EXPECT_TRUE(l.Take().empty());
  l.w.form->PauseClick();
  EXPECT_EQ(l.Take(), std::vector<std::string>{"Simulace pokra\u010duje."});
  l.w.form->PauseClick();
  l.Take();
  // STOP while paused stops, and is told as STOP.
  l.w.ClickStartStop();
  const auto stop = l.Take();
  ASSERT_EQ(stop.size(), 1u);
  EXPECT_TRUE(Starts(stop[0], "STOP"));
}

// A pulse stepped through while paused is told as it is while running: the flip comes with
// the step that shows it.
TEST(Announcer, SteppingThroughAPulseTellsTheFlipWithTheStepThatShowsIt) {
  Listened l;
  StartAndSettle(l.w);
  l.w.form->PauseClick();
  l.w.ClickTrigger();
  l.Take();
  l.w.form->StepClick();
  const auto texts = l.Take();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_TRUE(Starts(texts[0], "Obvod se p\u0159eklopil")) << texts[0];
  EXPECT_TRUE(l.w.form->indicators.right.tint->Visible());
}

}  // namespace
}  // namespace monostabil::testing
