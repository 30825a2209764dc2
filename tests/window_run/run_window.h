// Steps and readings shared by the tests of the running window: the spinner arrows, the
// rows of the five oscillograms, and the run up to the rest state in which a trigger is taken.
#pragma once

#include <gtest/gtest.h>

#include "support/frame_probe.h"
#include "support/headless_form.h"

namespace monostabil::testing {

inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kStripBlueColour{0, 128, 255};
inline constexpr Rgb kTraceBlue{0, 0, 255};

// The top rows of the five paint areas in the window; a sample y is drawn at row top + y.
inline constexpr int kUgTop = 295;    // PaintBox1
inline constexpr int kUcTop = 352;    // PaintBox4
inline constexpr int kUbe1Top = 414;  // PaintBox2
inline constexpr int kUce1Top = 473;  // PaintBox3
inline constexpr int kUce2Top = 529;  // PaintBox5
// The newest point of every trace is drawn at this window column.
inline constexpr int kNewestX = 576;

// The newest sample of a trace lies at row `top + y` of the frame's right end.
inline ::testing::AssertionResult TraceAt(const Bitmap& frame, int x, int top, int y) {
  return PixelIs(frame, x, top + y, kTraceBlue);
}

// Clicks the upper (btNext) or lower (btPrev) arrow of a spinner at its place in the window.
inline void ClickArrow(HeadlessForm& w, const TUpDown& spinner, UpDownButton arrow) {
  const Rect r = spinner.WindowRect();
  const int y = arrow == UpDownButton::btNext ? r.top + 5 : r.Bottom() - 6;
  w.host->Click(r.left + r.width / 2, y);
}

inline void ClickArrowTimes(HeadlessForm& w, const TUpDown& spinner, UpDownButton arrow,
                            int times) {
  for (int i = 0; i < times; ++i) {
    ClickArrow(w, spinner, arrow);
  }
}

// START/STOP clicked 10 px left of its middle. Two clicks at one place within the
// double-click time are a double-click, which switches once; a click here right after one in
// the middle is a click of its own.
inline void ClickStartStopAside(HeadlessForm& w) {
  const Rect r = w.form->Panel2->WindowRect();
  w.host->Click(r.left + r.width / 2 - 10, r.top + r.height / 2);
}

// A key pressed and let go.
inline void Type(HeadlessForm& w, Key key) {
  w.host->PressKey(key);
  w.host->ReleaseKey(key);
}

// START and eight ticks: the capacitor is full, the spinners are back and a trigger is taken.
// The eighth tick brings DashPhase back to 1.
inline void StartAndSettle(HeadlessForm& w) {
  w.ClickStartStop();
  w.Ticks(8);
}

}  // namespace monostabil::testing
