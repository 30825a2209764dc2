/*
 * Keeps the desktop window's zoom step, the full-screen flag and the desktop's scale, and turns
 * each host event into a WindowChange or a client rectangle. Act sends keys to SetStep and
 * SetFullScreen, while FollowWindowSize and ChangeDesktopScale work the step out again from sizes
 * the platform set. Every new step is capped by LargestStep, which reads the maximised window or
 * else the room. Proposed client rectangles are placed by KeptInRoom, which measures against
 * StepSize, so step_ is updated before it is called.
 */
#include "platform/view/view_state.h"

#include <algorithm>

#include "platform/view/zoom_steps.h"

namespace monostabil {

ViewState::ViewState(int form_width, int form_height)
    : form_width_(form_width), form_height_(form_height) {}

Rect ViewState::Open(double desktop_scale, const WindowOnScreen& window) {
  desktop_scale_ = desktop_scale;
  // With no room known and the window not maximised, LargestStep answers the present step_, which
  // is 1.0 on a fresh state, so the window then opens at 100 %; a scale of 1.75 in a room holding
  // 3 gives 1.5.
  desktop_step_ = ZoomStepAtOrBelow(std::min(desktop_scale, LargestStep(window)));
  step_ = desktop_step_;
  const WindowSize size = StepSize();
  return KeptInRoom(Rect{window.client.left, window.client.top, size.width, size.height},
                    window.room);
}

WindowChange ViewState::Act(Key key, const WindowOnScreen& window) {
  switch (key) {
    case Key::kZoomIn:
      return SetStep(NextZoomStep(step_), window, false);
    case Key::kZoomOut:
      return SetStep(PreviousZoomStep(step_), window, false);
    case Key::kZoomReset:
      // whole_size lets Ctrl with 0 resize the window even when the step is already the desktop's.
      return SetStep(desktop_step_, window, true);
    case Key::kFullScreen:
      return SetFullScreen(!full_screen_, window);
    case Key::kEscape:
      return SetFullScreen(false, window);
    default:
      return {};
  }
}

WindowChange ViewState::FollowWindowSize(const WindowOnScreen& window) {
  WindowChange change;
  // The full-screen window covers its screen; step_ stays as it was for when full screen is left.
  if (full_screen_) {
    return change;
  }
  const double before = step_;
  Rect client = window.client;
  // A maximised window's size is the platform's, so it is never grown.
  if (!window.maximised) {
    client = AtLeastSmallest(client, window.room);
  }
  step_ = LargestStepIn(client.width, client.height);
  if (window.room && !window.maximised) {
    const Rect& room = *window.room;
    step_ = std::min(step_, LargestStepIn(room.width, room.height));
    // Example: a client of 1200 x 800 in a room of 1000 x 700 is reduced to the size of the room's
    // largest step.
    if (client.width > room.width || client.height > room.height) {
      const WindowSize size = StepSize();
      client.width = size.width;
      client.height = size.height;
    }
    client = KeptInRoom(client, room);
  }
  if (client != window.client) {
    change.client = client;
  }
  // Outside full screen, Fit depends only on step_, so a moved or resized window alone needs no
  // new view.
  change.new_view = step_ != before;
  return change;
}

std::optional<Rect> ViewState::ChangeDesktopScale(double desktop_scale,
                                                  const WindowOnScreen& window) {
  // The old desktop_scale_ is read before it is overwritten: a step of 2 at scale 1 moving to
  // scale 1.5 gives 3.
  const double scaled = step_ * desktop_scale / desktop_scale_;
  desktop_scale_ = desktop_scale;
  // With no room and no maximise, this is the old step_, so the step cannot grow here.
  const double largest = LargestStep(window);
  desktop_step_ = ZoomStepAtOrBelow(std::min(desktop_scale, largest));
  // In full screen the desktop's step still follows the new scale, for Ctrl with 0 afterwards.
  if (full_screen_) {
    return std::nullopt;
  }
  step_ = std::min(ZoomStepAtOrBelow(scaled), largest);
  const WindowSize size = StepSize();
  return KeptInRoom(Rect{window.client.left, window.client.top, size.width, size.height},
                    window.room);
}

WindowSize ViewState::SmallestSize(const std::optional<Rect>& room) const {
  if (!room) {
    return WindowSize{form_width_, form_height_};
  }
  // A room narrower than the form cuts the smallest width to it, and a room of width 0 still gives
  // 1.
  return WindowSize{std::clamp(room->width, 1, form_width_),
                    std::clamp(room->height, 1, form_height_)};
}

View ViewState::Fit(WindowSize size) const {
  return full_screen_ ? FittedView(form_width_, form_height_, size.width, size.height)
                      : ZoomedView(step_, form_width_, form_height_);
}

// A new step, as far as the room holds it and never below 100 %; in full screen the scale is
// the screen's, and the zoom keys change nothing. A window that is not maximised takes the
// step's size; a maximised one keeps its size and shows the form smaller or larger in it.
WindowChange ViewState::SetStep(double step, const WindowOnScreen& window, bool whole_size) {
  WindowChange change;
  if (full_screen_) {
    return change;
  }
  // The max keeps clamp's bounds in order. With no room known, zooming in from 1.5 asks for 2.0,
  // is clamped back to 1.5 and changes nothing.
  step = std::clamp(step, 1.0, std::max(1.0, LargestStep(window)));
  if (step == step_ && !whole_size) {
    return change;
  }
  // Compared before step_ is overwritten.
  change.new_view = step != step_;
  step_ = step;
  // A maximised window keeps its size, and only the view changes.
  if (!window.maximised) {
    const WindowSize size = StepSize();
    const Rect client = KeptInRoom(
        Rect{window.client.left, window.client.top, size.width, size.height}, window.room);
    if (client != window.client) {
      change.client = client;
    }
  }
  return change;
}

// Full screen remembers whether the window was maximised, as leaving it brings the window back
// as it was.
WindowChange ViewState::SetFullScreen(bool on, const WindowOnScreen& window) {
  WindowChange change;
  // Esc outside full screen, or any repeated request, gives an empty change.
  if (on == full_screen_) {
    return change;
  }
  full_screen_ = on;
  change.full_screen = on;
  change.new_view = true;
  if (on) {
    maximised_before_full_screen_ = window.maximised;
  } else {
    // FullScreenRefused flips the flag back without touching this remembered state.
    change.maximise = maximised_before_full_screen_;
  }
  return change;
}

double ViewState::LargestStep(const WindowOnScreen& window) const {
  if (window.maximised) {
    return LargestStepIn(window.client.width, window.client.height);
  }
  return window.room ? LargestStepIn(window.room->width, window.room->height) : step_;
}

double ViewState::LargestStepIn(int width, int height) const {
  return LargestStepThatFits(form_width_, form_height_, width, height);
}

WindowSize ViewState::StepSize() const {
  return WindowSize{ShownLength(form_width_, step_), ShownLength(form_height_, step_)};
}

Rect ViewState::AtLeastSmallest(Rect client, const std::optional<Rect>& room) {
  const WindowSize smallest = SmallestSize(room);
  const WindowSize size{client.width, client.height};
  // Example: with a smallest size of 320 x 200, a window set to 300 x 200 is grown and that size
  // remembered; set to 300 x 200 again, it is kept. A different smaller size is grown again.
  if ((size.width >= smallest.width && size.height >= smallest.height) ||
      size == given_back_from_) {
    return client;
  }
  given_back_from_ = size;
  client.width = std::max(client.width, smallest.width);
  client.height = std::max(client.height, smallest.height);
  return client;
}

Rect ViewState::KeptInRoom(Rect client, const std::optional<Rect>& room) const {
  if (!room) {
    return client;
  }
  const WindowSize step = StepSize();
  // Only the part of the window that shows the form must lie in the room. Window space beyond the
  // form may reach out of it.
  const int shown_width = std::min(client.width, step.width);
  const int shown_height = std::min(client.height, step.height);
  // When the room is narrower than the shown width, the outer max wins and the left edge sits at
  // room->left. Example: a room at 0, 1000 wide, a client at 900 and a shown width of 320 give
  // min(900, 680) = 680.
  client.left = std::max(room->left, std::min(client.left, room->Right() - shown_width));
  client.top = std::max(room->top, std::min(client.top, room->Bottom() - shown_height));
  return client;
}

}  // namespace monostabil
