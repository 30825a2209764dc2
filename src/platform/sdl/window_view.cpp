#include "platform/sdl/window_view.h"

#include <algorithm>

namespace monostabil {

WindowView::WindowView(SDL_Window* window, int form_width, int form_height)
    : window_(window), form_width_(form_width), form_height_(form_height) {}

bool WindowView::Act(Key key) {
  switch (key) {
    case Key::kZoomIn:
      SetZoom(zoom_ + 1);
      return true;
    case Key::kZoomOut:
      SetZoom(zoom_ - 1);
      return true;
    case Key::kZoomReset:
      SetZoom(1);
      return true;
    case Key::kFullScreen:
      SetFullScreen(!full_screen_);
      return true;
    default:
      return false;
  }
}

const ZoomView& WindowView::Fit(WindowSize size) {
  view_ = full_screen_ ? CentredView(form_width_, form_height_, size.width, size.height)
                       : ZoomView{zoom_, Point{}};
  return view_;
}

// A new zoom of the window, between 1 and as large as the screen holds the window with its
// frame. In full screen the zoom is the screen's, and these keys change nothing.
void WindowView::SetZoom(int zoom) {
  if (full_screen_) {
    return;
  }
  zoom = std::clamp(zoom, 1, LargestWindowZoom());
  if (zoom == zoom_) {
    return;
  }
  zoom_ = zoom;
  SDL_SetWindowSize(window_, form_width_ * zoom_, form_height_ * zoom_);
}

int WindowView::LargestWindowZoom() const {
  SDL_Rect usable;
  const int display = SDL_GetWindowDisplayIndex(window_);
  if (display < 0 || SDL_GetDisplayUsableBounds(display, &usable) != 0) {
    return 1;
  }
  int top = 0;
  int left = 0;
  int bottom = 0;
  int right = 0;
  SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right);
  return LargestZoom(form_width_, form_height_, usable.w - left - right, usable.h - top - bottom);
}

void WindowView::SetFullScreen(bool on) {
  if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    return;  // the window stays as it was
  }
  full_screen_ = on;
}

}  // namespace monostabil
