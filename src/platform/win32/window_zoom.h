// How large the Windows window shows the form, kept in one place: the zoom step the window is
// at, full screen or not, and the view that follows from them for the window's client size.
// Presenting draws through that view and the pointer is mapped back through it.
//
// The zoom steps are 100 %, 125 %, 150 %, 200 %, 250 %, 300 % and then every whole number, as
// far as the room holds the whole form: the monitor's work area less the window's frame, or
// the window itself when it is maximised. The window opens at the step of the monitor's scale
// (its DPI), and comes back to it with Ctrl and 0. Whenever the window's size is set from
// outside (maximised, restored, dragged by its border) the step follows it: the largest that
// fits, so the form is never cropped. Full screen shows the form as large as the monitor holds
// it, whole number or not, centred on white.
#pragma once

#include <windows.h>

#include "platform/view/scaled_view.h"
#include "toolkit/geometry.h"
#include "toolkit/key.h"

namespace monostabil {

class WindowZoom {
 public:
  WindowZoom(int form_width, int form_height)
      : form_width_(form_width), form_height_(form_height) {}

  // Sizes and places the window, before it is shown, at the step of its monitor's scale (no
  // larger than the monitor holds), its corner at `designed_place` grown by the same scale.
  void OpenAtDesktopScale(HWND window, Point designed_place);

  // Acts on a key the window left to its host: Ctrl with plus or minus takes the next or the
  // previous step, Ctrl with 0 the desktop's; the full-screen key enters or leaves full screen,
  // and so does Esc leave it.
  void Act(Key key);

  // The window's size was set from outside: the step becomes the largest that fits the window
  // and the monitor, and a window larger than the monitor holds takes that step's size.
  void FollowWindowSize();

  // The window reached a monitor of another scale (or its scale was changed): the steps follow
  // the scale, and the window takes the place Windows suggests.
  void MoveToDpi(UINT dpi, const RECT& suggested);

  // True while the window's size is being set from here: the size that follows is no size set
  // from outside.
  bool Resizing() const { return resizing_; }

  // The view for a client area of `width` x `height`.
  View Fit(int width, int height) const;

  UINT Dpi() const { return dpi_; }

 private:
  enum class Mode { kWindowed, kFullScreen };

  void SetStep(double step);
  void SetMode(Mode mode);
  // The largest step the room holds: the maximised window, or the work area of `monitor`.
  double LargestStep(HMONITOR monitor) const;
  // Gives the window the outer size that shows the form at the step, its corner at x, y.
  void SizeToStep(int x, int y, UINT flags);
  // Moves the window into its monitor's work area where it reaches beyond it.
  void KeepOnScreen();
  void SetWindowPlace(int x, int y, int width, int height, UINT flags);

  HWND window_ = nullptr;
  int form_width_;
  int form_height_;
  UINT dpi_ = USER_DEFAULT_SCREEN_DPI;
  double step_ = 1.0;          // the window's zoom outside full screen
  double desktop_step_ = 1.0;  // the step of the monitor's scale, for Ctrl with 0
  Mode mode_ = Mode::kWindowed;
  WINDOWPLACEMENT windowed_placement_{};  // where the window was before full screen
  bool resizing_ = false;
};

}  // namespace monostabil
