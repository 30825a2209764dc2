#include "platform/sdl/window_view.h"

#include <algorithm>
#include <cstdlib>

#include "platform/sdl/x11_repairs.h"
#include "platform/view/desktop_scale.h"
#include "platform/view/zoom_steps.h"

namespace monostabil {

WindowView::WindowView(SDL_Window* window, int form_width, int form_height)
    : window_(window),
      form_width_(form_width),
      form_height_(form_height),
      view_(ZoomedView(1.0, form_width, form_height)) {}

void WindowView::SizeToDesktopScale() {
  DesktopScaleSources sources;
  const int display = SDL_GetWindowDisplayIndex(window_);
  float diagonal_dpi = 0;
  float horizontal_dpi = 0;
  if (display >= 0 && SDL_GetDisplayDPI(display, &diagonal_dpi, &horizontal_dpi, nullptr) == 0) {
    sources.sdl_dpi = horizontal_dpi;
  }
  sources.x_resources = XResourcesText(window_);
  if (const char* gdk_scale = std::getenv("GDK_SCALE")) {
    sources.gdk_scale = gdk_scale;
  }
  desktop_step_ = StepForDesktopScale(sources, LargestStep());
  SetStep(desktop_step_);
}

bool WindowView::Act(Key key) {
  switch (key) {
    case Key::kZoomIn:
      return SetStep(NextZoomStep(step_));
    case Key::kZoomOut:
      return SetStep(PreviousZoomStep(step_));
    case Key::kZoomReset:
      return SetStep(desktop_step_);
    case Key::kFullScreen:
      SetFullScreen(!full_screen_);
      return true;
    case Key::kEscape:
      if (!full_screen_) {
        return false;
      }
      SetFullScreen(false);
      return true;
    default:
      return false;
  }
}

void WindowView::FollowWindowSize() {
  if (full_screen_) {
    return;
  }
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  step_ = LargestStepThatFits(form_width_, form_height_, width, height);
  const std::optional<Rect> room = UsableRoom();
  if (!room || Maximised()) {
    return;
  }
  step_ =
      std::min(step_, LargestStepThatFits(form_width_, form_height_, room->width, room->height));
  if (width > room->width || height > room->height) {
    SDL_SetWindowSize(window_, ShownLength(form_width_, step_), ShownLength(form_height_, step_));
  }
  KeepOnScreen();
}

const View& WindowView::Fit(WindowSize size) {
  view_ = full_screen_ ? FittedView(form_width_, form_height_, size.width, size.height)
                       : ZoomedView(step_, form_width_, form_height_);
  return view_;
}

// A new step, as far as the room holds it and never below 100 %; in full screen the scale is
// the screen's, and the zoom keys change nothing. A window that is not maximised takes the
// step's size; a maximised one keeps its size and shows the form smaller or larger in it.
bool WindowView::SetStep(double step) {
  if (full_screen_) {
    return false;
  }
  step = std::clamp(step, 1.0, std::max(1.0, LargestStep()));
  if (step == step_) {
    return false;
  }
  step_ = step;
  if (!Maximised()) {
    SDL_SetWindowSize(window_, ShownLength(form_width_, step_), ShownLength(form_height_, step_));
    KeepOnScreen();
  }
  return true;
}

// Full screen remembers whether the window was maximised, as leaving it brings the window back
// as it was.
void WindowView::SetFullScreen(bool on) {
  const bool maximised = Maximised();
  if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    return;  // the window stays as it was
  }
  full_screen_ = on;
  if (on) {
    maximised_before_full_screen_ = maximised;
  } else if (maximised_before_full_screen_) {
    SDL_MaximizeWindow(window_);
  }
}

bool WindowView::Maximised() const {
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_MAXIMIZED) != 0;
}

std::optional<Rect> WindowView::UsableRoom() const {
  SDL_Rect usable;
  const int display = SDL_GetWindowDisplayIndex(window_);
  if (display < 0 || SDL_GetDisplayUsableBounds(display, &usable) != 0) {
    return std::nullopt;
  }
  int top = 0;
  int left = 0;
  int bottom = 0;
  int right = 0;
  if (SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) != 0) {
    top = left = bottom = right = 0;  // no frame, or none SDL can tell
  }
  return Rect::FromEdges(usable.x + left, usable.y + top, usable.x + usable.w - right,
                         usable.y + usable.h - bottom);
}

double WindowView::LargestStep() const {
  if (Maximised()) {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    return LargestStepThatFits(form_width_, form_height_, width, height);
  }
  const std::optional<Rect> room = UsableRoom();
  return room ? LargestStepThatFits(form_width_, form_height_, room->width, room->height) : step_;
}

// Moves the window's client area into the room on the screen where it reaches beyond it, so
// a window that grew or a screen that shrank leaves no part of the form out of sight.
void WindowView::KeepOnScreen() {
  const std::optional<Rect> room = UsableRoom();
  if (!room) {
    return;
  }
  int x = 0;
  int y = 0;
  SDL_GetWindowPosition(window_, &x, &y);
  const int width = ShownLength(form_width_, step_);
  const int height = ShownLength(form_height_, step_);
  const int new_x = std::max(room->left, std::min(x, room->Right() - width));
  const int new_y = std::max(room->top, std::min(y, room->Bottom() - height));
  if (new_x != x || new_y != y) {
    SDL_SetWindowPosition(window_, new_x, new_y);
  }
}

}  // namespace monostabil
