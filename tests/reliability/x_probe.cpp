// Small looks at a window of a running X server, for the scripts that drive the real program.
//
//   x_probe pixel WINDOW X Y              prints the colour of a pixel of the window as R,G,B
//   x_probe has WINDOW X,Y,W,H R,G,B      exit 0 when some pixel of the rectangle has the colour
//   x_probe close WINDOW                  asks the window to close, as a close box does
//
// WINDOW is the decimal id xdotool prints. Exit code 2 means the display, the window or the
// command line could not be used.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

struct Colour {
  int r = 0;
  int g = 0;
  int b = 0;
};

std::optional<std::vector<int>> Numbers(const char* text, size_t count) {
  std::vector<int> values;
  const char* p = text;
  while (*p != '\0') {
    char* end = nullptr;
    values.push_back(static_cast<int>(std::strtol(p, &end, 10)));
    if (end == p) {
      return std::nullopt;
    }
    p = *end == ',' ? end + 1 : end;
  }
  if (values.size() != count) {
    return std::nullopt;
  }
  return values;
}

// One channel of a pixel through its mask, scaled to 0..255.
int Channel(unsigned long pixel, unsigned long mask) {
  if (mask == 0) {
    return 0;
  }
  int shift = 0;
  while (((mask >> shift) & 1UL) == 0) {
    ++shift;
  }
  const unsigned long max = mask >> shift;
  return static_cast<int>(((pixel & mask) >> shift) * 255UL / max);
}

Colour At(XImage* image, int x, int y) {
  const unsigned long pixel = XGetPixel(image, x, y);
  return Colour{Channel(pixel, image->red_mask), Channel(pixel, image->green_mask),
                Channel(pixel, image->blue_mask)};
}

XImage* Grab(Display* display, Window window, int x, int y, int w, int h) {
  return XGetImage(display, window, x, y, static_cast<unsigned>(w), static_cast<unsigned>(h),
                   AllPlanes, ZPixmap);
}

// A window that is gone or not mapped makes XGetImage fail; Xlib's default handler would
// end the program with code 1, which reads as "colour not found".
int OnXError(Display*, XErrorEvent*) {
  std::fprintf(stderr, "x_probe: the window cannot be read\n");
  std::exit(2);
}

int Usage() {
  std::fprintf(stderr,
               "usage: x_probe pixel WINDOW X Y | has WINDOW X,Y,W,H R,G,B | close WINDOW\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    return Usage();
  }
  const std::string command = argv[1];
  const Window window = std::strtoul(argv[2], nullptr, 0);
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "x_probe: cannot open the display\n");
    return 2;
  }
  XSetErrorHandler(OnXError);
  int code = 2;
  if (command == "pixel" && argc == 5) {
    const int x = std::atoi(argv[3]);
    const int y = std::atoi(argv[4]);
    if (XImage* image = Grab(display, window, x, y, 1, 1)) {
      const Colour c = At(image, 0, 0);
      std::printf("%d,%d,%d\n", c.r, c.g, c.b);
      XDestroyImage(image);
      code = 0;
    }
  } else if (command == "has" && argc == 5) {
    const auto rect = Numbers(argv[3], 4);
    const auto colour = Numbers(argv[4], 3);
    if (!rect || !colour) {
      XCloseDisplay(display);
      return Usage();
    }
    const std::vector<int>& r = *rect;
    if (XImage* image = Grab(display, window, r[0], r[1], r[2], r[3])) {
      code = 1;
      for (int y = 0; y < r[3] && code != 0; ++y) {
        for (int x = 0; x < r[2]; ++x) {
          const Colour c = At(image, x, y);
          if (c.r == (*colour)[0] && c.g == (*colour)[1] && c.b == (*colour)[2]) {
            code = 0;
            break;
          }
        }
      }
      XDestroyImage(image);
    }
  } else if (command == "close" && argc == 3) {
    // The message a window manager sends when the user clicks the close box.
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    if (XSendEvent(display, window, False, NoEventMask, &event) != 0) {
      XSync(display, False);
      code = 0;
    }
  } else {
    XCloseDisplay(display);
    return Usage();
  }
  XCloseDisplay(display);
  return code;
}
