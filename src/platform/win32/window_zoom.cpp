/*
 * Keeps the window's zoom step and mode and turns them into sizes and places through SetWindowPos.
 * OpenAtDesktopScale must come first, because it stores the window and the DPI that the other
 * methods read. Keys reach SetStep and SetMode through Act, sizes set from outside come through
 * FollowWindowSize, and DPI changes come through MoveToDpi. Every move holds resizing_ true, so
 * the host can use Resizing to tell the size messages this causes from sizes set from outside.
 */
#include "platform/win32/window_zoom.h"

#include <algorithm>

#include "platform/view/desktop_scale.h"
#include "platform/view/zoom_steps.h"

namespace monostabil {

namespace {

constexpr DWORD kWindowedStyle = WS_OVERLAPPEDWINDOW;

HMONITOR MonitorOf(HWND window) {
  return MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST);
}

MONITORINFO InfoOf(HMONITOR monitor) {
  MONITORINFO info{};
  info.cbSize = sizeof(info);
  // Where the monitor cannot be read, both rectangles become the primary screen's size at the
  // origin.
  if (!GetMonitorInfoW(monitor, &info)) {
    info.rcMonitor = info.rcWork =
        RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  }
  return info;
}

// The frame around a client area at a DPI: how much wider and taller the window is.
SIZE FrameSize(UINT dpi) {
  RECT r{0, 0, 0, 0};
  // An empty client rectangle grows by the frame: left and top go negative, right and bottom
  // positive, so the differences are the frame's whole width and height, with no menu and no
  // extended style.
  AdjustWindowRectExForDpi(&r, kWindowedStyle, FALSE, 0, dpi);
  return SIZE{r.right - r.left, r.bottom - r.top};
}

double StepOfDpi(UINT dpi, double largest) {
  DesktopScaleSources sources;
  sources.windows_dpi = static_cast<double>(dpi);
  return StepForDesktopScale(sources, largest);
}

}  // namespace

void WindowZoom::OpenAtDesktopScale(HWND window, Point designed_place) {
  window_ = window;
  dpi_ = GetDpiForWindow(window_);
  desktop_step_ = StepOfDpi(dpi_, LargestStep(MonitorOf(window_)));
  step_ = desktop_step_;
  // The designed corner is in 96 DPI pixels, so at 144 DPI (100, 50) becomes (150, 75).
  SizeToStep(MulDiv(designed_place.x, static_cast<int>(dpi_), USER_DEFAULT_SCREEN_DPI),
             MulDiv(designed_place.y, static_cast<int>(dpi_), USER_DEFAULT_SCREEN_DPI), 0);
  KeepOnScreen();
}

void WindowZoom::Act(Key key) {
  switch (key) {
    case Key::kZoomIn:
      SetStep(NextZoomStep(step_));
      break;
    case Key::kZoomOut:
      SetStep(PreviousZoomStep(step_));
      break;
    case Key::kZoomReset:
      SetStep(desktop_step_);
      break;
    case Key::kFullScreen:
      SetMode(mode_ == Mode::kWindowed ? Mode::kFullScreen : Mode::kWindowed);
      break;
    case Key::kEscape:
      if (mode_ == Mode::kFullScreen) {
        SetMode(Mode::kWindowed);
      }
      break;
    default:
      break;
  }
}

void WindowZoom::FollowWindowSize() {
  // Windows may size the window before it is opened here; the opening sets its size then.
  if (window_ == nullptr || mode_ == Mode::kFullScreen) {
    return;
  }
  RECT client{};
  GetClientRect(window_, &client);
  // The step comes from the client area first; a maximised window ends here, because its room is
  // its own client area.
  step_ = LargestStepThatFits(form_width_, form_height_, client.right, client.bottom);
  if (IsZoomed(window_)) {
    return;
  }
  const double largest = LargestStep(MonitorOf(window_));
  // A window dragged larger than its monitor's work area holds is shrunk to the largest step that
  // fits, and its corner stays where it is.
  if (step_ > largest) {
    step_ = largest;
    SizeToStep(0, 0, SWP_NOMOVE);
  }
  KeepOnScreen();
}

void WindowZoom::MoveToDpi(UINT dpi, const RECT& suggested) {
  // This is computed before dpi_ changes, so the form keeps its size on the desk: step 2 at 96 DPI
  // becomes 3 at 144.
  const double scaled = step_ * dpi / dpi_;
  dpi_ = dpi;
  const HMONITOR monitor = MonitorFromRect(&suggested, MONITOR_DEFAULTTONEAREST);
  desktop_step_ = StepOfDpi(dpi_, LargestStep(monitor));
  if (mode_ == Mode::kFullScreen) {
    const RECT screen = InfoOf(monitor).rcMonitor;
    SetWindowPlace(screen.left, screen.top, screen.right - screen.left, screen.bottom - screen.top,
                   0);
    return;
  }
  // The scaled step is taken to a zoom step at or below it and capped by the new monitor's room.
  step_ = std::min(ZoomStepAtOrBelow(scaled), LargestStep(monitor));
  SizeToStep(suggested.left, suggested.top, 0);
}

View WindowZoom::Fit(int width, int height) const {
  return mode_ == Mode::kFullScreen ? FittedView(form_width_, form_height_, width, height)
                                    : ZoomedView(step_, form_width_, form_height_);
}

// A new step, as far as the room holds it; in full screen the scale is the monitor's, and the
// zoom keys change nothing. A window that is not maximised takes the step's size; a maximised
// one keeps its size and shows the form smaller or larger in it.
void WindowZoom::SetStep(double step) {
  if (mode_ == Mode::kFullScreen) {
    return;
  }
  step = std::min(step, LargestStep(MonitorOf(window_)));
  if (step == step_) {
    return;
  }
  step_ = step;
  if (!IsZoomed(window_)) {
    SizeToStep(0, 0, SWP_NOMOVE);
    KeepOnScreen();
  }
}

// Full screen is the window without its frame over the whole monitor; leaving it puts the
// window back as it was, maximised or not.
void WindowZoom::SetMode(Mode mode) {
  const LONG_PTR style = GetWindowLongPtrW(window_, GWL_STYLE);
  mode_ = mode;
  // This is held true across both branches, because the style change and the moves send size
  // messages that are no sizes from outside.
  resizing_ = true;
  if (mode == Mode::kFullScreen) {
    // GetWindowPlacement needs length set. Leaving full screen is reached only from full screen,
    // so the placement restored below is always the one saved here.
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

double WindowZoom::LargestStep(HMONITOR monitor) const {
  if (IsZoomed(window_)) {
    RECT client{};
    GetClientRect(window_, &client);
    return LargestStepThatFits(form_width_, form_height_, client.right, client.bottom);
  }
  const RECT work = InfoOf(monitor).rcWork;
  const SIZE frame = FrameSize(dpi_);
  return LargestStepThatFits(form_width_, form_height_, work.right - work.left - frame.cx,
                             work.bottom - work.top - frame.cy);
}

void WindowZoom::SizeToStep(int x, int y, UINT flags) {
  const SIZE frame = FrameSize(dpi_);
  SetWindowPlace(x, y, ShownLength(form_width_, step_) + frame.cx,
                 ShownLength(form_height_, step_) + frame.cy, flags);
}

void WindowZoom::KeepOnScreen() {
  RECT r{};
  GetWindowRect(window_, &r);
  const RECT work = InfoOf(MonitorOf(window_)).rcWork;
  // Each coordinate is clamped first so the far edge stays inside, then so the near edge does. A
  // window 800 wide at x 1500 on a work area from 0 to 1920 moves to 1120, and one wider than the
  // work area ends at its left edge.
  const LONG x = std::max(work.left, std::min(r.left, work.right - (r.right - r.left)));
  const LONG y = std::max(work.top, std::min(r.top, work.bottom - (r.bottom - r.top)));
  if (x != r.left || y != r.top) {
    SetWindowPlace(x, y, 0, 0, SWP_NOSIZE);
  }
}

void WindowZoom::SetWindowPlace(int x, int y, int width, int height, UINT flags) {
  // SetWindowPos sends its size messages before it returns, so the handlers that run meanwhile see
  // Resizing() true.
  resizing_ = true;
  SetWindowPos(window_, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE | flags);
  resizing_ = false;
}

}  // namespace monostabil
