// What the window says in every language: over a lesson with every kind of text, no
// placeholder is left unfilled, no unit sign is read out, and the numbers take the language's
// decimal separator.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "run_window.h"
#include "window/announcer.h"
#include "window/screen_description.h"

namespace monostabil::testing {
namespace {

TEST(SpokenLanguages, EveryTextIsFilledAndSaysNoSigns) {
  for (const Texts* texts : CompiledLanguages()) {
    SCOPED_TRACE(std::string(texts->Tag()));
    HeadlessForm w(*texts);
    TForm1& form = *w.form;
    Announcer announcer(ReadWindowState(form));
    std::vector<std::string> heard;
    const auto listen = [&] {
      for (const Announcement& a : announcer.Take(ReadWindowState(form))) {
        heard.push_back(a.text);
      }
      heard.push_back(DescribeScreen(form));
      heard.push_back(SpokenR3Value(ReadWindowState(form)));
    };
    for (int press = 0; press < 3; ++press) {
      form.SpinnerArrow(*form.UpDown1, UpDownButton::btNext);
      form.SpinnerArrow(*form.UpDown2, UpDownButton::btPrev);
      listen();
    }
    w.ClickStartStop();
    listen();
    w.ClickTrigger();
    listen();
    w.Ticks(8);
    listen();
    form.HelpClick();
    listen();
    form.HelpClick();
    w.ClickTrigger();
    w.ClickTrigger();
    form.SpinnerArrow(*form.UpDown1, UpDownButton::btNext);
    listen();
    for (int tick = 0; tick < 120; ++tick) {
      w.Ticks(1);
      listen();
    }
    form.PauseClick();
    listen();
    // The measuring cursors: switched on, moved and chosen, switched off.
    form.MeasureClick();
    listen();
    form.StepCursor(-1);
    listen();
    form.SelectCursor(CursorName::kB);
    form.JumpToEdge(-1);
    listen();
    form.MeasureClick();
    listen();
    w.ClickStartStop();
    listen();

    const std::string other_separator = texts->Decimal(1) == "0,1" ? "." : ",";
    bool some_decimal = false;
    for (const std::string& text : heard) {
      for (const char* sign : {"{", "}", "k\u03a9", "\u00b5F", "\u03c4", " s.", " s,", "%"}) {
        EXPECT_EQ(text.find(sign), std::string::npos) << "'" << sign << "' in: " << text;
      }
      // A decimal between two digits is the language's.
      for (size_t at = 1; at + 1 < text.size(); ++at) {
        const bool digits = std::isdigit(static_cast<unsigned char>(text[at - 1])) &&
                            std::isdigit(static_cast<unsigned char>(text[at + 1]));
        if (digits && text.compare(at, 1, texts->Decimal(1).substr(1, 1)) == 0) {
          some_decimal = true;
        }
        EXPECT_FALSE(digits && text.compare(at, 1, other_separator) == 0)
            << "'" << other_separator << "' between digits in: " << text;
      }
    }
    EXPECT_TRUE(some_decimal) << "no number with decimals was said";
    // The lesson heard the list of keys, a pulse to its end, the pause and the end of measuring.
    for (const Msg said :
         {Msg::kSaidKeyListTitle, Msg::kSaidPulseEnd, Msg::kSaidPaused, Msg::kSaidMeasuringOff}) {
      EXPECT_NE(std::find(heard.begin(), heard.end(), texts->Get(said)), heard.end())
          << texts->Get(said);
    }
  }
}

}  // namespace
}  // namespace monostabil::testing
