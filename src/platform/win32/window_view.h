// The Windows window's view applied to its window. Every decision (the zoom step, following a
// size set from outside, keeping the form on the monitor, full screen, the smallest size) is
// ViewState's; this reads the window and its monitor into what the state asks for and applies
// what it answers: the client area's size and place, full screen as a frameless window over
// the monitor and back, the smallest size Windows lets the window be dragged to. It also
// follows the monitor's DPI, which is the desktop's scale there (the manifest declares
// per-monitor DPI awareness, so Windows never scales the window itself).
#pragma once

#include <windows.h>

#include <optional>

#include "platform/view/scaled_view.h"
#include "platform/view/view_state.h"
#include "toolkit/geometry.h"
#include "toolkit/key.h"

namespace monostabil {

class Win32WindowView {
 public:
  // Posted to the window by FollowWindowSize: its handler calls PlaceFollowed.
  static constexpr UINT kPlaceMessage = WM_APP + 1;

  Win32WindowView(int form_width, int form_height) : state_(form_width, form_height) {}

  // Sizes and places the window, before it is shown, at the step of its monitor's scale (no
  // larger than the monitor holds), its corner at `designed_place` grown by the same scale.
  void Open(HWND window, Point designed_place);

  // Acts on a key the window left to its host (ViewState::Act).
  void Act(Key key);

  // The window's size was set from outside (ViewState::FollowWindowSize). Where the window is
  // to take another size or place, that is done by PlaceFollowed, after a posted message:
  // under Wine a size set from outside comes while Wine handles the X window manager's event,
  // and a size set during that never reaches the X window.
  void FollowWindowSize();
  void PlaceFollowed();

  // The window reached a monitor of another scale (or its scale was changed): the steps follow
  // the scale, and the window takes the place Windows suggests.
  void MoveToDpi(UINT dpi, const RECT& suggested);

  // WM_GETMINMAXINFO: the window is never dragged smaller than ViewState::SmallestSize.
  void LimitSize(MINMAXINFO* info) const;

  // True while the window's size is being set from here: the size that follows is no size set
  // from outside.
  bool Resizing() const { return resizing_; }

  // The view for a client area of `width` x `height`.
  View Fit(int width, int height) const { return state_.Fit(WindowSize{width, height}); }

  UINT Dpi() const { return dpi_; }

 private:
  // The window as it stands on `monitor`, or as it would stand at `outer` (its outer
  // rectangle) there.
  WindowOnScreen Read(HMONITOR monitor) const;
  WindowOnScreen ReadAt(const RECT& outer, HMONITOR monitor) const;
  // The room for the client area on the monitor's work area, less the window's frame.
  Rect RoomOn(HMONITOR monitor) const;
  void Apply(const WindowChange& change);
  void SetFullScreen(bool on);
  // Gives the client area `client` (on the screen), the frame around it.
  void PlaceClient(const Rect& client);
  void SetWindowPlace(int x, int y, int width, int height, UINT flags);

  HWND window_ = nullptr;
  UINT dpi_ = USER_DEFAULT_SCREEN_DPI;
  ViewState state_;
  WINDOWPLACEMENT windowed_placement_{};  // where the window was before full screen
  std::optional<Rect> followed_;          // the client area FollowWindowSize asks for
  bool resizing_ = false;
};

}  // namespace monostabil
