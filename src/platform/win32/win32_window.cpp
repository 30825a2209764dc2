#include "platform/win32/win32_window.h"

#include <windowsx.h>

#include <algorithm>
#include <cstdio>
#include <optional>

#include "platform/win32/gdi_presenter.h"
#include "platform/win32/win32_keys.h"
#include "platform/win32/window_view.h"
#include "toolkit/form_driver.h"

namespace monostabil {

namespace {

constexpr wchar_t kClassName[] = L"Monostabil";
// The timer that drives the form's timers while Windows runs a loop of its own (the window
// being moved or resized, its system menu open) and the program's loop waits for it.
constexpr UINT_PTR kModalLoopTimer = 1;
// The longest single wait for a timer; a longer one is waited for in parts.
constexpr int64_t kLongestWaitMs = 1'000'000;
// 100 ns steps from 1601-01-01 (Windows' file times) to 1970-01-01.
constexpr long long kUnixEpochInFileTime = 116444736000000000LL;

class Win32Window {
 public:
  Win32Window(TForm& form, const Win32ProgramStart& start)
      : form_(&form),
        start_(start),
        driver_(form, presenter_),
        view_(form.Frame().Width(), form.Frame().Height()) {}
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
    window_class.hInstance = start_.instance;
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
    if (CreateWindowExW(0, kClassName, L"", WS_OVERLAPPEDWINDOW, place.x, place.y, form.width,
                        form.height, nullptr, nullptr, start_.instance, this) == nullptr) {
      *failure = Win32Failure{Win32Step::kCreateWindow, GetLastError()};
      return false;
    }
    // The window now stands on the monitor of its designed place and knows that monitor's
    // scale.
    view_.Open(hwnd_, place);
    ShowIcons();
    FitView();
    driver_.Settle();
    ShowWindow(hwnd_, start_.show_command);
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

  // Each group of messages answers those it handles; the rest go to Windows.
  LRESULT Handle(UINT message, WPARAM w, LPARAM l) {
    for (const auto group :
         {&Win32Window::HandleLifetime, &Win32Window::HandleSize, &Win32Window::HandlePointer,
          &Win32Window::HandleKeys, &Win32Window::HandleModalLoops}) {
      if (const std::optional<LRESULT> answer = (this->*group)(message, w, l)) {
        return *answer;
      }
    }
    return DefWindowProcW(hwnd_, message, w, l);
  }

  // Closing, painting.
  std::optional<LRESULT> HandleLifetime(UINT message, WPARAM, LPARAM) {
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
      default:
        return std::nullopt;
    }
  }

  // The window's size and scale, set by the user, the window manager or a monitor.
  std::optional<LRESULT> HandleSize(UINT message, WPARAM w, LPARAM l) {
    switch (message) {
      case WM_SIZE:
        if (w == SIZE_MINIMIZED) {
          // The release of a held button or key may now go to another window, or nowhere.
          EndPresses();
        } else {
          if (!view_.Resizing()) {
            view_.FollowWindowSize();
          }
          FitView();
        }
        SettleInModalLoop();
        return 0;
      case WM_GETMINMAXINFO:
        view_.LimitSize(reinterpret_cast<MINMAXINFO*>(l));
        return 0;
      case WM_WINDOWPOSCHANGING:
        // DefWindowProc would cut a size below the smallest to it silently. Under Wine, where
        // an X window manager sizes the window past WM_GETMINMAXINFO (Wine tells it no
        // smallest size), the X window would then stay that small while Windows keeps the old
        // size. So the size comes through, and the view gives the smallest size back.
        return 0;
      case Win32WindowView::kPlaceMessage:
        view_.PlaceFollowed();
        return 0;
      case WM_DPICHANGED:
        view_.MoveToDpi(HIWORD(w), *reinterpret_cast<const RECT*>(l));
        ShowIcons();
        FitView();
        return 0;
      default:
        return std::nullopt;
    }
  }

  // The left button and the pointer, and what takes them away.
  std::optional<LRESULT> HandlePointer(UINT message, WPARAM, LPARAM l) {
    switch (message) {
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
        return std::nullopt;
      default:
        return std::nullopt;
    }
  }

  // Keys and typed characters, and the keyboard's focus lost.
  std::optional<LRESULT> HandleKeys(UINT message, WPARAM w, LPARAM l) {
    switch (message) {
      case WM_KILLFOCUS:
        EndPresses();
        driver_.LoseFocus();
        return 0;
      case WM_KEYDOWN:
      case WM_SYSKEYDOWN: {
        const Win32Key read = ReadKeyMessage(w, l);
        view_.Act(driver_.KeyDown(read.key, read.modifiers, read.repeat));
        FitView();
        // Alt's own keys (Alt+F4, Alt+Space, F10) stay the system's.
        return message == WM_SYSKEYDOWN ? std::nullopt : std::optional<LRESULT>(0);
      }
      case WM_KEYUP:
      case WM_SYSKEYUP:
        driver_.KeyUp(ReadKeyMessage(w, l).key);
        return message == WM_SYSKEYUP ? std::nullopt : std::optional<LRESULT>(0);
      case WM_CHAR:
        driver_.TypeCharacter(static_cast<char32_t>(w));
        return 0;
      default:
        return std::nullopt;
    }
  }

  // Windows' own loops (moving, sizing, a menu), during which the form's timers run on a
  // timer of the window's.
  std::optional<LRESULT> HandleModalLoops(UINT message, WPARAM w, LPARAM) {
    switch (message) {
      case WM_ENTERSIZEMOVE:
      case WM_ENTERMENULOOP:
        ++modal_loops_;
        SettleInModalLoop();
        return std::nullopt;
      case WM_EXITSIZEMOVE:
      case WM_EXITMENULOOP:
        modal_loops_ = std::max(0, modal_loops_ - 1);
        if (modal_loops_ == 0) {
          KillTimer(hwnd_, kModalLoopTimer);
        }
        return std::nullopt;
      case WM_TIMER:
        if (w == kModalLoopTimer) {
          SettleInModalLoop();
          return 0;
        }
        return std::nullopt;
      default:
        return std::nullopt;
    }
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

  // The button's release will not come here: the window lets the pointer go.
  void EndPointerPress() {
    if (mouse_held_) {
      mouse_held_ = false;
      if (GetCapture() == hwnd_) {
        ReleaseCapture();
      }
    }
  }

  void EndPresses() {
    EndPointerPress();
    driver_.LoseInput();
  }

  Point FormPoint(LPARAM l) const {
    return WindowToForm(presenter_.CurrentView(), Point{GET_X_LPARAM(l), GET_Y_LPARAM(l)});
  }

  // Shows the form through the view for the window's present size. A view that changed ends
  // the pointer's press (FormDriver::ViewChanged), and the window lets the pointer go.
  void FitView() {
    RECT client{};
    GetClientRect(hwnd_, &client);
    if (client.right <= 0 || client.bottom <= 0) {
      return;
    }
    const View view = view_.Fit(client.right, client.bottom);
    const View& shown = presenter_.CurrentView();
    const bool same_view = view.scale == shown.scale && view.origin == shown.origin;
    if (same_view && client.right == presenter_.Width() && client.bottom == presenter_.Height()) {
      return;
    }
    if (!same_view) {
      EndPointerPress();
      driver_.ViewChanged();
    }
    presenter_.SetView(client.right, client.bottom, view, form_->Frame());
  }

  // The program's icon at the sizes the title bar and the task bar use at the window's DPI.
  void ShowIcons() {
    if (start_.icon_resource == 0) {
      return;
    }
    const auto load = [this](int width_metric, int height_metric) {
      return static_cast<HICON>(
          LoadImageW(start_.instance, MAKEINTRESOURCEW(start_.icon_resource), IMAGE_ICON,
                     GetSystemMetricsForDpi(width_metric, view_.Dpi()),
                     GetSystemMetricsForDpi(height_metric, view_.Dpi()), LR_DEFAULTCOLOR));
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
  Win32ProgramStart start_;
  GdiPresenter presenter_;
  FormDriver driver_;
  Win32WindowView view_;
  HWND hwnd_ = nullptr;
  bool mouse_held_ = false;
  int modal_loops_ = 0;
  HICON small_icon_ = nullptr;
  HICON big_icon_ = nullptr;
};

}  // namespace

int RunWin32Window(TForm& form, const Win32ProgramStart& start, Win32Failure* failure) {
  Win32Window window(form, start);
  if (!window.Open(failure)) {
    return 1;
  }
  return window.Run(failure);
}

}  // namespace monostabil
