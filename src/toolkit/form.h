// The window's form: the root of the control tree, the retained frame it is composed into,
// the list of invalid rectangles, input routing and the timers.
//
// A host (desktop window, headless test host, browser page) drives a form: it hands over
// input, fires the timers when they fall due, calls Compose and shows the rectangles that
// TakeComposedRects returns.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/bitmap.h"
#include "toolkit/clock.h"
#include "toolkit/control.h"
#include "toolkit/rgba_picture.h"

namespace monostabil {

class TTimer;

class TForm : public TControl {
 public:
  // `client` is the client area's size and its designed place on the screen. The form itself
  // lies at 0, 0: its bounds are the client area; the screen place is kept beside them.
  TForm(std::string name, const Rect& client, Clock& clock);

  // Where the window's client area is designed to lie on the screen.
  Point ScreenPlace() const { return screen_place_; }
  ~TForm() override;

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption) { caption_ = std::move(caption); }
  // The picture the desktop shows for the window (title bar, task bar); none when empty.
  const RgbaPicture& Icon() const { return icon_; }
  void SetIcon(RgbaPicture icon) { icon_ = std::move(icon); }
  Rgb Color() const { return color_; }
  Rgb BackgroundColor() const override { return color_; }
  void SetColor(Rgb c);
  Clock& GetClock() const { return *clock_; }

  // Composing. The frame always holds the last composed picture of the client area.
  const Bitmap& Frame() const { return frame_; }
  void InvalidateRect(const Rect& window_rect);
  void InvalidateAll() { InvalidateRect(frame_.Bounds()); }
  bool HasInvalid() const { return !invalid_.empty(); }
  // Composes every invalid rectangle again.
  void Compose();
  // Composes one rectangle at once (a paint area's Repaint).
  void ComposeNow(const Rect& window_rect);
  // The rectangles composed since the last call, for the host to show. The first form swaps
  // them into `out`, so a host that keeps its vector allocates nothing while running.
  void TakeComposedRects(std::vector<Rect>& out);
  std::vector<Rect> TakeComposedRects();

  // Input at window-client coordinates; only the left mouse button is routed.
  void PressMouse(Point p);
  void MoveMouse(Point p);
  void ReleaseMouse(Point p);
  // True when a press at `p` would land on a control that acts on it.
  bool TakesPressAt(Point p);
  // A key goes to the window's own key event first, then, unless the window took it, to the
  // focused control. Any key but kOther shows the focus cue from then on. True when the
  // window's key event took the key.
  bool PressKey(Key key);
  void ReleaseKey(Key key);
  // A character typed; one the window reads shows the focus cue, as a key it reads does.
  void TypeCharacter(char32_t ch);
  // The window lost the pointer (or its place on the screen), so the release of a held mouse
  // button may never come: the press ends without a click.
  void CancelMousePress();
  // The window lost the keyboard: a key holding a control down lets go without a click.
  void CancelKeyPress();
  // The window lost the keyboard focus: the focused control's cue goes until the next key.
  void HideFocusCue() override;
  // The control that keyboard presses go to (the window's only tab stop).
  void SetFocusControl(TControl* control) { focus_ = control; }
  // The window's key event: true when the window acted on the key, which then does not reach
  // the focused control.
  std::function<bool(Key)> OnKeyDown;
  // A typed character, after the key that typed it; true when the window read it.
  std::function<bool(char32_t)> OnCharacter;

  // Timers. NextTimerDue is the earliest time a running timer falls due.
  std::optional<int64_t> NextTimerDue() const;
  // Fires every running timer that is due now, each at most once.
  void FireDueTimers();
  // Every running timer starts its interval afresh from now: a host that held the timers back
  // for a while (a page out of sight) lets them go on with one interval to the next event,
  // neither at once nor in a burst.
  void RestartTimers();

  // Called by the toolkit itself.
  void RegisterTimer(TTimer* timer);
  void UnregisterTimer(TTimer* timer);
  void ControlHidden(TControl* control);

 protected:
  void Paint(Canvas& canvas) override;
  TForm* AsForm() override { return this; }

 private:
  void ComposeRect(const Rect& r);

  Point screen_place_;
  std::string caption_;
  RgbaPicture icon_;
  Rgb color_ = clWhite;
  Clock* clock_;
  Bitmap frame_;
  std::vector<Rect> invalid_;
  std::vector<Rect> composing_list_;  // the invalid rectangles being composed
  std::vector<Rect> composed_;
  bool composing_ = false;

  TControl* capture_ = nullptr;
  Point capture_origin_{};  // the captured control's top-left corner in the window
  TControl* focus_ = nullptr;
  TControl* last_press_control_ = nullptr;
  Point last_press_point_{};
  int64_t last_press_time_ = 0;
  bool last_press_was_double_ = false;

  std::vector<TTimer*> timers_;
  std::vector<TTimer*> firing_;  // the timers of the round FireDueTimers is in
};

// A host that does not take the composed rectangles for a long while gets their bounding
// rectangle once the list holds this many: showing a few more pixels is harmless, a list that
// grows without end is not.
inline constexpr size_t kMaxComposedRects = 64;

// Two presses on the same control count as a double-click when the second follows within
// this time and this distance.
inline constexpr int64_t kDoubleClickMs = 500;
inline constexpr int kDoubleClickSlop = 4;

}  // namespace monostabil
