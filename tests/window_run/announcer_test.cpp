// What the window says in words, tick by tick on the real window: each text comes with the
// tick (or the press) at which the window shows what it says, and nothing is said while
// nothing a listener needs changes.
#include "window/announcer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "run_window.h"
#include "window/screen_description.h"

namespace monostabil::testing {
namespace {

// One window and an announcer that listens to it after every event, as the page does.
struct Listened {
  HeadlessForm w;
  Announcer announcer{ReadWindowState(*w.form)};
  std::vector<std::string> said;

  std::vector<std::string> Take() {
    std::vector<std::string> texts;
    for (const Announcement& a : announcer.Take(ReadWindowState(*w.form))) {
      texts.push_back(a.text);
    }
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
// with the full bar, the flip with T2's tint (and T1's gone), the flip back with T1's tint;
// and the length the flip promises is the one the run keeps.
TEST(Announcer, ThePulseRoadIsToldAtTheTicksThatShowIt) {
  Listened l;
  const IndicatorControls& ind = l.w.form->indicators;
  l.w.ClickStartStop();
  EXPECT_EQ(l.Take(),
            std::vector<std::string>{"START, obvod se zap\u00edn\u00e1 a C se nab\u00edj\u00ed."});

  int charged_tick = 0;
  for (int tick = 1; tick <= 8; ++tick) {
    const auto texts = l.Tick();
    const bool bar_full = ind.Image59->Height() == 25;
    if (!texts.empty()) {
      EXPECT_EQ(charged_tick, 0) << "said twice";
      ASSERT_EQ(texts.size(), 1u);
      EXPECT_EQ(texts[0], "C je nabit\u00fd, lze spustit impuls.");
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
      if (Starts(text, "P\u0159eklopeno")) {
        EXPECT_EQ(flip_tick, 0);
        flip_tick = tick;
        EXPECT_TRUE(!t2_was_tinted && ind.right.tint->Visible() && !ind.left.tint->Visible());
        EXPECT_EQ(text, "P\u0159eklopeno: T2 vede, T1 nevede. Impuls potrv\u00e1 12,8 sekundy.");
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
  EXPECT_EQ((back_tick - flip_tick) * kTickMs, 12800) << "the promised 12,8 s are kept";
  EXPECT_EQ(recharged_tick, 70) << "five ticks of recovery fill the bar again";

  l.w.ClickStartStop();
  EXPECT_EQ(l.Take(), std::vector<std::string>{"STOP, obvod je vypnut\u00fd."});
  l.w.Ticks(5);
  EXPECT_TRUE(l.Take().empty());
  EXPECT_EQ(l.said.size(), 7u);
}

// The promised length is the run's own at other settings too: the shortest and the longest
// time constant, and a trigger taken in the tick C first reads full, whose run starts five
// ticks late and so ends five ticks early.
TEST(Announcer, TheFlipPromisesTheLengthTheRunKeeps) {
  struct Case {
    int r3_steps;  // from 300 kOhm, 100 kOhm a step
    int c_steps;   // from 50 uF, 10 uF a step
    int ticks_before_trigger;
    const char* promise;
    int pulse_ticks;
  };
  const Case cases[] = {
      {-2, -4, 8, "Impuls potrv\u00e1 0,8 sekundy.", 4},   // 100 kOhm, 10 uF
      {2, 5, 8, "Impuls potrv\u00e1 42,6 sekundy.", 213},  // 500 kOhm, 100 uF
      {0, 0, 5, "Impuls potrv\u00e1 11,8 sekundy.", 59},   // 300 kOhm, 50 uF, early
  };
  const auto arrow = [](int steps) {
    return steps > 0 ? UpDownButton::btNext : UpDownButton::btPrev;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.promise);
    Listened l;
    ClickArrowTimes(l.w, *l.w.form->UpDown1, arrow(c.r3_steps), std::abs(c.r3_steps));
    ClickArrowTimes(l.w, *l.w.form->UpDown2, arrow(c.c_steps), std::abs(c.c_steps));
    l.w.ClickStartStop();
    l.w.Ticks(c.ticks_before_trigger);
    l.Take();
    l.w.ClickTrigger();
    ASSERT_EQ(l.Take(), std::vector<std::string>{"Impuls p\u0159ijat."});
    int flip_tick = 0;
    int end_tick = 0;
    for (int tick = 1; tick <= 300 && end_tick == 0; ++tick) {
      for (const std::string& text : l.Tick()) {
        if (Starts(text, "P\u0159eklopeno")) {
          flip_tick = tick;
          EXPECT_NE(text.find(c.promise), std::string::npos) << text;
        } else if (Starts(text, "Konec impulsu")) {
          end_tick = tick;
        }
      }
    }
    EXPECT_EQ(flip_tick, 1);
    EXPECT_EQ(end_tick - flip_tick, c.pulse_ticks);
  }
}

// A press of the trigger is always answered, from what the model did with it: "accepted" only
// for the press that starts a pulse. Presses that find a pulse under way (a second one within
// the same tick, or one where a long time constant keeps the bar full early in the pulse, where
// the model only marks Ube1) are told as such.
TEST(Announcer, OnlyThePressThatStartsAPulseIsAccepted) {
  const std::string accepted = "Impuls p\u0159ijat.";
  const std::string running = "Impuls nep\u0159ijat: impuls pr\u00e1v\u011b prob\u00edh\u00e1.";
  const std::string charging = "Impuls nep\u0159ijat: C se je\u0161t\u011b nab\u00edj\u00ed.";
  struct Case {
    const char* name;
    void (*before)(HeadlessForm&);
    int presses;
    std::vector<std::string> answers;
  };
  const Case cases[] = {
      {"stopped",
       [](HeadlessForm&) {},
       1,
       {"Impuls nem\u00e1 \u00fa\u010dinek: simulace neb\u011b\u017e\u00ed."}},
      {"charging",
       [](HeadlessForm& w) {
         w.ClickStartStop();
         w.Ticks(2);
       },
       1,
       {charging}},
      {"settled", StartAndSettle, 1, {accepted}},
      {"settled and paused",
       [](HeadlessForm& w) {
         StartAndSettle(w);
         w.form->PauseClick();
       },
       1,
       {accepted}},
      {"three presses within one tick", StartAndSettle, 3, {accepted, running, running}},
      {"in the pulse",
       [](HeadlessForm& w) {
         StartAndSettle(w);
         w.ClickTrigger();
         w.Ticks(3);
       },
       1,
       {running}},
      {"a tick into a pulse at 400 kOhm and 80 uF, the bar still full",
       [](HeadlessForm& w) {
         ClickArrow(w, *w.form->UpDown1, UpDownButton::btNext);
         ClickArrowTimes(w, *w.form->UpDown2, UpDownButton::btNext, 3);
         StartAndSettle(w);
         w.ClickTrigger();
         w.Ticks(1);
         ASSERT_EQ(w.form->indicators.Image59->Height(), 25) << "the case needs a full bar";
       },
       1,
       {running}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Listened l;
    c.before(l.w);
    l.Take();
    const int started_before = l.w.form->PulsesStarted();
    const int32_t tick_count_before = l.w.form->Model().TickCount;
    for (int press = 0; press < c.presses; ++press) {
      l.w.ClickTrigger();
    }
    EXPECT_EQ(l.Take(), c.answers);
    // The answer agrees with what the model did: only an accepted press starts a pulse, and a
    // refused one during a pulse leaves its clock running on.
    const bool taken = c.answers.front() == accepted;
    EXPECT_EQ(l.w.form->PulsesStarted() - started_before, taken ? 1 : 0);
    EXPECT_EQ(l.w.form->Model().TickCount, tick_count_before);
  }
}

// R3 and C by key, as the window's arrows and the page's spin buttons press them: each press
// says one text, with the new value and the estimate in words, or at a limit the value and
// that it is the highest or lowest; while the spinners are hidden, that they cannot change.
TEST(Announcer, EverySpinnerPressIsAnsweredOnce) {
  Listened l;
  TForm1& form = *l.w.form;
  const auto press = [&](TUpDown& spinner, UpDownButton arrow) {
    form.SpinnerArrow(spinner, arrow);
    return l.Take();
  };
  using Texts = std::vector<std::string>;
  EXPECT_EQ(press(*form.UpDown1, UpDownButton::btNext),
            Texts{"R3 400 kiloohm\u016f, tau kr\u00e1t ln 2 je 13,9 sekundy."});
  EXPECT_EQ(press(*form.UpDown2, UpDownButton::btPrev),
            Texts{"C 40 mikrofarad\u016f, tau kr\u00e1t ln 2 je 11,1 sekundy."});
  press(*form.UpDown1, UpDownButton::btNext);
  EXPECT_EQ(press(*form.UpDown1, UpDownButton::btNext),
            Texts{"R3 500 kiloohm\u016f, nejvy\u0161\u0161\u00ed hodnota."});
  for (int i = 0; i < 3; ++i) {
    press(*form.UpDown2, UpDownButton::btPrev);
  }
  EXPECT_EQ(press(*form.UpDown2, UpDownButton::btPrev),
            Texts{"C 10 mikrofarad\u016f, nejni\u017e\u0161\u00ed hodnota."});

  StartAndSettle(l.w);
  l.w.ClickTrigger();
  l.w.Ticks(2);
  l.Take();
  ASSERT_FALSE(form.UpDown1->Visible());
  EXPECT_EQ(press(*form.UpDown1, UpDownButton::btPrev),
            Texts{"R3 te\u010f nelze m\u011bnit, dokud se C znovu nenabije."});
}

TEST(Announcer, PauseStopAndTheKeyListAreToldOnceEach) {
  Listened l;
  StartAndSettle(l.w);
  l.Take();
  l.w.form->PauseClick();
  EXPECT_EQ(l.Take(), std::vector<std::string>{"Pozastaveno."});
  l.w.Ticks(5);
  EXPECT_TRUE(l.Take().empty());
  l.w.form->PauseClick();
  EXPECT_EQ(l.Take(), std::vector<std::string>{"Simulace pokra\u010duje."});

  // The list of keys: a title, then each key with its meaning as a text of its own.
  l.w.form->HelpClick();
  const auto keys = l.Take();
  ASSERT_EQ(keys.size(), 14u);
  EXPECT_EQ(keys[0], "Kl\u00e1vesy okna:");
  EXPECT_EQ(keys[1], "S: START nebo STOP.");
  // A key that means something else while measuring says both.
  EXPECT_EQ(keys[6],
            "\u0161ipka vpravo nebo vlevo: C v\u011bt\u0161\u00ed nebo men\u0161\u00ed; p\u0159i "
            "m\u011b\u0159en\u00ed kurzor o bod.");
  EXPECT_EQ(keys[8], "M: m\u011b\u0159ic\u00ed kurzory A a B, znovu M je skryje.");
  EXPECT_EQ(keys[9], "A, B: p\u0159i m\u011b\u0159en\u00ed vybrat kurzor A nebo B.");
  EXPECT_EQ(keys[10], "Ctrl plus plus nebo minus: okno v\u011bt\u0161\u00ed nebo men\u0161\u00ed.");
  EXPECT_EQ(keys[13], "F1, otazn\u00edk: tato n\u00e1pov\u011bda, Esc ji zav\u0159e.");
  l.w.form->HelpClick();
  EXPECT_EQ(l.Take(), std::vector<std::string>{"Seznam kl\u00e1ves okna zav\u0159en."});

  l.w.form->PauseClick();
  l.Take();
  // STOP while paused stops, and is told as STOP.
  l.w.ClickStartStop();
  EXPECT_EQ(l.Take(), std::vector<std::string>{"STOP, obvod je vypnut\u00fd."});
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
  EXPECT_TRUE(Starts(texts[0], "P\u0159eklopeno")) << texts[0];
  EXPECT_TRUE(l.w.form->indicators.right.tint->Visible());
}

// Nothing meant for the ear carries a sign a speech synthesiser reads letter by letter: no
// unit signs, no tau and dot, no "10,4 s"; over a whole lesson with every kind of text.
TEST(Announcer, SpokenTextsCarryNoSigns) {
  Listened l;
  TForm1& form = *l.w.form;
  std::vector<std::string> heard;
  const auto listen = [&] {
    for (const std::string& text : l.Take()) {
      heard.push_back(text);
    }
    heard.push_back(DescribeScreen(form));
  };
  form.SpinnerArrow(*form.UpDown1, UpDownButton::btNext);
  listen();
  form.SpinnerArrow(*form.UpDown2, UpDownButton::btNext);
  listen();
  l.w.ClickStartStop();
  listen();
  l.w.Ticks(8);
  listen();
  form.HelpClick();
  listen();
  l.w.ClickTrigger();
  l.w.ClickTrigger();
  listen();
  for (int tick = 0; tick < 90; ++tick) {
    l.w.Ticks(1);
    listen();
  }
  const std::vector<std::string> signs = {"k\u03a9", "\u00b5F", "\u03c4", "\u00b7",
                                          "/",       " s.",     " s,",    "%"};
  for (const std::string& text : heard) {
    for (const std::string& sign : signs) {
      EXPECT_EQ(text.find(sign), std::string::npos) << "'" << sign << "' in: " << text;
    }
  }
}

}  // namespace
}  // namespace monostabil::testing
