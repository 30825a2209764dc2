// A tick composes only the parts of the window that changed. Whatever it leaves out must
// already show the right pixels: after every tick the frame equals that of a twin window that
// composes everything again. (A trigger and STOP repaint no trace on purpose, so the twin
// composes everything only after the ticks and START, which repaint all five.)
#include <gtest/gtest.h>

#include <random>

#include "support/headless_form.h"

namespace monostabil::testing {
namespace {

TEST(IncrementalFrameTest, EqualsWholeComposeThroughPulsesStopsAndSpinnerChanges) {
  HeadlessForm lean;
  HeadlessForm whole;
  std::mt19937 random(20261217);
  auto both = [&](auto&& act) {
    act(lean);
    act(whole);
  };
  auto both_then_whole = [&](auto&& act) {
    both(act);
    whole.host->Expose();
  };
  both_then_whole([](HeadlessForm& w) { w.ClickStartStop(); });
  for (int step = 0; step < 900; ++step) {
    const int what = static_cast<int>(random() % 100);
    if (what < 3) {
      both([](HeadlessForm& w) { w.ClickTrigger(); });
    } else if (what == 3) {
      // STOP, then START at another spot: the window leaves the last traces until START.
      both_then_whole([](HeadlessForm& w) {
        w.ClickStartStop();
        w.host->Advance(600);
        const Rect r = w.form->Panel2->WindowRect();
        w.host->Click(r.left + 5, r.top + 5);
      });
    } else if (what == 4) {
      both([](HeadlessForm& w) { w.ClickControl("UpDown2"); });
    } else {
      both_then_whole([](HeadlessForm& w) { w.Ticks(1); });
    }
    if (step % 150 == 0) {
      both([](HeadlessForm& w) { w.ClickTrigger(); });
    }
    const Bitmap& a = lean.host->Frame();
    const Bitmap& b = whole.host->Frame();
    int differing = 0;
    Rect where;
    for (int y = 0; y < a.Height(); ++y) {
      for (int x = 0; x < a.Width(); ++x) {
        if (a.At(x, y) != b.At(x, y)) {
          ++differing;
          where = where.Union(Rect{x, y, 1, 1});
        }
      }
    }
    ASSERT_EQ(differing, 0) << "after step " << step << " (event " << what
                            << ") pixels differ in x " << where.left << ".." << where.Right() - 1
                            << ", y " << where.top << ".." << where.Bottom() - 1;
  }
}

}  // namespace
}  // namespace monostabil::testing
