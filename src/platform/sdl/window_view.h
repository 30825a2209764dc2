// How large the desktop window shows the form, kept in one place: the zoom step the window is
// at, full screen or not, and the view that follows from them for the window's present size.
// Presenting draws through that view and the pointer is mapped back through it.
//
// The zoom steps are 100 %, 125 %, 150 %, 200 %, 250 %, 300 % and then every whole number, as
// far as the room holds the whole form: the screen's usable area less the window's frame, or
// the window itself when it is maximised. The window opens at the step of the desktop's own
// scale. Whenever the window's size is set from outside (maximised, restored, the screen
// changed, the window manager) the step follows it: the largest that fits, so the form is
// never cropped. Full screen shows the form as large as the screen holds it, whole number or
// not, centred on white.
#pragma once

#include <SDL.h>

#include <optional>

#include "platform/sdl/window_presenter.h"
#include "platform/view/scaled_view.h"
#include "toolkit/geometry.h"
#include "toolkit/key.h"

namespace monostabil {

class WindowView {
 public:
  WindowView(SDL_Window* window, int form_width, int form_height);

  // Sizes the window, before it is shown, to the step nearest the desktop's scale at or below
  // it (SDL's display DPI, Xft.dpi in the X resources, GDK_SCALE), no larger than the screen's
  // usable area holds. Ctrl with 0 comes back to that step.
  void SizeToDesktopScale();

  // Acts on a key the window left to its host: Ctrl with plus or minus takes the next or the
  // previous step, Ctrl with 0 the desktop's; the full-screen key enters or leaves full screen,
  // and so does Esc leave it. True when the view may have changed.
  bool Act(Key key);

  // The window's size or screen was changed from outside: the step becomes the largest that
  // fits the window and the screen, and a window larger than the screen now holds is brought
  // back to that step's size and onto the screen.
  void FollowWindowSize();

  // The view for the window drawn at `size`, kept as the current one.
  const View& Fit(WindowSize size);

  // The form pixel drawn under a pixel of the window, by the current view.
  Point ToForm(Point window_point) const { return WindowToForm(view_, window_point); }

 private:
  bool SetStep(double step);
  void SetFullScreen(bool on);
  bool Maximised() const;
  // The room for the window's client area on the screen's usable area, less the window's
  // frame, where it lies on the screen; none where SDL cannot tell.
  std::optional<Rect> UsableRoom() const;
  // The largest step that fits the room the window may take now.
  double LargestStep() const;
  void KeepOnScreen();

  SDL_Window* window_;
  int form_width_;
  int form_height_;
  double step_ = 1.0;          // the window's zoom outside full screen
  double desktop_step_ = 1.0;  // the step of the desktop's scale, for Ctrl with 0
  bool full_screen_ = false;
  bool maximised_before_full_screen_ = false;
  View view_;
};

}  // namespace monostabil
