// Writes the window in each language besides Czech to PNG files in the build folder, for a
// person to look at: the first look, the list of keys shown, and a pulse under way with the
// pulse length of the largest R3 and C. The test fails only when a picture cannot be written.
#include <gtest/gtest.h>

#include <string>

#include "support/headless_form.h"

namespace monostabil::testing {
namespace {

void Write(HeadlessForm& w, const std::string& name) {
  const std::string path = std::string(MONOSTABIL_TEST_OUTPUT_DIR) + "/" + name + ".png";
  std::string error;
  ASSERT_TRUE(WritePng(w.host->Frame(), path, &error)) << error;
  std::printf("%s written to %s\n", name.c_str(), path.c_str());
}

TEST(LanguageLooks, WritesTheWindowInEachLanguage) {
  for (const Texts* texts : CompiledLanguages()) {
    if (texts == &DefaultTexts()) {
      continue;  // first_look.png
    }
    const std::string tag(texts->Tag());
    SCOPED_TRACE(tag);
    {
      HeadlessForm w(*texts);
      Write(w, "first_look_" + tag);
      w.form->HelpClick();
      w.host->Advance(0);
      Write(w, "key_list_" + tag);
    }
    HeadlessForm w(*texts);
    for (int press = 0; press < 4; ++press) {
      w.form->SpinnerArrow(*w.form->UpDown1, UpDownButton::btNext);
      w.form->SpinnerArrow(*w.form->UpDown2, UpDownButton::btNext);
    }
    w.ClickStartStop();
    w.Ticks(15);
    w.ClickTrigger();
    w.Ticks(30);
    w.form->PauseClick();
    w.host->Advance(0);
    Write(w, "paused_pulse_" + tag);
  }
}

}  // namespace
}  // namespace monostabil::testing
