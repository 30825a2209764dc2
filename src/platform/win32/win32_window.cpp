#include "platform/win32/win32_window.h"

#include <windowsx.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/view/desktop_scale.h"
#include "platform/view/zoom_steps.h"
#include "platform/win32/gdi_presenter.h"
#include "platform/win32/win32_keys.h"
#include "toolkit/form_driver.h"

namespace monostabil {

namespace {

constexpr wchar_t kClassName[] = L"Monostabil";
constexpr DWORD kWindowedStyle = WS_OVERLAPPEDWINDOW;
// The timer that drives the form's timers while Windows runs a loop of its own (the window
// being moved or resized, its system menu open) and the program's loop waits for it.
constexpr UINT_PTR kModalLoopTimer = 1;
// The longest single wait for a timer; a longer one is waited for in parts.
constexpr int64_t kLongestWaitMs = 1'000'000;
constexpr double kOneToOne = 1.0;
// 100 ns steps from 1601-01-01 (Windows' file times) to 1970-01-01.
constexpr long long kUnixEpochInFileTime = 116444736000000000LL;

enum class WindowMode { kWindowed, kFullScreen };

class Win32Window {
 public:
  Win32Window(TForm& form, const Win32WindowSpec& spec)
      : form_(&form), spec_(spec), driver_(form, presenter_) {}
  Win32Window(const Win32Window&) = delete;
  Win32Window& operator=(const Win32Window&) = delete;
  ~Win32Window() {
    if (hwnd_ != nullptr) {
      DestroyWindow(hwnd_);
    }
    for (HICON icon : {small_icon_, big_icon_}) {
      if (icon != nullptr) {
        DestroyIcon(icon);
      }
    }
  }

  bool Open(Win32Failure* failure) {
    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof(window_class);
    window_class.lpfnWndProc = &Win32Window::Procedure;
    window_class.hInstance = spec_.instance;
    window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    window_class.lpszClassName = kClassName;
    // No background brush and no redraw of the whole window on resizing: WM_PAINT covers
    // every pixel Windows asks for, the white beyond the form included.
    if (RegisterClassExW(&window_class) == 0) {
      *failure = Win32Failure{Win32Step::kRegisterClass, GetLastError()};
      return false;
    }
    const Point place = form_->ScreenPlace();
    const Rect& form = form_->Frame().Bounds();
    if (CreateWindowExW(0, kClassName, L"", kWindowedStyle, place.x, place.y, form.width,
                        form.height, nullptr, nullptr, spec_.instance, this) == nullptr) {
      *failure = Win32Failure{Win32Step::kCreateWindow, GetLastError()};
      return false;
    }
    // The window now stands on the monitor of its designed place and knows that monitor's
    // scale: it opens at the zoom step of that scale (as far as the monitor holds it), and
    // its place, designed for 96 dpi, grows by the same scale.
    dpi_ = GetDpiForWindow(hwnd_);
    ShowIcons();
    DesktopScaleSources sources;
    sources.windows_dpi = static_cast<double>(dpi_);
    zoom_step_ = StepForDesktopScale(sources, LargestStep(MonitorOf(hwnd_)));
    SizeToZoom(MulDiv(place.x, static_cast<int>(dpi_), USER_DEFAULT_SCREEN_DPI),
               MulDiv(place.y, static_cast<int>(dpi_), USER_DEFAULT_SCREEN_DPI), 0);
    FitView();
    driver_.Settle();
    ShowWindow(hwnd_, spec_.show_command);
    return true;
  }

  // Runs until the window is closed (0) or waiting for its messages fails (1).
  int Run(Win32Failure* failure) {
    MSG message;
    for (;;) {
      while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
          return static_cast<int>(message.wParam);
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
      }
      const DWORD wait = FireAndSettle();
      if (MsgWaitForMultipleObjectsEx(0, nullptr, wait, QS_ALLINPUT, MWMO_INPUTAVAILABLE) ==
          WAIT_FAILED) {
        *failure = Win32Failure{Win32Step::kWaitForMessages, GetLastError()};
        return 1;
      }
    }
  }

 private:
  static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM w, LPARAM l) {
    if (message == WM_NCCREATE) {
      auto* window =
          static_cast<Win32Window*>(reinterpret_cast<const CREATESTRUCTW*>(l)->lpCreateParams);
      SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(window));
      window->hwnd_ = hwnd;
      window->presenter_.Attach(hwnd);
    }
    auto* window = reinterpret_cast<Win32Window*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (window == nullptr) {
      return DefWindowProcW(hwnd, message, w, l);
    }
    if (message == WM_NCDESTROY) {
      SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
      window->hwnd_ = nullptr;
      return DefWindowProcW(hwnd, message, w, l);
    }
    return window->Handle(message, w, l);
  }

  LRESULT Handle(UINT message, WPARAM w, LPARAM l) {
    switch (message) {
      case WM_CLOSE:
        DestroyWindow(hwnd_);
        return 0;
      case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
      case WM_ERASEBKGND:
        return 1;
      case WM_PAINT:
        if (presenter_.Paint()) {
          ReportFirstFrame();
        }
        return 0;
      case WM_SIZE:
        if (w == SIZE_MINIMIZED) {
          // The release of a held button or key may now go to another window, or nowhere.
          EndPresses();
        } else {
          FitView();
        }
        SettleInModalLoop();
        return 0;
      case WM_DPICHANGED:
        MoveToDpi(HIWORD(w), *reinterpret_cast<const RECT*>(l));
        return 0;
      case WM_LBUTTONDOWN:
        // The window keeps the pointer while the button is held, so the release comes here
        // wherever it happens.
        SetCapture(hwnd_);
        mouse_held_ = true;
        driver_.Press(FormPoint(l));
        return 0;
      case WM_MOUSEMOVE:
        driver_.Move(FormPoint(l));
        return 0;
      case WM_LBUTTONUP:
        if (mouse_held_) {
          mouse_held_ = false;
          driver_.Release(FormPoint(l));
          ReleaseCapture();
        }
        return 0;
      case WM_CAPTURECHANGED:
        // Another window took the pointer while the button was held.
        if (mouse_held_) {
          EndPresses();
        }
        return 0;
      case WM_CANCELMODE:
        EndPresses();
        break;
      case WM_KILLFOCUS:
        EndPresses();
        driver_.LoseFocus();
        return 0;
      case WM_KEYDOWN:
      case WM_SYSKEYDOWN: {
        const Win32Key read = ReadKeyMessage(w, l);
        ViewKey(driver_.KeyDown(read.key, read.modifiers, read.repeat));
        // Alt's own keys (Alt+F4, Alt+Space, F10) stay the system's.
        return message == WM_SYSKEYDOWN ? DefWindowProcW(hwnd_, message, w, l) : 0;
      }
      case WM_KEYUP:
      case WM_SYSKEYUP:
        driver_.KeyUp(ReadKeyMessage(w, l).key);
        return message == WM_SYSKEYUP ? DefWindowProcW(hwnd_, message, w, l) : 0;
      case WM_CHAR:
        driver_.TypeCharacter(static_cast<char32_t>(w));
        return 0;
      case WM_ENTERSIZEMOVE:
      case WM_ENTERMENULOOP:
        ++modal_loops_;
        SettleInModalLoop();
        break;
      case WM_EXITSIZEMOVE:
      case WM_EXITMENULOOP:
        modal_loops_ = std::max(0, modal_loops_ - 1);
        if (modal_loops_ == 0) {
          KillTimer(hwnd_, kModalLoopTimer);
        }
        break;
      case WM_TIMER:
        if (w == kModalLoopTimer) {
          SettleInModalLoop();
          return 0;
        }
        break;
      default:
        break;
    }
    return DefWindowProcW(hwnd_, message, w, l);
  }

  // Fires the timers that are due, shows what changed and answers how long to wait for the
  // next timer.
  DWORD FireAndSettle() {
    driver_.FireDueTimers();
    const Settled settled = driver_.Settle();
    if (!settled.wait_ms) {
      return INFINITE;
    }
    return static_cast<DWORD>(std::clamp<int64_t>(*settled.wait_ms, 0, kLongestWaitMs));
  }

  // While Windows runs a loop of its own, the program's loop does not come round: a timer of
  // the window's brings the form's timers and what changed to the screen instead.
  void SettleInModalLoop() {
    if (modal_loops_ == 0) {
      return;
    }
    const DWORD wait = FireAndSettle();
    if (wait == INFINITE) {
      KillTimer(hwnd_, kModalLoopTimer);
    } else {
      SetTimer(hwnd_, kModalLoopTimer, std::max<DWORD>(wait, USER_TIMER_MINIMUM), nullptr);
    }
  }

  void EndPresses() {
    if (mouse_held_) {
      mouse_held_ = false;
      if (GetCapture() == hwnd_) {
        ReleaseCapture();
      }
    }
    driver_.LoseInput();
  }

  Point FormPoint(LPARAM l) const {
    return WindowToForm(presenter_.CurrentView(), Point{GET_X_LPARAM(l), GET_Y_LPARAM(l)});
  }

  void ViewKey(Key key) {
    switch (key) {
      case Key::kZoomIn:
        SetZoomStep(NextZoomStep(zoom_step_));
        break;
      case Key::kZoomOut:
        SetZoomStep(PreviousZoomStep(zoom_step_));
        break;
      case Key::kZoomReset:
        SetZoomStep(kOneToOne);
        break;
      case Key::kFullScreen:
        SetMode(mode_ == WindowMode::kWindowed ? WindowMode::kFullScreen : WindowMode::kWindowed);
        break;
      case Key::kEscape:
        if (mode_ == WindowMode::kFullScreen) {
          SetMode(WindowMode::kWindowed);
        }
        break;
      default:
        break;
    }
  }

  static HMONITOR MonitorOf(HWND hwnd) { return MonitorFromWindow(hwnd, MONITOR_DEFAULTTONEAREST); }

  static MONITORINFO InfoOf(HMONITOR monitor) {
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    if (!GetMonitorInfoW(monitor, &info)) {
      info.rcMonitor = info.rcWork =
          RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    }
    return info;
  }

  // The outer size of a window whose client area is `width` x `height` at the window's DPI.
  SIZE OuterSize(int width, int height) const {
    RECT r{0, 0, width, height};
    AdjustWindowRectExForDpi(&r, kWindowedStyle, FALSE, 0, dpi_);
    return SIZE{r.right - r.left, r.bottom - r.top};
  }

  // The largest zoom step at which the window, frame and all, fits the monitor's work area.
  double LargestStep(HMONITOR monitor) const {
    const RECT work = InfoOf(monitor).rcWork;
    const SIZE frame = OuterSize(0, 0);
    const Rect& form = form_->Frame().Bounds();
    return LargestStepThatFits(form.width, form.height, work.right - work.left - frame.cx,
                               work.bottom - work.top - frame.cy);
  }

  // Gives the window the outer size that shows the form at the zoom step, its corner at x, y.
  void SizeToZoom(int x, int y, UINT flags) {
    const Rect& form = form_->Frame().Bounds();
    const SIZE outer =
        OuterSize(ShownLength(form.width, zoom_step_), ShownLength(form.height, zoom_step_));
    SetWindowPos(hwnd_, nullptr, x, y, outer.cx, outer.cy, SWP_NOZORDER | SWP_NOACTIVATE | flags);
  }

  // The view for the window's present size: in full screen as large as the screen holds the
  // form, centred; otherwise the chosen step from the window's corner.
  void FitView() {
    RECT client{};
    GetClientRect(hwnd_, &client);
    if (client.right <= 0 || client.bottom <= 0) {
      return;
    }
    const Rect& form = form_->Frame().Bounds();
    const View view = mode_ == WindowMode::kFullScreen
                          ? FittedView(form.width, form.height, client.right, client.bottom)
                          : ZoomedView(zoom_step_, form.width, form.height);
    presenter_.SetView(client.right, client.bottom, view, form_->Frame());
  }

  // A new zoom step, from 1:1 up to as large as the monitor holds the window with its frame.
  // In full screen the screen sets the scale, and these keys change nothing.
  void SetZoomStep(double step) {
    if (mode_ == WindowMode::kFullScreen) {
      return;
    }
    step = std::min(step, LargestStep(MonitorOf(hwnd_)));
    if (step == zoom_step_) {
      return;
    }
    zoom_step_ = step;
    if (IsZoomed(hwnd_)) {
      ShowWindow(hwnd_, SW_RESTORE);
    }
    SizeToZoom(0, 0, SWP_NOMOVE);
    FitView();
  }

  void SetMode(WindowMode mode) {
    const LONG_PTR style = GetWindowLongPtrW(hwnd_, GWL_STYLE);
    if (mode == WindowMode::kFullScreen) {
      windowed_placement_.length = sizeof(windowed_placement_);
      GetWindowPlacement(hwnd_, &windowed_placement_);
      const RECT screen = InfoOf(MonitorOf(hwnd_)).rcMonitor;
      mode_ = mode;
      SetWindowLongPtrW(hwnd_, GWL_STYLE, (style & ~LONG_PTR{kWindowedStyle}) | WS_POPUP);
      SetWindowPos(hwnd_, HWND_TOP, screen.left, screen.top, screen.right - screen.left,
                   screen.bottom - screen.top, SWP_NOOWNERZORDER | SWP_FRAMECHANGED);
    } else {
      mode_ = mode;
      SetWindowLongPtrW(hwnd_, GWL_STYLE, (style & ~LONG_PTR{WS_POPUP}) | kWindowedStyle);
      SetWindowPlacement(hwnd_, &windowed_placement_);
      SetWindowPos(hwnd_, nullptr, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOOWNERZORDER | SWP_FRAMECHANGED);
    }
    FitView();
  }

  // The window reached a monitor of another scale (or the scale was changed): the zoom step
  // follows the scale, as far as the new monitor holds the window, and the window takes the
  // place Windows suggests.
  void MoveToDpi(UINT dpi, const RECT& suggested) {
    const double scaled = zoom_step_ * dpi / dpi_;
    dpi_ = dpi;
    ShowIcons();
    const HMONITOR monitor = MonitorFromRect(&suggested, MONITOR_DEFAULTTONEAREST);
    if (mode_ == WindowMode::kFullScreen) {
      const RECT screen = InfoOf(monitor).rcMonitor;
      SetWindowPos(hwnd_, nullptr, screen.left, screen.top, screen.right - screen.left,
                   screen.bottom - screen.top, SWP_NOZORDER | SWP_NOACTIVATE);
    } else {
      zoom_step_ = std::min(ZoomStepAtOrBelow(scaled), LargestStep(monitor));
      SizeToZoom(suggested.left, suggested.top, 0);
    }
    FitView();
  }

  // The program's icon at the sizes the title bar and the task bar use at the window's DPI.
  void ShowIcons() {
    if (spec_.icon_resource == 0) {
      return;
    }
    const auto load = [this](int width_metric, int height_metric) {
      return static_cast<HICON>(LoadImageW(spec_.instance, MAKEINTRESOURCEW(spec_.icon_resource),
                                           IMAGE_ICON, GetSystemMetricsForDpi(width_metric, dpi_),
                                           GetSystemMetricsForDpi(height_metric, dpi_),
                                           LR_DEFAULTCOLOR));
    };
    const auto show = [this](WPARAM which, HICON icon, HICON* kept) {
      if (icon == nullptr) {
        return;
      }
      SendMessageW(hwnd_, WM_SETICON, which, reinterpret_cast<LPARAM>(icon));
      if (*kept != nullptr) {
        DestroyIcon(*kept);
      }
      *kept = icon;
    };
    show(ICON_SMALL, load(SM_CXSMICON, SM_CYSMICON), &small_icon_);
    show(ICON_BIG, load(SM_CXICON, SM_CYICON), &big_icon_);
  }

  // With MONOSTABIL_STARTUP_TIME set, the wall-clock time at which the first frame was shown
  // is printed once on stderr, so a script that noted the time before starting the program can
  // tell how long start-up took. Nothing is printed otherwise.
  static void ReportFirstFrame() {
    if (GetEnvironmentVariableW(L"MONOSTABIL_STARTUP_TIME", nullptr, 0) == 0) {
      return;
    }
    FILETIME now;
    GetSystemTimePreciseAsFileTime(&now);
    const long long file_time =
        (static_cast<long long>(now.dwHighDateTime) << 32) | now.dwLowDateTime;
    std::fprintf(stderr, "monostabil: first frame shown at %lld ns\n",
                 (file_time - kUnixEpochInFileTime) * 100);
    std::fflush(stderr);
  }

  TForm* form_;
  Win32WindowSpec spec_;
  GdiPresenter presenter_;
  FormDriver driver_;
  HWND hwnd_ = nullptr;
  UINT dpi_ = USER_DEFAULT_SCREEN_DPI;
  double zoom_step_ = kOneToOne;  // the window's zoom outside full screen
  WindowMode mode_ = WindowMode::kWindowed;
  WINDOWPLACEMENT windowed_placement_{};  // where the window was before full screen
  bool mouse_held_ = false;
  int modal_loops_ = 0;
  HICON small_icon_ = nullptr;
  HICON big_icon_ = nullptr;
};

}  // namespace

int RunWin32Window(TForm& form, const Win32WindowSpec& spec, Win32Failure* failure) {
  Win32Window window(form, spec);
  if (!window.Open(failure)) {
    return 1;
  }
  return window.Run(failure);
}

}  // namespace monostabil
