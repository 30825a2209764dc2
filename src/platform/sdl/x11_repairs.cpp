// The desktop window's X11 calls, all of them: the handles come from SDL in one place
// (XHandlesOf), and a window SDL does not run on X11 gets SDL's own answers.
#include "platform/sdl/x11_repairs.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include "platform/sdl/x_error_filter.h"
#include "toolkit/font.h"

namespace monostabil {

namespace {

struct XHandles {
  Display* display = nullptr;
  Window window = 0;
};

// The X connection and window under an SDL window; none when SDL runs it on another driver.
std::optional<XHandles> XHandlesOf(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
    return std::nullopt;
  }
  return XHandles{info.info.x11.display, info.info.x11.window};
}

XErrorHandler previous_handler = nullptr;

int FilterWithPrevious(Display* display, XErrorEvent* error) {
  return FilterXError(display, error, previous_handler);
}

}  // namespace

int FilterXError(Display* display, XErrorEvent* error, XErrorHandler previous) {
  if (error->error_code == BadWindow && error->request_code == X_SendEvent) {
    return 0;
  }
  return previous != nullptr ? previous(display, error) : 0;
}

void FilterXErrorsOfClosing() {
  // SDL's X11 driver puts its own error handler in front of the one it finds and puts that one
  // back when it shuts down, just before it closes its connections, which is when the report of
  // a closed window's wake-up event arrives.
  if (previous_handler != nullptr) {
    return;
  }
  previous_handler = XSetErrorHandler(FilterWithPrevious);
}

std::optional<bool> XDisplayAnswers(const std::string& display_name) {
  Display* display = XOpenDisplay(display_name.c_str());
  if (display == nullptr) {
    return false;
  }
  XCloseDisplay(display);
  return true;
}

void ReleaseButtonsSdlHolds(SDL_Window* window) {
  int x = 0;
  int y = 0;
  const Uint32 held = SDL_GetMouseState(&x, &y);
  if (held == 0) {
    return;
  }
  const auto x11 = XHandlesOf(window);
  if (!x11) {
    return;
  }
  // X numbers the buttons as SDL does: 1 left, 2 middle, 3 right, then the wheel's 4 to 7 and
  // SDL's X1 and X2 as 8 and 9. The releases go to the front of the connection's queue, read
  // as SDL next gathers events; SDL then reports them as releases, and the form, which has
  // already let go of the press, does nothing with them.
  for (int button = SDL_BUTTON_LEFT; button <= SDL_BUTTON_X2; ++button) {
    if ((held & SDL_BUTTON(button)) == 0) {
      continue;
    }
    XEvent release{};
    release.xbutton.type = ButtonRelease;
    release.xbutton.display = x11->display;
    release.xbutton.window = x11->window;
    release.xbutton.root = DefaultRootWindow(x11->display);
    release.xbutton.time = CurrentTime;
    release.xbutton.x = x;
    release.xbutton.y = y;
    release.xbutton.same_screen = True;
    release.xbutton.button =
        static_cast<unsigned>(button <= SDL_BUTTON_RIGHT ? button : button + 4);
    XPutBackEvent(x11->display, &release);
  }
}

bool LeftButtonHeld(SDL_Window* window) {
  const auto x11 = XHandlesOf(window);
  if (!x11) {
    return (SDL_GetGlobalMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) != 0;
  }
  Window root = 0;
  Window child = 0;
  int root_x = 0;
  int root_y = 0;
  int x = 0;
  int y = 0;
  unsigned mask = 0;
  if (!XQueryPointer(x11->display, x11->window, &root, &child, &root_x, &root_y, &x, &y, &mask)) {
    return false;  // the pointer is on another screen: not over this window, not held for it
  }
  return (mask & Button1Mask) != 0;
}

void WriteLatin1WindowName(SDL_Window* window, const std::string& caption) {
  const auto x11 = XHandlesOf(window);
  if (!x11) {
    return;
  }
  std::string latin1;
  for (char32_t ch : DecodeUtf8(caption)) {
    if (ch > 0xFF) {
      return;
    }
    latin1.push_back(static_cast<char>(ch));
  }
  XChangeProperty(x11->display, x11->window, XA_WM_NAME, XA_STRING, 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(latin1.data()),
                  static_cast<int>(latin1.size()));
  XFlush(x11->display);
}

std::string XResourcesText(SDL_Window* window) {
  const auto x11 = XHandlesOf(window);
  const char* text = x11 ? XResourceManagerString(x11->display) : nullptr;
  return text != nullptr ? text : "";
}

void WatchScreen(SDL_Window* window) {
  const auto x11 = XHandlesOf(window);
  if (!x11) {
    return;
  }
  // The mask is this connection's own on the root window: SDL's selections there are kept.
  const Window root = DefaultRootWindow(x11->display);
  XWindowAttributes attributes{};
  if (XGetWindowAttributes(x11->display, root, &attributes) == 0) {
    return;
  }
  XSelectInput(x11->display, root,
               attributes.your_event_mask | StructureNotifyMask | PropertyChangeMask);
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

bool ScreenChanged(const SDL_SysWMmsg& message) {
  if (message.subsystem != SDL_SYSWM_X11) {
    return false;
  }
  const XEvent& event = message.msg.x11.event;
  Display* display = event.xany.display;
  if (event.xany.window != DefaultRootWindow(display)) {
    return false;
  }
  // The window manager writes the work area anew after the screen's size changed.
  return event.type == ConfigureNotify ||
         (event.type == PropertyNotify &&
          event.xproperty.atom == XInternAtom(display, "_NET_WORKAREA", True));
}

int ScreenDepth(SDL_Window* window) {
  XWindowAttributes attributes{};
  if (const auto x11 = XHandlesOf(window);
      x11 && XGetWindowAttributes(x11->display, x11->window, &attributes) != 0) {
    return attributes.depth;
  }
  return static_cast<int>(SDL_BITSPERPIXEL(SDL_GetWindowPixelFormat(window)));
}

}  // namespace monostabil
