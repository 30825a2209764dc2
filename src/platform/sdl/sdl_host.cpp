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
#include "platform/view/zoom_view.h"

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
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(icon.rgba.data()), icon.width,
                                         icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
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
    const Point place = form_->ScreenPlace();
    window_ = SDL_CreateWindow(form_->Caption().c_str(), place.x, place.y, form_->Width(),
                               form_->Height(), SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
    if (window_ == nullptr) {
      *error = std::string("cannot create the window (") + SDL_GetError() + ")";
      return false;
    }
    WriteLatin1WindowName(window_, form_->Caption());
    ShowIcon(window_, form_->Icon());
    shown_caption_ = form_->Caption();
    SDL_ShowWindow(window_);
    // The question mark sits on different keys on different layouts; it is read from the text
    // the keys type.
    SDL_StartTextInput();
    // The designed place is that of the outer frame; move the client area inside it.
    int top = 0;
    int left = 0;
    if (SDL_GetWindowBordersSize(window_, &top, &left, nullptr, nullptr) == 0 &&
        (top > 0 || left > 0)) {
      SDL_SetWindowPosition(window_, place.x + left, place.y + top);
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
      ShowCaption();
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
          form_->PressMouse(WindowToForm(view_, Point{e.button.x, e.button.y}));
        }
        return Outcome::kNone;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT) {
          form_->ReleaseMouse(WindowToForm(view_, Point{e.button.x, e.button.y}));
        }
        return Outcome::kNone;
      case SDL_MOUSEMOTION:
        form_->MoveMouse(WindowToForm(view_, Point{e.motion.x, e.motion.y}));
        return Outcome::kNone;
      case SDL_KEYDOWN:
        // A held key repeats; the window and the view act on its first press only.
        last_key_repeated_ = e.key.repeat != 0;
        if (last_key_repeated_) {
          return Outcome::kNone;
        }
        if (ViewKey(e.key.keysym)) {
          return Outcome::kRedrawAll;
        }
        form_->PressKey(KeyOf(e.key.keysym));
        return Outcome::kNone;
      case SDL_KEYUP:
        // When the window loses the keyboard, SDL releases every key it saw held, before it
        // reports the loss. Such a release is no key let go over this window: the press
        // ends without a click.
        if (SDL_GetKeyboardFocus() != window_) {
          form_->CancelKeyPress();
        } else {
          form_->ReleaseKey(KeyOf(e.key.keysym));
        }
        return Outcome::kNone;
      case SDL_TEXTINPUT:
        // The text of the key press just handled; a held key types it again and again.
        if (std::strcmp(e.text.text, "?") == 0 && !last_key_repeated_) {
          form_->PressKey(Key::kQuestionMark);
          form_->ReleaseKey(Key::kQuestionMark);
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

  // Letters count only on their own or with Shift: with Ctrl, Alt or the system key they are
  // the desktop's shortcuts.
  static Key KeyOf(const SDL_Keysym& keysym) {
    const bool shortcut = (keysym.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) != 0;
    switch (keysym.sym) {
      case SDLK_SPACE:
        return Key::kSpace;
      case SDLK_RETURN:
      case SDLK_KP_ENTER:
        return Key::kEnter;
      case SDLK_TAB:
        return Key::kTab;
      case SDLK_ESCAPE:
        return Key::kEscape;
      case SDLK_UP:
        return Key::kUp;
      case SDLK_DOWN:
        return Key::kDown;
      case SDLK_LEFT:
        return Key::kLeft;
      case SDLK_RIGHT:
        return Key::kRight;
      case SDLK_PAGEUP:
        return Key::kPageUp;
      case SDLK_PAGEDOWN:
        return Key::kPageDown;
      case SDLK_F1:
        return Key::kF1;
      case SDLK_PAUSE:
        return Key::kPause;
      case SDLK_i:
        return shortcut ? Key::kOther : Key::kLetterI;
      case SDLK_k:
        return shortcut ? Key::kOther : Key::kLetterK;
      case SDLK_p:
        return shortcut ? Key::kOther : Key::kLetterP;
      case SDLK_s:
        return shortcut ? Key::kOther : Key::kLetterS;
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
    // Enlarged pixels stay sharp squares.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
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

  // The keys of the view, which change how large the window shows the form and nothing in it:
  // Ctrl with plus, minus or 0 and F11. True when the key was one of them.
  bool ViewKey(const SDL_Keysym& keysym) {
    if (keysym.sym == SDLK_F11 && (keysym.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) == 0) {
      SetFullScreen(!full_screen_);
      return true;
    }
    if ((keysym.mod & KMOD_CTRL) == 0) {
      return false;
    }
    // Plus is a key of its own on a Czech keyboard and Shift with = on an English one; 0 is
    // found by the key's place, as a Czech keyboard types it with Shift.
    switch (keysym.sym) {
      case SDLK_PLUS:
      case SDLK_EQUALS:
      case SDLK_KP_PLUS:
        SetZoom(zoom_ + 1);
        return true;
      case SDLK_MINUS:
      case SDLK_KP_MINUS:
        SetZoom(zoom_ - 1);
        return true;
      case SDLK_KP_0:
        SetZoom(1);
        return true;
      default:
        break;
    }
    if (keysym.scancode == SDL_SCANCODE_0) {
      SetZoom(1);
      return true;
    }
    return false;
  }

  // A new zoom of the window, between 1 and as large as the screen holds the window with its
  // frame. In full screen the zoom is the screen's, and these keys change nothing.
  void SetZoom(int zoom) {
    if (full_screen_) {
      return;
    }
    const Rect& form = form_->Frame().Bounds();
    zoom = std::clamp(zoom, 1, MaxWindowZoom());
    if (zoom == zoom_) {
      return;
    }
    zoom_ = zoom;
    view_ = ZoomView{zoom_, Point{}};
    SDL_SetWindowSize(window_, form.width * zoom_, form.height * zoom_);
    form_->InvalidateAll();
  }

  int MaxWindowZoom() const {
    const Rect& form = form_->Frame().Bounds();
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
    return LargestZoom(form.width, form.height, usable.w - left - right, usable.h - top - bottom);
  }

  void SetFullScreen(bool on) {
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
      return;  // the window stays as it was
    }
    full_screen_ = on;
    form_->InvalidateAll();
  }

  // The view for the window's present size: in full screen the largest zoom that fits, centred;
  // otherwise the chosen zoom from the window's corner.
  void FitView(int window_width, int window_height) {
    const Rect& form = form_->Frame().Bounds();
    view_ = full_screen_ ? CentredView(form.width, form.height, window_width, window_height)
                         : ZoomView{zoom_, Point{}};
  }

  void ShowCaption() {
    if (form_->Caption() == shown_caption_) {
      return;
    }
    shown_caption_ = form_->Caption();
    SDL_SetWindowTitle(window_, shown_caption_.c_str());
    WriteLatin1WindowName(window_, shown_caption_);
  }

  // Copies the composed rectangles of the frame into the window, enlarged by the view, and
  // shows them. Beyond the form the window is white; a window smaller than the form shows its
  // top-left part. False (with `error` set) when SDL fails to show them.
  bool Present(bool whole_window, std::string* error) {
    std::vector<Rect>& rects = rects_;
    form_->TakeComposedRects(rects);
    if (rects.empty() && !whole_window) {
      return true;
    }
    if (whole_window) {
      int width = 0;
      int height = 0;
      if (!DrawingAreaSize(&width, &height)) {
        *error = std::string("cannot show the window's picture (") + SdlError() + ")";
        return false;
      }
      FitView(width, height);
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
      const Rect clipped = FormToWindow(view_, r).Intersect(window_area);
      if (clipped.IsEmpty()) {
        continue;
      }
      CopyToSurface(r, surface);
      shown.push_back(SDL_Rect{clipped.left, clipped.top, clipped.width, clipped.height});
    }
    SDL_UnlockSurface(surface);
    if (whole_window) {
      return SDL_UpdateWindowSurface(window_) == 0;
    }
    return shown.empty() ||
           SDL_UpdateWindowSurfaceRects(window_, shown.data(), static_cast<int>(shown.size())) == 0;
  }

  // The window's size in the pixels it is drawn in: its surface's, or the renderer's output.
  bool DrawingAreaSize(int* width, int* height) const {
    if (texture_ != nullptr) {
      return SDL_GetRendererOutputSize(renderer_, width, height) == 0;
    }
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (surface == nullptr) {
      return false;
    }
    *width = surface->w;
    *height = surface->h;
    return true;
  }

  // The texture holds the whole frame; the renderer draws it on white, enlarged by the view
  // with each form pixel an exact square of window pixels, so clicks map back as on a surface.
  bool PresentThroughTexture(const std::vector<Rect>& rects) {
    const Bitmap& frame = form_->Frame();
    for (const Rect& r : rects) {
      const SDL_Rect area{r.left, r.top, r.width, r.height};
      if (SDL_UpdateTexture(texture_, &area, frame.Row(r.top) + r.left * 3, frame.Stride()) != 0) {
        return false;
      }
    }
    const Rect shown = FormToWindow(view_, frame.Bounds());
    const SDL_Rect form_area{shown.left, shown.top, shown.width, shown.height};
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
    if (fmt->BytesPerPixel == 4 && fmt->Rloss == 0 && fmt->Gloss == 0 && fmt->Bloss == 0) {
      // The usual 32-bit surface: each channel placed by its shift, no call per pixel.
      CopyEnlarged(frame, r, view_, PixelLayout{fmt->Rshift, fmt->Gshift, fmt->Bshift, fmt->Amask},
                   static_cast<uint8_t*>(surface->pixels), surface->pitch, surface->w, surface->h);
      return;
    }
    const Rect target = FormToWindow(view_, r.Intersect(frame.Bounds()))
                            .Intersect(Rect{0, 0, surface->w, surface->h});
    for (int y = target.top; y < target.Bottom(); ++y) {
      auto* row =
          static_cast<uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch;
      for (int x = target.left; x < target.Right(); ++x) {
        const Point p = WindowToForm(view_, Point{x, y});
        const Rgb c = frame.At(p.x, p.y);
        const uint32_t pixel = SDL_MapRGB(fmt, c.r, c.g, c.b);
        std::memcpy(row + x * fmt->BytesPerPixel, &pixel, fmt->BytesPerPixel);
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
  std::string shown_caption_;
  bool last_key_repeated_ = false;
  int zoom_ = 1;  // the window's zoom outside full screen
  bool full_screen_ = false;
  ZoomView view_;  // how the form is shown now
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
