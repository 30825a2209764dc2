#include "platform/sdl/sdl_host.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/sdl/x_error_filter.h"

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
  // Before SDL starts: its X11 driver puts its own error handler in front of the one it finds
  // and puts that one back when it shuts down, just before it closes its connections, which is
  // when the report of a closed window's wake-up event arrives.
  FilterXErrorsOfClosing();
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    *error = std::string("cannot open the window: no display available (") + SDL_GetError() + ")";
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

// SDL stores the caption in the old WM_NAME property as UTF-8 bytes marked as Latin-1, so tools
// and window managers that read that property show "MonostabilnÃ­". Where the caption fits in
// Latin-1, WM_NAME is rewritten in Latin-1 as the X conventions require; the UTF-8 name that
// modern window managers read is left as SDL set it.
void WriteLatin1WindowName(SDL_Window* window, const std::string& caption) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
    return;
  }
  std::string latin1;
  for (char32_t ch : DecodeUtf8(caption)) {
    if (ch > 0xFF) {
      return;
    }
    latin1.push_back(static_cast<char>(ch));
  }
  XChangeProperty(info.info.x11.display, info.info.x11.window, XA_WM_NAME, XA_STRING, 8,
                  PropModeReplace, reinterpret_cast<const unsigned char*>(latin1.data()),
                  static_cast<int>(latin1.size()));
  XFlush(info.info.x11.display);
}

// The form's icon as the window's icon; SDL copies the pixels, so the surface goes at once.
void ShowIcon(SDL_Window* window, const RgbaPicture& icon) {
  if (icon.IsEmpty()) {
    return;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<uint8_t*>(icon.rgba.data()), icon.width, icon.height, 32, icon.width * 4,
      SDL_PIXELFORMAT_RGBA32);
  if (surface != nullptr) {
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
  }
}

class SdlWindow {
 public:
  explicit SdlWindow(TForm& form) : form_(&form) {}
  ~SdlWindow() {
    if (window_ != nullptr) {
      SDL_DestroyWindow(window_);
    }
  }

  bool Open(std::string* error) {
    const Rect& designed = form_->Bounds();
    window_ =
        SDL_CreateWindow(form_->Caption().c_str(), designed.left, designed.top, designed.width,
                         designed.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
    if (window_ == nullptr) {
      *error = std::string("cannot create the window (") + SDL_GetError() + ")";
      return false;
    }
    WriteLatin1WindowName(window_, form_->Caption());
    ShowIcon(window_, form_->Icon());
    SDL_ShowWindow(window_);
    // The designed place is that of the outer frame; move the client area inside it.
    int top = 0;
    int left = 0;
    if (SDL_GetWindowBordersSize(window_, &top, &left, nullptr, nullptr) == 0 &&
        (top > 0 || left > 0)) {
      SDL_SetWindowPosition(window_, designed.left + left, designed.top + top);
    }
    return true;
  }

  int Run() {
    form_->InvalidateAll();
    bool whole_window = true;
    for (;;) {
      form_->Compose();
      Present(whole_window);
      whole_window = false;

      SDL_Event event;
      if (!SDL_WaitEventTimeout(&event, WaitTimeout())) {
        form_->FireDueTimers();
        continue;
      }
      do {
        switch (Handle(event)) {
          case Outcome::kQuit:
            return 0;
          case Outcome::kRedrawAll:
            whole_window = true;
            break;
          case Outcome::kNone:
            break;
        }
      } while (SDL_PollEvent(&event));
      form_->FireDueTimers();
    }
  }

 private:
  enum class Outcome { kNone, kRedrawAll, kQuit };

  // Milliseconds until the next timer falls due; -1 waits for input alone.
  int WaitTimeout() const {
    const auto due = form_->NextTimerDue();
    if (!due) {
      return -1;
    }
    const int64_t wait = *due - form_->GetClock().NowMs();
    return static_cast<int>(std::clamp<int64_t>(wait, 0, 1'000'000));
  }

  Outcome Handle(const SDL_Event& e) {
    switch (e.type) {
      case SDL_QUIT:
        return Outcome::kQuit;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_CLOSE:
            return Outcome::kQuit;
          case SDL_WINDOWEVENT_EXPOSED:
          case SDL_WINDOWEVENT_SIZE_CHANGED:
          case SDL_WINDOWEVENT_RESTORED:
            form_->InvalidateAll();
            return Outcome::kRedrawAll;
          default:
            return Outcome::kNone;
        }
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT) {
          form_->PressMouse(Point{e.button.x, e.button.y});
        }
        return Outcome::kNone;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT) {
          form_->ReleaseMouse(Point{e.button.x, e.button.y});
        }
        return Outcome::kNone;
      case SDL_MOUSEMOTION:
        form_->MoveMouse(Point{e.motion.x, e.motion.y});
        return Outcome::kNone;
      case SDL_KEYDOWN:
        if (e.key.repeat == 0) {
          form_->PressKey(KeyOf(e.key.keysym.sym));
        }
        return Outcome::kNone;
      case SDL_KEYUP:
        form_->ReleaseKey(KeyOf(e.key.keysym.sym));
        return Outcome::kNone;
      default:
        return Outcome::kNone;
    }
  }

  static Key KeyOf(SDL_Keycode sym) {
    switch (sym) {
      case SDLK_SPACE:
        return Key::kSpace;
      case SDLK_RETURN:
      case SDLK_KP_ENTER:
        return Key::kEnter;
      case SDLK_TAB:
        return Key::kTab;
      case SDLK_ESCAPE:
        return Key::kEscape;
      default:
        return Key::kOther;
    }
  }

  // Copies the composed rectangles of the frame into the window and shows them. Beyond the
  // form the window is white; a window smaller than the form shows its top-left part.
  void Present(bool whole_window) {
    std::vector<Rect>& rects = rects_;
    form_->TakeComposedRects(rects);
    if (rects.empty() && !whole_window) {
      return;
    }
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (surface == nullptr) {
      return;
    }
    const Rect window_area{0, 0, surface->w, surface->h};
    if (whole_window) {
      SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 255, 255, 255));
      rects.assign(1, form_->Frame().Bounds());
    }
    std::vector<SDL_Rect>& shown = shown_;
    shown.clear();
    SDL_LockSurface(surface);
    for (const Rect& r : rects) {
      const Rect clipped = r.Intersect(window_area);
      if (clipped.IsEmpty()) {
        continue;
      }
      CopyToSurface(clipped, surface);
      shown.push_back(SDL_Rect{clipped.left, clipped.top, clipped.width, clipped.height});
    }
    SDL_UnlockSurface(surface);
    if (whole_window) {
      SDL_UpdateWindowSurface(window_);
    } else if (!shown.empty()) {
      SDL_UpdateWindowSurfaceRects(window_, shown.data(), static_cast<int>(shown.size()));
    }
    if (!first_frame_reported_) {
      first_frame_reported_ = true;
      ReportFirstFrame();
    }
  }

  void CopyToSurface(const Rect& r, SDL_Surface* surface) {
    const Bitmap& frame = form_->Frame();
    const SDL_PixelFormat* fmt = surface->format;
    for (int y = r.top; y < r.Bottom(); ++y) {
      const uint8_t* src = frame.Row(y) + r.left * 3;
      auto* row =
          static_cast<uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch;
      if (fmt->BytesPerPixel == 4 && fmt->Rloss == 0 && fmt->Gloss == 0 && fmt->Bloss == 0) {
        // The usual 32-bit surface: place each channel by its shift, no call per pixel.
        auto* dst = reinterpret_cast<uint32_t*>(row) + r.left;
        for (int x = 0; x < r.width; ++x, src += 3) {
          dst[x] = (uint32_t{src[0]} << fmt->Rshift) | (uint32_t{src[1]} << fmt->Gshift) |
                   (uint32_t{src[2]} << fmt->Bshift) | fmt->Amask;
        }
      } else {
        for (int x = 0; x < r.width; ++x, src += 3) {
          const uint32_t pixel = SDL_MapRGB(fmt, src[0], src[1], src[2]);
          std::memcpy(row + (r.left + x) * fmt->BytesPerPixel, &pixel, fmt->BytesPerPixel);
        }
      }
    }
  }

  // With MONOSTABIL_STARTUP_TIME set, the wall-clock time at which the first frame was shown
  // is printed once on stderr, so a script that noted the time before starting the program can
  // tell how long start-up took. Nothing is printed otherwise.
  static void ReportFirstFrame() {
    if (std::getenv("MONOSTABIL_STARTUP_TIME") == nullptr) {
      return;
    }
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const long long ns = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
    std::fprintf(stderr, "monostabil: first frame shown at %lld ns\n", ns);
  }

  TForm* form_;
  SDL_Window* window_ = nullptr;
  bool first_frame_reported_ = false;
  std::vector<Rect> rects_;  // kept between frames: presenting allocates nothing
  std::vector<SDL_Rect> shown_;
};

}  // namespace

int RunSdlWindow(TForm& form, std::string* error) {
  SdlWindow window(form);
  if (!window.Open(error)) {
    return 1;
  }
  return window.Run();
}

}  // namespace monostabil
