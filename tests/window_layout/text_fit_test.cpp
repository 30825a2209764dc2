// Every text of the window fits its control in every language: each caption is measured
// against the room its control leaves it, and the list of keys against the window.
#include <gtest/gtest.h>

#include <string>

#include "support/headless_form.h"
#include "toolkit/font.h"

namespace monostabil::testing {
namespace {

// The room a caption has: a panel's inside its bevel, a button's inside its focus rectangle,
// less the pixel the caption moves while the button is held.
int PanelRoom(const TPanel& panel) {
  return panel.Width() - 2 * panel.BevelWidth();
}
constexpr int kButtonFrame = 4;  // edge and focus rectangle, each side
int ButtonRoom(const TButton& button) {
  return button.Width() - 2 * kButtonFrame - 1;
}

int CaptionWidth(const Font* font, const std::string& caption) {
  return font->TextWidth(DecodeUtf8(caption));
}

bool Inside(const Rect& inner, const Rect& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.Right() <= outer.Right() &&
         inner.Bottom() <= outer.Bottom();
}

std::string Text(const Rect& r) {
  return std::to_string(r.left) + ", " + std::to_string(r.top) + ", " + std::to_string(r.width) +
         " x " + std::to_string(r.height);
}

TEST(TextFit, EveryCaptionFitsItsControlInEveryLanguage) {
  for (const Texts* texts : CompiledLanguages()) {
    SCOPED_TRACE(std::string(texts->Tag()));
    HeadlessForm w(*texts);
    TForm1& form = *w.form;

    // START/STOP in both states.
    for (int press = 0; press < 2; ++press) {
      const TPanel& panel = *form.Panel2;
      EXPECT_LE(CaptionWidth(panel.CaptionFont(), panel.Caption()), PanelRoom(panel))
          << "\"" << panel.Caption() << "\"";
      EXPECT_LE(panel.CaptionFont()->LineHeight(), panel.Height() - 2 * panel.BevelWidth());
      w.ClickStartStop();
    }
    const TButton& trigger = *form.Button5;
    EXPECT_LE(CaptionWidth(trigger.CaptionFont(), trigger.Caption()), ButtonRoom(trigger))
        << "\"" << trigger.Caption() << "\"";
    EXPECT_LE(trigger.CaptionFont()->LineHeight(), trigger.Height() - 2 * kButtonFrame);

    // The pulse length for every pair of spinner positions stays inside the sky-blue panel,
    // clear of its bevel.
    const Rect panel_inside{1, 1, form.Panel1->Width() - 2, form.Panel1->Height() - 2};
    for (int16_t r3 = form.UpDown1->Min(); r3 <= form.UpDown1->Max(); r3 += 100) {
      for (int16_t c = form.UpDown2->Min(); c <= form.UpDown2->Max(); c += 10) {
        form.UpDown1->SetPosition(r3);
        form.UpDown2->SetPosition(c);
        form.UpDown1Click(UpDownButton::btNext);
        EXPECT_TRUE(Inside(form.Label11->Bounds(), panel_inside))
            << "\"" << form.Label11->Caption() << "\" at " << Text(form.Label11->Bounds());
      }
    }

    // The list of keys lies inside the window, and every one of its texts inside the list.
    form.HelpClick();
    ASSERT_TRUE(form.HelpShowing());
    EXPECT_TRUE(Inside(form.HelpPanel->WindowRect(), Rect{0, 0, form.Width(), form.Height()}))
        << "the list at " << Text(form.HelpPanel->WindowRect());
    const Rect list_inside{1, 1, form.HelpPanel->Width() - 2, form.HelpPanel->Height() - 2};
    for (const auto& child : form.HelpPanel->Children()) {
      const auto* label = dynamic_cast<const TLabel*>(child.get());
      ASSERT_NE(label, nullptr);
      EXPECT_TRUE(Inside(label->Bounds(), list_inside))
          << "\"" << label->Caption() << "\" at " << Text(label->Bounds());
    }
  }
}

}  // namespace
}  // namespace monostabil::testing
