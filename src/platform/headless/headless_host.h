// Runs a form without a display: a virtual clock, input injected at window coordinates and
// the composed frame as a bitmap. It drives the form exactly as the desktop event loop does:
// after every event the invalid rectangles are composed.
#pragma once

#include <string>

#include "platform/headless/virtual_clock.h"
#include "toolkit/form.h"

namespace monostabil {

class HeadlessHost {
 public:
  HeadlessHost(TForm& form, VirtualClock& clock);

  int64_t Now() const { return clock_->NowMs(); }
  // Time passes while the event loop is idle: every timer fires when it falls due.
  void Advance(int64_t ms);
  // Time passes while a handler keeps the loop busy: afterwards each overdue timer fires once.
  void Stall(int64_t ms);

  void Press(int x, int y);
  void Move(int x, int y);
  void Release(int x, int y);
  // A press and a release at the same place.
  void Click(int x, int y);
  void PressKey(Key key);
  void ReleaseKey(Key key);
  // The window lost the focus, or was minimised, while a button or key may be held: what the
  // desktop host does then, every press ends without a click.
  void LoseFocus();
  // The window was uncovered: everything is composed again.
  void Expose();

  // The frame as the screen shows it now.
  const Bitmap& Frame();
  Rgb Pixel(int x, int y) { return Frame().At(x, y); }
  // The rectangles composed since the last call (what a real window would present).
  std::vector<Rect> TakeComposedRects() { return form_->TakeComposedRects(); }

 private:
  void Settle();

  TForm* form_;
  VirtualClock* clock_;
};

// Writes a bitmap as an 8-bit RGB PNG; false (with `error` set) when the file cannot be written.
bool WritePng(const Bitmap& bitmap, const std::string& path, std::string* error);

}  // namespace monostabil
