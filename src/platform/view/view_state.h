// How large a desktop window shows the form, kept as one state with no platform calls: the zoom
// step, full screen, and what they ask of the window. The desktop (SDL) and the Windows hosts
// read their window into a WindowOnScreen, hand it with the event, apply the WindowChange this
// answers (the client area's size and place, full screen on or off, maximise) and draw through
// the View it fits to the window's size; the pointer is mapped back through that view.
//
// What it keeps to:
//  - The zoom steps are 100 %, 125 %, 150 %, 200 %, 250 %, 300 % and then every whole number,
//    as far as the room holds the whole form: the screen's usable area less the window's frame,
//    or the window itself while it is maximised (where a new step changes the view, not the
//    window's size).
//  - The window opens at the step of the desktop's scale, no larger than the room holds. Ctrl
//    with 0 comes back to that step, and gives a window whose size was cut (by a small screen,
//    by the window manager, by anything) the step's whole size again.
//  - A size set from outside (maximised, restored, dragged, the screen changed) is followed:
//    the step becomes the largest that fits the window and the room, and a window larger than
//    the room takes that step's size.
//  - The form the window shows is kept in the room: a window that reaches beyond it is moved.
//  - The window's smallest size is the form at 100 %, where the room holds that: the host hands
//    it to its platform, and a window set smaller all the same (by a window manager that was
//    told no smallest size) is given that size back. Set to the same smaller size again, it
//    keeps it, so a window manager that insists is not fought for ever; Ctrl with 0 then gives
//    the form back.
//  - Full screen shows the form as large as the screen holds it, whole number or not, centred;
//    leaving it maximises the window again if it was maximised before.
#pragma once

#include <optional>

#include "platform/view/scaled_view.h"
#include "toolkit/geometry.h"
#include "toolkit/key.h"

namespace monostabil {

// What a host knows of its window when it asks the state.
struct WindowOnScreen {
  Rect client;  // the client area: where it lies on the screen, and its size
  bool maximised = false;
  // Where the client area may lie: the screen's usable area less the window's frame. None
  // where the platform cannot tell.
  std::optional<Rect> room;
};

// What the host is to do to its window; only what is set.
struct WindowChange {
  std::optional<Rect> client;       // give the client area this place and size
  std::optional<bool> full_screen;  // enter (true) or leave (false) full screen
  bool maximise = false;            // maximise the window (after leaving full screen)
  bool new_view = false;            // the step or full screen changed: fit the view again

  friend bool operator==(const WindowChange&, const WindowChange&) = default;
};

class ViewState {
 public:
  ViewState(int form_width, int form_height);

  // The window opens at the step of the desktop's `scale` (1 at 96 dpi, 2 on a 200 % desktop):
  // answers the client area that step gives at the window's corner, kept in the room.
  Rect Open(double desktop_scale, const WindowOnScreen& window);

  // Acts on a key the window left to its host: Ctrl with plus or minus takes the next or the
  // previous step, Ctrl with 0 the desktop's (and that step's size even at the same step);
  // the full-screen key enters or leaves full screen, and so does Esc leave it.
  WindowChange Act(Key key, const WindowOnScreen& window);

  // The window's size or its screen was changed from outside.
  WindowChange FollowWindowSize(const WindowOnScreen& window);

  // The desktop's scale changed under the window (it reached a monitor of another DPI): the
  // step keeps its proportion to the scale, as far as the room holds it, and the desktop's
  // step follows. Answers the client area at `window`'s corner (where the platform suggests it
  // goes); none in full screen, where the window keeps covering its screen.
  std::optional<Rect> ChangeDesktopScale(double desktop_scale, const WindowOnScreen& window);

  // The platform refused the last change of full screen: the window stays as it was.
  void FullScreenRefused() { full_screen_ = !full_screen_; }

  // The smallest client area the window may be given: the form at 100 %, cut to the room
  // where the room is smaller.
  WindowSize SmallestSize(const std::optional<Rect>& room) const;

  // The view for a client area of `size`: the form at the step from the corner, or, in full
  // screen, as large as the area holds it, centred.
  View Fit(WindowSize size) const;

  double Step() const { return step_; }
  bool FullScreen() const { return full_screen_; }

 private:
  WindowChange SetStep(double step, const WindowOnScreen& window, bool whole_size);
  WindowChange SetFullScreen(bool on, const WindowOnScreen& window);
  // The largest step the window may take: what the maximised window holds, else the room;
  // the present step where the room is unknown.
  double LargestStep(const WindowOnScreen& window) const;
  double LargestStepIn(int width, int height) const;
  WindowSize StepSize() const;
  // `client`, grown to SmallestSize where it is smaller, unless it was given that size back
  // from the same size before.
  Rect AtLeastSmallest(Rect client, const std::optional<Rect>& room);
  // `client` moved where it reaches beyond the room, so the form it shows lies in the room.
  Rect KeptInRoom(Rect client, const std::optional<Rect>& room) const;

  int form_width_;
  int form_height_;
  double step_ = 1.0;           // the window's zoom outside full screen
  double desktop_scale_ = 1.0;  // the desktop's scale, which a new one is compared with
  double desktop_step_ = 1.0;   // the step of the desktop's scale, for Ctrl with 0
  bool full_screen_ = false;
  bool maximised_before_full_screen_ = false;
  std::optional<WindowSize> given_back_from_;  // the last size below the smallest set from outside
};

}  // namespace monostabil
