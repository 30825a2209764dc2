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
// With `shown W H` right after LEFT TOP instead, the window shows the form at W x H screen
// pixels from LEFT TOP, at a scale that need not be a whole number, and the checks are:
//
//   smooth REF.png              the W x H pixels are REF, a headless frame, as sharp bilinear
//                               scaling shows it, at most 1 apart in each channel: REF enlarged
//                               by the next whole number N (nearest neighbour), then scaled
//                               down to W x H bilinearly with the pixels' centres aligned;
//                               at a whole-number scale that is REF enlarged, exactly
//   save OUT.png                the W x H pixels as a PNG
//
// Every check prints one line. The exit code is 0 when all hold, 1 when any failed and 2 when
// a file could not be read or the command line is wrong.
#include <algorithm>
#include <cmath>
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

// One channel of the sharp-bilinear picture of `frame` at `shown_width` x `shown_height`, worked
// out here in floating point the plain way, apart from the window's own integer drawing: the
// frame enlarged `whole` times is sampled at (u + 1/2) * enlarged / shown - 1/2 along each
// axis, between the two enlarged pixels around that point, held at the edges.
struct Sample {
  int near = 0;
  int far = 0;
  double far_weight = 0;
};

Sample SampleAt(int u, int form_length, int shown_length, int whole) {
  const int enlarged = form_length * whole;
  double s = (u + 0.5) * enlarged / shown_length - 0.5;
  s = std::clamp(s, 0.0, static_cast<double>(enlarged - 1));
  const int first = static_cast<int>(std::floor(s));
  const int second = std::min(first + 1, enlarged - 1);
  return Sample{first / whole, second / whole, s - first};
}

Outcome CompareSmooth(const Bitmap& screen, int left, int top, int shown_width, int shown_height,
                      const std::string& path) {
  std::string error;
  const auto reference = ReadPng(path, &error);
  if (!reference) {
    std::fprintf(stderr, "screen_check: %s\n", error.c_str());
    return Outcome::kBroken;
  }
  const int whole = std::max((shown_width + reference->Width() - 1) / reference->Width(),
                             (shown_height + reference->Height() - 1) / reference->Height());
  int count = 0;
  int worst = 0;
  std::string listed;
  for (int y = 0; y < shown_height; ++y) {
    const Sample row = SampleAt(y, reference->Height(), shown_height, whole);
    for (int x = 0; x < shown_width; ++x) {
      const Sample column = SampleAt(x, reference->Width(), shown_width, whole);
      const Rgb corners[4] = {
          reference->At(column.near, row.near), reference->At(column.far, row.near),
          reference->At(column.near, row.far), reference->At(column.far, row.far)};
      const auto channel = [&](uint8_t Rgb::*c) {
        const double upper =
            (1 - column.far_weight) * (corners[0].*c) + column.far_weight * (corners[1].*c);
        const double lower =
            (1 - column.far_weight) * (corners[2].*c) + column.far_weight * (corners[3].*c);
        return (1 - row.far_weight) * upper + row.far_weight * lower;
      };
      const Rgb seen = screen.At(left + x, top + y);
      const double wanted[3] = {channel(&Rgb::r), channel(&Rgb::g), channel(&Rgb::b)};
      const int got[3] = {seen.r, seen.g, seen.b};
      int apart = 0;
      for (int c = 0; c < 3; ++c) {
        apart = std::max(apart, static_cast<int>(std::ceil(std::abs(got[c] - wanted[c]) - 1e-9)));
      }
      worst = std::max(worst, apart);
      if (apart > 1 && ++count <= kListedDifferences) {
        listed += " (" + std::to_string(x) + "," + std::to_string(y) + "): " + Text(seen) +
                  " instead of about " + std::to_string(std::lround(wanted[0])) + "," +
                  std::to_string(std::lround(wanted[1])) + "," +
                  std::to_string(std::lround(wanted[2])) + ";";
      }
    }
  }
  const std::string what = std::to_string(shown_width) + "x" + std::to_string(shown_height) +
                           " pixels against " + path + " scaled sharp bilinear";
  if (count == 0) {
    std::printf("ok: %s, at most %d apart in a channel\n", what.c_str(), worst);
    return Outcome::kHeld;
  }
  std::printf("FAIL: %s: %d pixels more than 1 apart;%s\n", what.c_str(), count, listed.c_str());
  return Outcome::kFailed;
}

// The checks of a form shown at W x H from (left, top): `smooth REF.png` and `save OUT.png`.
int RunShown(const Bitmap& screen, int left, int top, const std::vector<std::string>& args) {
  const auto size = args.size() >= 3 ? Numbers(args[1] + "," + args[2], 2) : std::nullopt;
  if (!size || (*size)[0] < 1 || (*size)[1] < 1 ||
      !screen.Bounds().Contains(Rect{left, top, (*size)[0], (*size)[1]})) {
    std::fprintf(stderr,
                 "screen_check: shown wants a size that lies on the screen from LEFT TOP\n");
    return 2;
  }
  const int width = (*size)[0];
  const int height = (*size)[1];
  bool all_held = true;
  for (size_t i = 3; i < args.size(); i += 2) {
    if (i + 1 >= args.size()) {
      std::fprintf(stderr, "screen_check: '%s' wants a file\n", args[i].c_str());
      return 2;
    }
    if (args[i] == "smooth") {
      const Outcome outcome = CompareSmooth(screen, left, top, width, height, args[i + 1]);
      if (outcome == Outcome::kBroken) {
        return 2;
      }
      all_held = all_held && outcome == Outcome::kHeld;
    } else if (args[i] == "save") {
      Bitmap shown(width, height);
      for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
          shown.Set(x, y, screen.At(left + x, top + y));
        }
      }
      std::string error;
      if (!WritePng(shown, args[i + 1], &error)) {
        std::fprintf(stderr, "screen_check: %s\n", error.c_str());
        return 2;
      }
    } else {
      std::fprintf(stderr, "screen_check: '%s' is no check of a shown form\n", args[i].c_str());
      return 2;
    }
  }
  return all_held ? 0 : 1;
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
  if (origin && !args.empty() && args[0] == "shown") {
    return RunShown(*screen, (*origin)[0], (*origin)[1], args);
  }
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
