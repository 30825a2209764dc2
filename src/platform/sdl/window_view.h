// The desktop window's view applied to its SDL window. Every decision (the zoom step, following
// a size set from outside, keeping the form on the screen, full screen, the smallest size) is
// ViewState's; this reads the window into what the state asks for, applies what it answers
// (the client area's size and place, full screen on or off, maximise) and hands SDL the
// window's smallest size.
#pragma once

#include <SDL.h>

#include <optional>

#include "platform/view/scaled_view.h"
#include "platform/view/view_state.h"
#include "toolkit/key.h"

namespace monostabil {

class WindowView {
 public:
  WindowView(SDL_Window* window, int form_width, int form_height);

  // Sizes the window, before it is shown, to the step of the desktop's scale (SDL's display
  // DPI, Xft.dpi in the X resources, GDK_SCALE), as far as the screen's usable area holds it.
  void Open();

  // Acts on a key the window left to its host (ViewState::Act). True when the view may have
  // changed.
  bool Act(Key key);

  // The window's size or screen was changed from outside (ViewState::FollowWindowSize).
  void FollowWindowSize();

  // The view for the window drawn at `size`.
  View Fit(WindowSize size) const { return state_.Fit(size); }

 private:
  WindowOnScreen Read() const;
  // The room for the window's client area on the screen's usable area, less the window's
  // frame, where it lies on the screen; none where SDL cannot tell.
  std::optional<Rect> UsableRoom() const;
  bool Apply(const WindowChange& change);
  void PlaceClient(const Rect& client);
  // Tells SDL (and through it the window manager) the smallest size the window may take, when
  // it changed.
  void HandSmallestSize(const std::optional<Rect>& room);

  SDL_Window* window_;
  ViewState state_;
  WindowSize smallest_;  // as SDL was last told
};

}  // namespace monostabil
