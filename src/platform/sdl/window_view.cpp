/*
 * Connects ViewState to the SDL window. Each call reads the window into a WindowOnScreen (its
 * client rectangle, whether it is maximised, and the usable room), passes it to the state, and
 * Apply carries out the WindowChange that comes back. smallest_ keeps what SDL was last told as
 * the minimum size, so SDL is called again only when that changes.
 */
#include "platform/sdl/window_view.h"

#include <cstdlib>

#include "platform/sdl/x11_repairs.h"
#include "platform/view/desktop_scale.h"

namespace monostabil {

WindowView::WindowView(SDL_Window* window, int form_width, int form_height)
    : window_(window), state_(form_width, form_height) {}

void WindowView::Open() {
  DesktopScaleSources sources;
  const int display = SDL_GetWindowDisplayIndex(window_);
  float diagonal_dpi = 0;
  float horizontal_dpi = 0;
  // The horizontal DPI is used only when both the display index and the DPI query succeed;
  // otherwise sdl_dpi stays unset.
  if (display >= 0 && SDL_GetDisplayDPI(display, &diagonal_dpi, &horizontal_dpi, nullptr) == 0) {
    sources.sdl_dpi = horizontal_dpi;
  }
  sources.x_resources = XResourcesText(window_);
  if (const char* gdk_scale = std::getenv("GDK_SCALE")) {
    sources.gdk_scale = gdk_scale;
  }
  const WindowOnScreen window = Read();
  // The client area is placed where the state's opening answer says, and the minimum size is then
  // set for the same room.
  PlaceClient(state_.Open(DesktopScale(sources), window));
  HandSmallestSize(window.room);
}

bool WindowView::Act(Key key) {
  return Apply(state_.Act(key, Read()));
}

void WindowView::FollowWindowSize() {
  const WindowOnScreen window = Read();
  Apply(state_.FollowWindowSize(window));
  HandSmallestSize(window.room);
}

WindowOnScreen WindowView::Read() const {
  WindowOnScreen window;
  SDL_GetWindowPosition(window_, &window.client.left, &window.client.top);
  SDL_GetWindowSize(window_, &window.client.width, &window.client.height);
  // SDL's maximised flag is read with the rest of the window's state.
  window.maximised = (SDL_GetWindowFlags(window_) & SDL_WINDOW_MAXIMIZED) != 0;
  window.room = UsableRoom();
  return window;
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
  // A failed border query counts as a window with no frame.
  if (SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) != 0) {
    top = left = bottom = right = 0;  // no frame, or none SDL can tell
  }
  // For example, a usable area of 0,0,1920x1040 with borders of top 30 and 2 elsewhere gives the
  // edges 2, 30, 1918, 1038.
  return Rect::FromEdges(usable.x + left, usable.y + top, usable.x + usable.w - right,
                         usable.y + usable.h - bottom);
}

bool WindowView::Apply(const WindowChange& change) {
  if (change.full_screen) {
    // Full screen uses the desktop's mode. If SDL refuses, the state is told and no client
    // placement follows.
    if (SDL_SetWindowFullscreen(window_, *change.full_screen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) !=
        0) {
      state_.FullScreenRefused();  // the window stays as it was
      return false;
    }
    // Maximising happens only together with a full-screen change.
    if (change.maximise) {
      SDL_MaximizeWindow(window_);
    }
  }
  if (change.client) {
    PlaceClient(*change.client);
  }
  // A new view with no window change still counts, so the caller fits and redraws.
  return change.new_view || change.client || change.full_screen;
}

void WindowView::PlaceClient(const Rect& client) {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  // Size and position are each set only when they differ from what SDL reports.
  if (width != client.width || height != client.height) {
    SDL_SetWindowSize(window_, client.width, client.height);
  }
  int x = 0;
  int y = 0;
  SDL_GetWindowPosition(window_, &x, &y);
  if (x != client.left || y != client.top) {
    SDL_SetWindowPosition(window_, client.left, client.top);
  }
}

void WindowView::HandSmallestSize(const std::optional<Rect>& room) {
  const WindowSize smallest = state_.SmallestSize(room);
  // SDL is told only when the smallest size changed from the last one sent.
  if (smallest != smallest_) {
    smallest_ = smallest;
    SDL_SetWindowMinimumSize(window_, smallest.width, smallest.height);
  }
}

}  // namespace monostabil
