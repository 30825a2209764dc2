// Checks the window's client area in a screenshot of the real display.
//
//   screen_check SHOT.xwd LEFT TOP CHECK...
//
// LEFT TOP is where the window's client area lies on the screen; every other coordinate is a
// client coordinate, rectangles are written X,Y,W,H and colours R,G,B. The checks:
//
//   save OUT.png                the client area as a PNG, for looking at it
//   equals REF.png [RECT]       the client area (or that rectangle of it) has exactly the
//                               pixels of the same place in REF, a headless frame
//   differs REF.png RECT        at least one pixel of the rectangle differs from REF
//   has COLOUR RECT             some pixel of the rectangle has the colour
//   only COLOUR RECT            every pixel of the rectangle has the colour
//   lacks COLOUR RECT           no pixel of the rectangle has the colour
//   pixel X Y COLOUR            that pixel has the colour
//
// With `zoom N` right after LEFT TOP the window shows the client area enlarged N times: the
// screenshot's N*609 x N*577 pixels from LEFT TOP must be squares of N x N pixels of one
// colour each, and the other checks then read one pixel of each square, in client coordinates.
// So `zoom 2 equals REF.png` holds exactly when the screen shows REF enlarged twice, nearest
// neighbour.
//
// Every check prints one line. The exit code is 0 when all hold, 1 when any failed and 2 when
// a file could not be read or the command line is wrong.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/headless/headless_host.h"
#include "png_reader.h"
#include "xwd_file.h"

using namespace monostabil;

namespace {

// The size of the form's client area.
constexpr int kClientWidth = 609;
constexpr int kClientHeight = 577;
constexpr Rect kClient{0, 0, kClientWidth, kClientHeight};
// How many differing pixels a failed comparison lists.
constexpr int kListedDifferences = 5;

enum class Outcome { kHeld, kFailed, kBroken };

std::optional<std::vector<int>> Numbers(const std::string& text, size_t count) {
  std::vector<int> values;
  std::stringstream in(text);
  std::string item;
  while (std::getline(in, item, ',')) {
    char* end = nullptr;
    const long v = std::strtol(item.c_str(), &end, 10);
    if (item.empty() || *end != '\0') {
      return std::nullopt;
    }
    values.push_back(static_cast<int>(v));
  }
  if (values.size() != count) {
    return std::nullopt;
  }
  return values;
}

std::optional<Rect> ParseRect(const std::string& text) {
  const auto v = Numbers(text, 4);
  if (!v || !kClient.Contains(Rect{(*v)[0], (*v)[1], (*v)[2], (*v)[3]}) || (*v)[2] <= 0 ||
      (*v)[3] <= 0) {
    return std::nullopt;
  }
  return Rect{(*v)[0], (*v)[1], (*v)[2], (*v)[3]};
}

std::optional<Rgb> ParseColour(const std::string& text) {
  const auto v = Numbers(text, 3);
  if (!v) {
    return std::nullopt;
  }
  for (int c : *v) {
    if (c < 0 || c > 255) {
      return std::nullopt;
    }
  }
  return Rgb{static_cast<uint8_t>((*v)[0]), static_cast<uint8_t>((*v)[1]),
             static_cast<uint8_t>((*v)[2])};
}

std::string Text(Rgb c) {
  return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

std::string Text(const Rect& r) {
  return "x " + std::to_string(r.left) + ".." + std::to_string(r.Right() - 1) + ", y " +
         std::to_string(r.top) + ".." + std::to_string(r.Bottom() - 1);
}

// Runs the checks on the client area; the screen beyond it is part of no check.
class Checker {
 public:
  explicit Checker(Bitmap client) : client_(std::move(client)) {}

  Outcome Run(const std::vector<std::string>& args, size_t& i) {
    const std::string& name = args[i++];
    auto arg = [&]() -> const std::string* { return i < args.size() ? &args[i++] : nullptr; };
    if (name == "save") {
      const std::string* path = arg();
      return path ? Save(*path) : Usage(name);
    }
    if (name == "equals" || name == "differs") {
      const std::string* path = arg();
      if (path == nullptr) {
        return Usage(name);
      }
      std::optional<Rect> area = kClient;
      if (name == "differs" || (i < args.size() && ParseRect(args[i]))) {
        const std::string* rect = arg();
        area = rect ? ParseRect(*rect) : std::nullopt;
      }
      return area ? Compare(*path, *area, name == "equals") : Usage(name);
    }
    if (name == "has" || name == "lacks") {
      const std::string* colour = arg();
      const std::string* rect = arg();
      const auto c = colour ? ParseColour(*colour) : std::nullopt;
      const auto r = rect ? ParseRect(*rect) : std::nullopt;
      return c && r ? Colour(*c, *r, name == "has") : Usage(name);
    }
    if (name == "only") {
      const std::string* colour = arg();
      const std::string* rect = arg();
      const auto c = colour ? ParseColour(*colour) : std::nullopt;
      const auto r = rect ? ParseRect(*rect) : std::nullopt;
      return c && r ? Only(*c, *r) : Usage(name);
    }
    if (name == "pixel") {
      const std::string* x = arg();
      const std::string* y = arg();
      const std::string* colour = arg();
      const auto c = colour ? ParseColour(*colour) : std::nullopt;
      const auto r = x && y ? ParseRect(*x + "," + *y + ",1,1") : std::nullopt;
      return c && r ? Pixel(r->left, r->top, *c) : Usage(name);
    }
    std::fprintf(stderr, "screen_check: unknown check '%s'\n", name.c_str());
    return Outcome::kBroken;
  }

 private:
  static Outcome Usage(const std::string& name) {
    std::fprintf(stderr, "screen_check: wrong or missing arguments for '%s'\n", name.c_str());
    return Outcome::kBroken;
  }

  Outcome Save(const std::string& path) {
    std::string error;
    if (!WritePng(client_, path, &error)) {
      std::fprintf(stderr, "screen_check: %s\n", error.c_str());
      return Outcome::kBroken;
    }
    return Outcome::kHeld;
  }

  Outcome Compare(const std::string& path, const Rect& area, bool want_equal) {
    std::string error;
    const auto reference = ReadPng(path, &error);
    if (!reference) {
      std::fprintf(stderr, "screen_check: %s\n", error.c_str());
      return Outcome::kBroken;
    }
    if (reference->Width() != kClientWidth || reference->Height() != kClientHeight) {
      std::fprintf(stderr, "screen_check: %s is %dx%d, not a %dx%d frame\n", path.c_str(),
                   reference->Width(), reference->Height(), kClientWidth, kClientHeight);
      return Outcome::kBroken;
    }
    int count = 0;
    int x0 = area.Right();
    int y0 = area.Bottom();
    int x1 = -1;
    int y1 = -1;
    std::string listed;
    for (int y = area.top; y < area.Bottom(); ++y) {
      for (int x = area.left; x < area.Right(); ++x) {
        const Rgb seen = client_.At(x, y);
        const Rgb wanted = reference->At(x, y);
        if (seen == wanted) {
          continue;
        }
        if (++count <= kListedDifferences) {
          listed += " (" + std::to_string(x) + "," + std::to_string(y) + "): " + Text(seen) +
                    " instead of " + Text(wanted) + ";";
        }
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
      }
    }
    const std::string where = Text(area) + " against " + path;
    if (want_equal) {
      if (count == 0) {
        std::printf("ok: %s equal\n", where.c_str());
        return Outcome::kHeld;
      }
      std::printf("FAIL: %s: %d pixels differ within %s;%s\n", where.c_str(), count,
                  Text(Rect::FromInclusive(x0, x1, y0, y1)).c_str(), listed.c_str());
      return Outcome::kFailed;
    }
    if (count > 0) {
      std::printf("ok: %s: %d pixels differ\n", where.c_str(), count);
      return Outcome::kHeld;
    }
    std::printf("FAIL: %s: every pixel is the same\n", where.c_str());
    return Outcome::kFailed;
  }

  Outcome Only(Rgb colour, const Rect& area) {
    int others = 0;
    std::optional<Point> first;
    for (int y = area.top; y < area.Bottom(); ++y) {
      for (int x = area.left; x < area.Right(); ++x) {
        if (client_.At(x, y) != colour) {
          ++others;
          if (!first) {
            first = Point{x, y};
          }
        }
      }
    }
    const std::string what = Text(colour) + " all over " + Text(area);
    if (others == 0) {
      std::printf("ok: %s\n", what.c_str());
      return Outcome::kHeld;
    }
    std::printf("FAIL: %s: %d pixels of another colour, first at (%d,%d)\n", what.c_str(), others,
                first->x, first->y);
    return Outcome::kFailed;
  }

  Outcome Colour(Rgb colour, const Rect& area, bool want_present) {
    int count = 0;
    std::optional<Point> first;
    for (int y = area.top; y < area.Bottom(); ++y) {
      for (int x = area.left; x < area.Right(); ++x) {
        if (client_.At(x, y) == colour) {
          ++count;
          if (!first) {
            first = Point{x, y};
          }
        }
      }
    }
    const std::string what = Text(colour) + " in " + Text(area);
    if (want_present == (count > 0)) {
      if (first) {
        std::printf("ok: %s: %d pixels, first at (%d,%d)\n", what.c_str(), count, first->x,
                    first->y);
      } else {
        std::printf("ok: no %s\n", what.c_str());
      }
      return Outcome::kHeld;
    }
    if (want_present) {
      std::printf("FAIL: no %s\n", what.c_str());
    } else {
      std::printf("FAIL: %s: %d pixels, first at (%d,%d)\n", what.c_str(), count, first->x,
                  first->y);
    }
    return Outcome::kFailed;
  }

  Outcome Pixel(int x, int y, Rgb colour) {
    const Rgb seen = client_.At(x, y);
    if (seen == colour) {
      std::printf("ok: pixel (%d,%d) is %s\n", x, y, Text(colour).c_str());
      return Outcome::kHeld;
    }
    std::printf("FAIL: pixel (%d,%d) is %s, not %s\n", x, y, Text(seen).c_str(),
                Text(colour).c_str());
    return Outcome::kFailed;
  }

  Bitmap client_;
};

// The client area cut out of the screen, enlarged `zoom` times there: one pixel of each
// square. Nothing if it does not lie wholly on the screen.
std::optional<Bitmap> ClientArea(const Bitmap& screen, int left, int top, int zoom) {
  if (!screen.Bounds().Contains(Rect{left, top, kClientWidth * zoom, kClientHeight * zoom})) {
    return std::nullopt;
  }
  Bitmap client(kClientWidth, kClientHeight);
  for (int y = 0; y < kClientHeight; ++y) {
    for (int x = 0; x < kClientWidth; ++x) {
      client.Set(x, y, screen.At(left + x * zoom, top + y * zoom));
    }
  }
  return client;
}

// Every square of zoom x zoom screen pixels from (left, top) has one colour.
Outcome ExactSquares(const Bitmap& screen, int left, int top, int zoom) {
  for (int y = 0; y < kClientHeight * zoom; ++y) {
    for (int x = 0; x < kClientWidth * zoom; ++x) {
      const Rgb corner = screen.At(left + x / zoom * zoom, top + y / zoom * zoom);
      if (screen.At(left + x, top + y) != corner) {
        std::printf(
            "FAIL: the client area enlarged %d times is not made of exact squares: "
            "screen pixel (%d,%d) is %s, the corner of its square %s\n",
            zoom, left + x, top + y, Text(screen.At(left + x, top + y)).c_str(),
            Text(corner).c_str());
        return Outcome::kFailed;
      }
    }
  }
  std::printf("ok: the client area is enlarged %d times in exact squares\n", zoom);
  return Outcome::kHeld;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: screen_check SHOT.xwd LEFT TOP CHECK...\n");
    return 2;
  }
  std::string error;
  const auto screen = ReadXwd(argv[1], &error);
  if (!screen) {
    std::fprintf(stderr, "screen_check: %s\n", error.c_str());
    return 2;
  }
  const auto origin = Numbers(std::string(argv[2]) + "," + argv[3], 2);
  std::vector<std::string> args(argv + 4, argv + argc);
  int zoom = 1;
  if (args.size() >= 2 && args[0] == "zoom") {
    const auto n = Numbers(args[1], 1);
    if (!n || (*n)[0] < 1) {
      std::fprintf(stderr, "screen_check: zoom wants a whole number of 1 or more\n");
      return 2;
    }
    zoom = (*n)[0];
    args.erase(args.begin(), args.begin() + 2);
  }
  const auto client = origin ? ClientArea(*screen, (*origin)[0], (*origin)[1], zoom) : std::nullopt;
  if (!client) {
    std::fprintf(stderr,
                 "screen_check: the client area at %s,%s enlarged %d times does not fit on the "
                 "%dx%d screen\n",
                 argv[2], argv[3], zoom, screen->Width(), screen->Height());
    return 2;
  }
  bool all_held = true;
  if (zoom > 1 && ExactSquares(*screen, (*origin)[0], (*origin)[1], zoom) != Outcome::kHeld) {
    all_held = false;
  }
  Checker checker(*client);
  for (size_t i = 0; i < args.size();) {
    switch (checker.Run(args, i)) {
      case Outcome::kHeld:
        break;
      case Outcome::kFailed:
        all_held = false;
        break;
      case Outcome::kBroken:
        return 2;
    }
  }
  return all_held ? 0 : 1;
}
