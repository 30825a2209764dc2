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
#include <string>
#include <vector>

#include "platform/sdl/video_start_failure.h"
#include "platform/sdl/x_error_filter.h"
#include "platform/sdl/x_held_buttons.h"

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

// Bits per pixel of the screen the window is on; 0 when it cannot be told. SDL knows no pixel
// format for the screens it cannot draw on, so the X server is asked where there is one.
int ScreenDepth(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  XWindowAttributes attributes{};
  if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11 &&
      XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes) != 0) {
    return attributes.depth;
  }
  return static_cast<int>(SDL_BITSPERPIXEL(SDL_GetWindowPixelFormat(window)));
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
    if (texture_ != nullptr) {
      SDL_DestroyTexture(texture_);
    }
    if (renderer_ != nullptr) {
      SDL_DestroyRenderer(renderer_);
    }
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
    return FindWayToDraw(error);
  }

  // Runs until the window is closed (0) or SDL fails to show it or to wait for events (1, with
  // `error` set).
  int Run(std::string* error) {
    form_->InvalidateAll();
    bool whole_window = true;
    for (;;) {
      form_->Compose();
      if (!Present(whole_window, error)) {
        return 1;
      }
      whole_window = false;

      SDL_Event event;
      const int timeout = WaitTimeout();
      const int64_t wait_began = form_->GetClock().NowMs();
      if (!SDL_WaitEventTimeout(&event, timeout)) {
        // No event: the time ran out, or SDL could not wait. A failure comes back before the
        // time is up (at once, as a rule), and waiting again would spin without rest; so does
        // any return from a wait without a timeout. One millisecond is left for the two clocks'
        // rounding.
        const int64_t waited = form_->GetClock().NowMs() - wait_began;
        if (timeout < 0 || waited + 1 < timeout) {
          *error = std::string("cannot wait for the window's events (") + SdlError() + ")";
          return 1;
        }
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
          case SDL_WINDOWEVENT_FOCUS_LOST:
          case SDL_WINDOWEVENT_HIDDEN:
          case SDL_WINDOWEVENT_MINIMIZED:
            // The release of a held button or key may now go to another window, or nowhere.
            form_->CancelMousePress();
            form_->CancelKeyPress();
            ReleaseButtonsSdlHolds(window_);
            return Outcome::kNone;
          case SDL_WINDOWEVENT_LEAVE:
          case SDL_WINDOWEVENT_ENTER:
            // While a button is held the pointer stays the window's and its release comes here
            // wherever it happens. A pointer that crosses the edge with the button already
            // free, and no release on its way here, was let go where this window never heard
            // of it. The X server sends a release it delivers here before its answer about the
            // button, so gathering events after asking finds it.
            if (!LeftButtonHeld(window_) && !ReleaseQueued()) {
              form_->CancelMousePress();
              ReleaseButtonsSdlHolds(window_);
            }
            return Outcome::kNone;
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
        // When the window loses the keyboard, SDL releases every key it saw held, before it
        // reports the loss. Such a release is no key let go over this window: the press
        // ends without a click.
        if (SDL_GetKeyboardFocus() != window_) {
          form_->CancelKeyPress();
        } else {
          form_->ReleaseKey(KeyOf(e.key.keysym.sym));
        }
        return Outcome::kNone;
      default:
        return Outcome::kNone;
    }
  }

  static bool ReleaseQueued() {
    SDL_PumpEvents();
    SDL_Event release;
    return SDL_PeepEvents(&release, 1, SDL_PEEKEVENT, SDL_MOUSEBUTTONUP, SDL_MOUSEBUTTONUP) > 0;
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

  // The window's own surface, where SDL has one for the screen's pixels; otherwise a texture
  // that a renderer draws into the window. The pixels are converted either way. A screen
  // neither can draw on (one of 8 bits per pixel, as a rule) ends the program with its reasons.
  bool FindWayToDraw(std::string* error) {
    if (SDL_GetWindowSurface(window_) != nullptr) {
      return true;
    }
    const std::string no_surface = SdlError();
    const Bitmap& frame = form_->Frame();
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (renderer_ != nullptr) {
      texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB24, SDL_TEXTUREACCESS_STREAMING,
                                   frame.Width(), frame.Height());
      if (texture_ != nullptr) {
        return true;
      }
    }
    const std::string no_renderer = SdlError();
    const int depth = ScreenDepth(window_);
    const std::string screen =
        depth > 0 ? "a screen of " + std::to_string(depth) + " bits per pixel" : "this screen";
    *error = "cannot draw into the window on " + screen + ": no window surface (" + no_surface +
             ") and no renderer (" + no_renderer + ")";
    return false;
  }

  // Copies the composed rectangles of the frame into the window and shows them. Beyond the
  // form the window is white; a window smaller than the form shows its top-left part. False
  // (with `error` set) when SDL fails to show them.
  bool Present(bool whole_window, std::string* error) {
    std::vector<Rect>& rects = rects_;
    form_->TakeComposedRects(rects);
    if (rects.empty() && !whole_window) {
      return true;
    }
    if (whole_window) {
      rects.assign(1, form_->Frame().Bounds());
    }
    const bool shown =
        texture_ != nullptr ? PresentThroughTexture(rects) : PresentOnSurface(rects, whole_window);
    if (!shown) {
      *error = std::string("cannot show the window's picture (") + SdlError() + ")";
      return false;
    }
    if (!first_frame_reported_) {
      first_frame_reported_ = true;
      ReportFirstFrame();
    }
    return true;
  }

  bool PresentOnSurface(const std::vector<Rect>& rects, bool whole_window) {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (surface == nullptr) {
      return false;
    }
    if (whole_window &&
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 255, 255, 255)) != 0) {
      return false;
    }
    const Rect window_area{0, 0, surface->w, surface->h};
    std::vector<SDL_Rect>& shown = shown_;
    shown.clear();
    if (SDL_LockSurface(surface) != 0) {
      return false;
    }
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
      return SDL_UpdateWindowSurface(window_) == 0;
    }
    return shown.empty() ||
           SDL_UpdateWindowSurfaceRects(window_, shown.data(), static_cast<int>(shown.size())) == 0;
  }

  // The texture holds the whole frame; the renderer draws it on white at the window's top-left.
  bool PresentThroughTexture(const std::vector<Rect>& rects) {
    const Bitmap& frame = form_->Frame();
    for (const Rect& r : rects) {
      const SDL_Rect area{r.left, r.top, r.width, r.height};
      if (SDL_UpdateTexture(texture_, &area, frame.Row(r.top) + r.left * 3, frame.Stride()) != 0) {
        return false;
      }
    }
    const SDL_Rect form_area{0, 0, frame.Width(), frame.Height()};
    if (SDL_SetRenderDrawColor(renderer_, 255, 255, 255, 255) != 0 ||
        SDL_RenderClear(renderer_) != 0 ||
        SDL_RenderCopy(renderer_, texture_, nullptr, &form_area) != 0) {
      return false;
    }
    SDL_RenderPresent(renderer_);
    return true;
  }

  static std::string SdlError() {
    const char* said = SDL_GetError();
    return said != nullptr && *said != '\0' ? said : "SDL gave no reason";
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
  SDL_Renderer* renderer_ = nullptr;  // only where the window has no surface of its own
  SDL_Texture* texture_ = nullptr;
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
  return window.Run(error);
}

}  // namespace monostabil
