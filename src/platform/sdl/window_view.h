// How large the desktop window shows the form, kept in one place: the zoom the user chose with
// the view's keys, full screen or not, and the view that follows from them for the window's
// present size. Presenting draws through that view and the pointer is mapped back through it.
#pragma once

#include <SDL.h>

#include "platform/sdl/window_presenter.h"
#include "platform/view/zoom_view.h"
#include "toolkit/geometry.h"
#include "toolkit/key.h"

namespace monostabil {

class WindowView {
 public:
  WindowView(SDL_Window* window, int form_width, int form_height);

  // Acts on a key the window left to its host: Ctrl with plus, minus or 0 set a new zoom, the
  // full-screen key enters or leaves full screen. True when the view may have changed.
  bool Act(Key key);

  // The view for the window drawn at `size`: in full screen the largest zoom that fits,
  // centred; otherwise the chosen zoom from the window's corner. It is kept as the current one.
  const ZoomView& Fit(WindowSize size);

  // The form pixel under a pixel of the window, by the current view.
  Point ToForm(Point window_point) const { return WindowToForm(view_, window_point); }

 private:
  void SetZoom(int zoom);
  void SetFullScreen(bool on);
  int LargestWindowZoom() const;

  SDL_Window* window_;
  int form_width_;
  int form_height_;
  int zoom_ = 1;  // the window's zoom outside full screen
  bool full_screen_ = false;
  ZoomView view_;
};

}  // namespace monostabil
