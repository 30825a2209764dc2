// The window told in words: in each state the description says what the picture shows.
#include "window/screen_description.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "run_window.h"

namespace monostabil::testing {
namespace {

// Each case brings a fresh window to a state and checks only that the description contains every
// listed fragment somewhere; fragments may be parts of sentences, and their order is not checked.
TEST(ScreenDescription, SaysWhatThePictureShowsNow) {
  struct Case {
    const char* name;
    std::function<void(HeadlessForm&)> setup;
    std::vector<std::string> says;
  };
  const Case cases[] = {
      {"first look",
       [](HeadlessForm&) {},
       {"Stav p\u0159i otev\u0159en\u00ed popisu: simulace je zastaven\u00e1",
        "T1 nevede, T2 nevede.", "C je vybit\u00fd",
        "lev\u00e9ho voltmetru stoj\u00ed na nule, prav\u00e9ho na nule",
        "R3 je 300 kiloohm\u016f, C je 50 mikrofarad\u016f. D\u00e9lka impulsu: odhad tau "
        "kr\u00e1t ln 2 je 10,4 sekundy, v simulaci 12,8 sekundy."}},
      {"START, before the first tick",
       [](HeadlessForm& w) { w.ClickStartStop(); },
       {"simulace b\u011b\u017e\u00ed",
        "T1 vede \u010d\u00e1ste\u010dn\u011b, T2 vede "
        "\u010d\u00e1ste\u010dn\u011b",
        "stoj\u00ed uprost\u0159ed stupnice, prav\u00e9ho "
        "uprost\u0159ed stupnice"}},
      {"settled",
       [](HeadlessForm& w) { StartAndSettle(w); },
       {"T1 vede, T2 nevede.",
        "C je nabit\u00fd (nabit\u00ed 100 procent, plus u prav\u00e9 desky), "
        "impuls lze spustit.",
        "lev\u00e9ho voltmetru stoj\u00ed na nule, prav\u00e9ho na Ucc"}},
      {"in the pulse, paused",
       [](HeadlessForm& w) {
         StartAndSettle(w);
         // One upper-arrow click while settled moves R3 from 300 to 400, so the paused description
         // must carry 400 and the longer pulse lengths.
         ClickArrow(w, *w.form->UpDown1, UpDownButton::btNext);
         w.ClickTrigger();
         w.Ticks(10);
         // Pausing after ten ticks freezes the window inside the pulse that the expected fragments
         // describe.
         w.form->PauseClick();
       },
       {"simulace je pozastaven\u00e1", "T1 nevede, T2 vede.",
        "C se p\u0159eb\u00edj\u00ed p\u0159es R3 (nabit\u00ed",
        "lev\u00e9ho voltmetru stoj\u00ed na Ucc, prav\u00e9ho na nule",
        "R3 je 400 kiloohm\u016f, C je 50 mikrofarad\u016f. D\u00e9lka impulsu: odhad tau "
        "kr\u00e1t ln 2 je 13,9 sekundy, v simulaci 17 sekund.",
        "R3 a C te\u010f nelze m\u011bnit"}},
      {"recovering",
       [](HeadlessForm& w) {
         StartAndSettle(w);
         w.ClickTrigger();
         // Sixty-six ticks run past the 65 ticks that a 300 kOhm, 50 uF pulse lasts, as counted in
         // the paused-window test.
         w.Ticks(66);
       },
       {"T1 vede, T2 vede \u010d\u00e1ste\u010dn\u011b.", "C se nab\u00edj\u00ed p\u0159es R4"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new window per case, so no case inherits another's clicks or ticks.
    HeadlessForm w;
    c.setup(w);
    const std::string text = DescribeScreen(*w.form);
    for (const std::string& fact : c.says) {
      // The message prints the whole description, so a difference in wording or diacritics shows
      // at once.
      EXPECT_NE(text.find(fact), std::string::npos) << "missing \"" << fact << "\" in " << text;
    }
  }
}

}  // namespace
}  // namespace monostabil::testing
