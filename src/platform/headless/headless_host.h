// Runs a form without a display: a virtual clock, input injected at window coordinates and
// the composed frame as a bitmap. Input goes through the same driver as on every other host,
// so the tests exercise the real glue: after every event the form is settled.
#pragma once

#include <string>
#include <vector>

#include "platform/headless/virtual_clock.h"
#include "toolkit/form_driver.h"

namespace monostabil {

// Keeps the rectangles a real window would have shown, until a test takes them.
class RecordingPresenter : public Presenter {
 public:
  RecordingPresenter();
  bool ShowRects(const Bitmap& frame, const std::vector<Rect>& rects) override;
  void ShowCaption(const std::string& caption) override { caption_ = caption; }

  std::vector<Rect> TakeShownRects();
  const std::string& Caption() const { return caption_; }

 private:
  std::vector<Rect> shown_;
  std::string caption_;
};

class HeadlessHost {
 public:
  HeadlessHost(TForm& form, VirtualClock& clock);

  int64_t Now() const { return clock_->NowMs(); }
  // Time passes while the event loop is idle: every timer fires when it falls due.
  void Advance(int64_t ms);
  // Time passes while a handler keeps the loop busy: afterwards each overdue timer fires once.
  void Stall(int64_t ms);

  // The mouse.
  void Press(int x, int y);
  void Move(int x, int y);
  void Release(int x, int y);
  // A press and a release at the same place.
  void Click(int x, int y);
  // A touch or pen press; false when it did not take the window (and nothing was handed over).
  bool Press(int x, int y, const PointerContact& contact);

  // A first press of a key without modifiers, and its release.
  void PressKey(Key key);
  void ReleaseKey(Key key);
  // A key as a platform reports it; answers what the driver left to the host.
  Key KeyDown(Key key, const KeyModifiers& modifiers, KeyRepeat repeat);
  void TypeCharacter(char32_t ch);
  // The window lost the focus, the pointer or its place on the screen while a button or key
  // may be held: every press ends without a click.
  void LoseInput();
  // The form is shown at another scale or place: a held mouse press ends without a click, keys
  // held stay down (FormDriver::ViewChanged).
  void ViewChanged();
  // The window lost the keyboard focus: as LoseInput, and the focus cue goes.
  void LoseFocus();
  // The window was uncovered: everything is composed again.
  void Expose();
  // The page went out of sight and came back.
  void HoldTimers();
  void ReleaseTimers();

  // The frame as the screen shows it now.
  const Bitmap& Frame();
  Rgb Pixel(int x, int y) { return Frame().At(x, y); }
  // The rectangles shown since the last call (what a real window would present).
  std::vector<Rect> TakeComposedRects() { return presenter_.TakeShownRects(); }
  // The caption the window shows now.
  const std::string& Caption() const { return presenter_.Caption(); }

 private:
  void Settle();

  VirtualClock* clock_;
  RecordingPresenter presenter_;
  FormDriver driver_;
};

// Writes a bitmap as an 8-bit RGB PNG; false (with `error` set) when the file cannot be written.
bool WritePng(const Bitmap& bitmap, const std::string& path, std::string* error);

}  // namespace monostabil
