#include "platform/win32/window_view.h"

#include "platform/view/desktop_scale.h"

namespace monostabil {

namespace {

constexpr DWORD kWindowedStyle = WS_OVERLAPPEDWINDOW;

HMONITOR MonitorOf(HWND window) {
  return MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST);
}

MONITORINFO InfoOf(HMONITOR monitor) {
  MONITORINFO info{};
  info.cbSize = sizeof(info);
  if (!GetMonitorInfoW(monitor, &info)) {
    info.rcMonitor = info.rcWork =
        RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  }
  return info;
}

// The frame around a client area at a DPI: the window's outer edges less the client area's
// (left and top negative, right and bottom positive).
RECT FrameAround(UINT dpi) {
  RECT r{0, 0, 0, 0};
  AdjustWindowRectExForDpi(&r, kWindowedStyle, FALSE, 0, dpi);
  return r;
}

// The client area of a window whose outer edges are `outer` (or the room for it in a work
// area).
Rect Inside(const RECT& outer, const RECT& frame) {
  return Rect::FromEdges(outer.left - frame.left, outer.top - frame.top, outer.right - frame.right,
                         outer.bottom - frame.bottom);
}

double ScaleOfDpi(UINT dpi) {
  DesktopScaleSources sources;
  sources.windows_dpi = static_cast<double>(dpi);
  return DesktopScale(sources);
}

}  // namespace

void Win32WindowView::Open(HWND window, Point designed_place) {
  window_ = window;
  dpi_ = GetDpiForWindow(window_);
  RECT outer{};
  GetWindowRect(window_, &outer);
  OffsetRect(&outer,
             MulDiv(designed_place.x, static_cast<int>(dpi_), USER_DEFAULT_SCREEN_DPI) - outer.left,
             MulDiv(designed_place.y, static_cast<int>(dpi_), USER_DEFAULT_SCREEN_DPI) - outer.top);
  PlaceClient(state_.Open(ScaleOfDpi(dpi_), ReadAt(outer, MonitorOf(window_))));
}

void Win32WindowView::Act(Key key) {
  Apply(state_.Act(key, Read(MonitorOf(window_))));
}

void Win32WindowView::FollowWindowSize() {
  // Windows may size the window before it is opened here; the opening sets its size then.
  if (window_ == nullptr) {
    return;
  }
  const WindowChange change = state_.FollowWindowSize(Read(MonitorOf(window_)));
  if (change.client) {
    followed_ = change.client;
    PostMessageW(window_, kPlaceMessage, 0, 0);
  }
}

void Win32WindowView::PlaceFollowed() {
  if (followed_) {
    PlaceClient(*followed_);
  }
}

void Win32WindowView::MoveToDpi(UINT dpi, const RECT& suggested) {
  dpi_ = dpi;
  const HMONITOR monitor = MonitorFromRect(&suggested, MONITOR_DEFAULTTONEAREST);
  if (const auto client = state_.ChangeDesktopScale(ScaleOfDpi(dpi_), ReadAt(suggested, monitor))) {
    PlaceClient(*client);
    return;
  }
  const RECT screen = InfoOf(monitor).rcMonitor;
  SetWindowPlace(screen.left, screen.top, screen.right - screen.left, screen.bottom - screen.top,
                 0);
}

void Win32WindowView::LimitSize(MINMAXINFO* info) const {
  // Windows asks while it makes the window, before it is opened here, and a full-screen window
  // covers its monitor whatever its smallest size.
  if (window_ == nullptr || state_.FullScreen()) {
    return;
  }
  const RECT frame = FrameAround(dpi_);
  const WindowSize smallest = state_.SmallestSize(RoomOn(MonitorOf(window_)));
  info->ptMinTrackSize.x = smallest.width + frame.right - frame.left;
  info->ptMinTrackSize.y = smallest.height + frame.bottom - frame.top;
}

WindowOnScreen Win32WindowView::Read(HMONITOR monitor) const {
  RECT client{};
  GetClientRect(window_, &client);
  POINT corner{0, 0};
  ClientToScreen(window_, &corner);
  return WindowOnScreen{Rect{corner.x, corner.y, client.right, client.bottom},
                        IsZoomed(window_) != 0, RoomOn(monitor)};
}

WindowOnScreen Win32WindowView::ReadAt(const RECT& outer, HMONITOR monitor) const {
  return WindowOnScreen{Inside(outer, FrameAround(dpi_)), IsZoomed(window_) != 0, RoomOn(monitor)};
}

Rect Win32WindowView::RoomOn(HMONITOR monitor) const {
  return Inside(InfoOf(monitor).rcWork, FrameAround(dpi_));
}

// Leaving full screen puts back the placement kept when it was entered, which brings the window
// back maximised if it was (what the change's `maximise` says).
void Win32WindowView::Apply(const WindowChange& change) {
  if (change.full_screen) {
    SetFullScreen(*change.full_screen);
  }
  if (change.client) {
    PlaceClient(*change.client);
  }
}

// Full screen is the window without its frame over the whole monitor; leaving it puts the
// window back as it was, maximised or not.
void Win32WindowView::SetFullScreen(bool on) {
  const LONG_PTR style = GetWindowLongPtrW(window_, GWL_STYLE);
  resizing_ = true;
  if (on) {
    windowed_placement_.length = sizeof(windowed_placement_);
    GetWindowPlacement(window_, &windowed_placement_);
    const RECT screen = InfoOf(MonitorOf(window_)).rcMonitor;
    SetWindowLongPtrW(window_, GWL_STYLE, (style & ~LONG_PTR{kWindowedStyle}) | WS_POPUP);
    SetWindowPos(window_, HWND_TOP, screen.left, screen.top, screen.right - screen.left,
                 screen.bottom - screen.top, SWP_NOOWNERZORDER | SWP_FRAMECHANGED);
  } else {
    SetWindowLongPtrW(window_, GWL_STYLE, (style & ~LONG_PTR{WS_POPUP}) | kWindowedStyle);
    SetWindowPlacement(window_, &windowed_placement_);
    SetWindowPos(window_, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOOWNERZORDER | SWP_FRAMECHANGED);
  }
  resizing_ = false;
}

void Win32WindowView::PlaceClient(const Rect& client) {
  followed_.reset();  // this place is newer
  const RECT frame = FrameAround(dpi_);
  SetWindowPlace(client.left + frame.left, client.top + frame.top,
                 client.width + frame.right - frame.left, client.height + frame.bottom - frame.top,
                 0);
}

void Win32WindowView::SetWindowPlace(int x, int y, int width, int height, UINT flags) {
  resizing_ = true;
  SetWindowPos(window_, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE | flags);
  resizing_ = false;
}

}  // namespace monostabil
