// The desktop window: SDL's video started and stopped, the window opened at the form's designed
// place, and the loop that hands SDL's events to the translator, settles the form through the
// driver and blocks until the next event or timer.
#include "platform/sdl/sdl_host.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/sdl_translator.h"
#include "platform/sdl/video_start_failure.h"
#include "platform/sdl/window_presenter.h"
#include "platform/sdl/window_view.h"
#include "platform/sdl/x11_repairs.h"

namespace monostabil {

int64_t SteadyClock::NowMs() const {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

bool StartSdlVideo(std::string* error) {
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // Without a display SDL falls back to drivers that draw into memory only (offscreen, dummy),
  // and the window would run unseen for ever. So only the drivers that put a window on a screen
  // are tried; Wayland only where a compositor is announced, because probing for one without it
  // prints a complaint of its own. SDL_VIDEODRIVER set in the environment still takes precedence.
  SDL_SetHint(SDL_HINT_VIDEODRIVER,
              std::getenv("WAYLAND_DISPLAY") != nullptr ? "x11,wayland" : "x11");
  FilterXErrorsOfClosing();
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    *error = VideoStartFailure(SDL_GetError());
    return false;
  }
  // On X11 the window surface is plain shared memory; an accelerated one would load a whole GL
  // stack (tens of megabytes and half a second) to show a few rectangles a tick. Other drivers
  // have no plain surface and keep SDL's choice.
  if (const char* driver = SDL_GetCurrentVideoDriver(); driver && std::strcmp(driver, "x11") == 0) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  return true;
}

void SetSdlWindowClass(const char* name) {
  // SDL's X11 and Wayland drivers read these when the video starts; a value the user set
  // in the environment is kept.
  setenv("SDL_VIDEO_X11_WMCLASS", name, 0);
  setenv("SDL_VIDEO_WAYLAND_WMCLASS", name, 0);
}

void StopSdlVideo() {
  SDL_Quit();
}

namespace {

// The form's icon as the window's icon; SDL copies the pixels, so the surface goes at once.
void ShowIcon(SDL_Window* window, const RgbaPicture& icon) {
  if (icon.IsEmpty()) {
    return;
  }
  const SdlSurface surface(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(icon.rgba.data()), icon.width,
                                         icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32));
  if (surface) {
    SDL_SetWindowIcon(window, surface.get());
  }
}

// The window for `form`, not shown yet, with its caption and icon; none, with `error` set,
// when SDL makes no window.
SdlWindow CreateWindow(const TForm& form, std::string* error) {
  const Point place = form.ScreenPlace();
  SdlWindow window(SDL_CreateWindow(form.Caption().c_str(), place.x, place.y, form.Width(),
                                    form.Height(), SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN));
  if (!window) {
    *error = std::string("cannot create the window (") + SDL_GetError() + ")";
    return nullptr;
  }
  WriteLatin1WindowName(window.get(), form.Caption());
  ShowIcon(window.get(), form.Icon());
  return window;
}

// Shows the window with its outer frame at the form's designed place.
void ShowWindow(SDL_Window* window, Point place) {
  SDL_ShowWindow(window);
  // The question mark sits on different keys on different layouts; it is read from the text
  // the keys type.
  SDL_StartTextInput();
  // The designed place is that of the outer frame; move the client area inside it.
  int top = 0;
  int left = 0;
  if (SDL_GetWindowBordersSize(window, &top, &left, nullptr, nullptr) == 0 &&
      (top > 0 || left > 0)) {
    SDL_SetWindowPosition(window, place.x + left, place.y + top);
  }
}

// With MONOSTABIL_STARTUP_TIME set, the wall-clock time at which the first frame was shown
// is printed once on stderr, so a script that noted the time before starting the program can
// tell how long start-up took. Nothing is printed otherwise.
void ReportFirstFrame() {
  if (std::getenv("MONOSTABIL_STARTUP_TIME") == nullptr) {
    return;
  }
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  const long long ns = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
  std::fprintf(stderr, "monostabil: first frame shown at %lld ns\n", ns);
}

// The milliseconds SDL is to wait for an event: until the next timer, or -1 for input alone.
int WaitTimeout(const Settled& settled) {
  return settled.wait_ms ? static_cast<int>(std::clamp<int64_t>(*settled.wait_ms, 0, 1'000'000))
                         : -1;
}

// The window's loop: runs until the window is closed (0) or SDL fails to show it or to wait
// for events (1, with `error` set).
class Loop {
 public:
  Loop(SDL_Window* window, TForm& form, WindowPresenter& presenter, WindowView& view)
      : presenter_(&presenter),
        driver_(form, presenter),
        view_(&view),
        translator_(window, driver_, shown_view_) {}

  int Run(std::string* error) {
    bool fit_view = true;
    bool first_frame = true;
    for (;;) {
      if (fit_view && !FitView()) {
        *error = "cannot show the window's picture (" + SdlError() + ")";
        return 1;
      }
      fit_view = false;
      // After the fit, so a press the new view ended is no longer repeated by its timer.
      driver_.FireDueTimers();
      const Settled settled = driver_.Settle();
      if (!settled.shown) {
        *error = "cannot show the window's picture (" + SdlError() + ")";
        return 1;
      }
      if (first_frame) {
        first_frame = false;
        ReportFirstFrame();
      }

      SDL_Event event;
      const int timeout = WaitTimeout(settled);
      const int64_t wait_began = driver_.Form().GetClock().NowMs();
      if (!SDL_WaitEventTimeout(&event, timeout)) {
        // No event: the time ran out, or SDL could not wait. A failure comes back before the
        // time is up (at once, as a rule), and waiting again would spin without rest; so does
        // any return from a wait without a timeout. One millisecond is left for the two clocks'
        // rounding.
        const int64_t waited = driver_.Form().GetClock().NowMs() - wait_began;
        if (timeout < 0 || waited + 1 < timeout) {
          *error = "cannot wait for the window's events (" + SdlError() + ")";
          return 1;
        }
        continue;
      }
      do {
        const Translated translated = translator_.Handle(event);
        switch (translated.step) {
          case HostStep::kQuit:
            return 0;
          case HostStep::kResized:
            view_->FollowWindowSize();
            fit_view = true;
            break;
          case HostStep::kFitView:
            fit_view = true;
            break;
          case HostStep::kKey:
            fit_view = view_->Act(translated.key) || fit_view;
            break;
          case HostStep::kNone:
            break;
        }
      } while (SDL_PollEvent(&event));
    }
  }

 private:
  // The view fitted to the window's present size; everything is drawn again through it. A
  // view that changed ends the pointer's press (FormDriver::ViewChanged).
  bool FitView() {
    const auto size = presenter_->DrawingSize();
    if (!size) {
      return false;
    }
    const View before = shown_view_;
    shown_view_ = view_->Fit(*size);
    if (shown_view_.scale != before.scale || shown_view_.origin != before.origin) {
      driver_.ViewChanged();
    }
    presenter_->SetView(shown_view_);
    driver_.RedrawAll();
    return true;
  }

  WindowPresenter* presenter_;
  FormDriver driver_;
  WindowView* view_;
  View shown_view_;
  SdlTranslator translator_;
};

}  // namespace

int RunSdlWindow(TForm& form, std::string* error) {
  const SdlWindow window = CreateWindow(form, error);
  if (!window) {
    return 1;
  }
  WindowView view(window.get(), form.Width(), form.Height());
  view.Open();
  ShowWindow(window.get(), form.ScreenPlace());
  // Now that the window's frame is known, the step is one the screen holds with it.
  view.FollowWindowSize();
  WatchScreen(window.get());
  const auto presenter = ChoosePresenter(window.get(), error);
  if (!presenter) {
    return 1;
  }
  Loop loop(window.get(), form, *presenter, view);
  return loop.Run(error);
}

}  // namespace monostabil
