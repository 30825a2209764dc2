// Drawing through an origin and a clip rectangle, checked against plain pixel-by-pixel
// references: thick lines (the pen's square on every pixel of the one-pixel line) and
// pictures with a transparent colour drawn by their opaque runs.
#include "toolkit/canvas.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <vector>

#include "toolkit/opaque_runs.h"
#include "toolkit_bench.h"

namespace monostabil::testing {
namespace {

constexpr Rgb kPaper{255, 255, 255};
constexpr Rgb kInk{0, 0, 255};

// The pixels of the one-pixel line from a to b, a first.
std::vector<Point> ThinLine(Point a, Point b) {
  std::vector<Point> out;
  const int dx = std::abs(b.x - a.x);
  const int dy = -std::abs(b.y - a.y);
  const int sx = a.x < b.x ? 1 : -1;
  const int sy = a.y < b.y ? 1 : -1;
  int err = dx + dy;
  Point p = a;
  for (;;) {
    out.push_back(p);
    if (p.x == b.x && p.y == b.y) {
      return out;
    }
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      p.x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      p.y += sy;
    }
  }
}

Bitmap Expected(Point a, Point b, int width, Point origin, const Rect& clip) {
  Bitmap out(40, 40, kPaper);
  for (const Point p : ThinLine(a, b)) {
    for (int y = 0; y < width; ++y) {
      for (int x = 0; x < width; ++x) {
        const int tx = p.x + x + origin.x;
        const int ty = p.y + y + origin.y;
        if (clip.Contains(tx, ty)) {
          out.Set(tx, ty, kInk);
        }
      }
    }
  }
  return out;
}

struct LineCase {
  Point a;
  Point b;
};

// Steep and shallow, all four directions, level and upright, one point, and lines running
// out of the bitmap on every side.
constexpr LineCase kLines[] = {
    {{5, 5}, {7, 20}},  {{7, 20}, {5, 5}},    {{5, 20}, {7, 5}},   {{3, 8}, {30, 12}},
    {{30, 12}, {3, 8}}, {{3, 12}, {30, 8}},   {{10, 3}, {10, 30}}, {{4, 17}, {33, 17}},
    {{9, 9}, {9, 9}},   {{-6, -4}, {12, 50}}, {{45, 2}, {-3, 30}}, {{2, 2}, {25, 25}},
};

TEST(Line, IsThePensSquareOnEveryPixelOfTheThinLine) {
  const Rect clips[] = {Rect{0, 0, 40, 40}, Rect{6, 9, 13, 7}, Rect{0, 14, 40, 1},
                        Rect{20, 0, 1, 40}, Rect{33, 33, 7, 7}};
  const Point origins[] = {Point{0, 0}, Point{3, -2}};
  for (const LineCase& line : kLines) {
    for (int width = 1; width <= 3; ++width) {
      for (const Point origin : origins) {
        for (const Rect& clip : clips) {
          Bitmap got(40, 40, kPaper);
          Canvas canvas(got, origin, clip);
          canvas.Line(line.a, line.b, Pen{width, kInk});
          const Bitmap want = Expected(line.a, line.b, width, origin, clip);
          int differing = 0;
          for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 40; ++x) {
              differing += got.At(x, y) != want.At(x, y) ? 1 : 0;
            }
          }
          EXPECT_EQ(differing, 0) << "line (" << line.a.x << "," << line.a.y << ")-(" << line.b.x
                                  << "," << line.b.y << ") pen " << width << " origin " << origin.x
                                  << "," << origin.y << " clip " << clip.left << "," << clip.top
                                  << " " << clip.width << "x" << clip.height;
        }
      }
    }
  }
}

// A comb: teeth of varying width and gap on every row, shifted from row to row, so that a
// row holds many runs and clips cut them anywhere. Below it, stretches of rows that look
// alike from the side (an upright line, clear rows, a wider upright bar), which a blit passes
// over together where they lie outside its clip.
Bitmap Comb() {
  Bitmap comb(37, 26, kPaper);
  for (int y = 0; y < comb.Height(); ++y) {
    for (int x = 0; x < comb.Width(); ++x) {
      const bool tooth = y < 9 && (x + y) % 5 < 1 + y % 3;
      const bool line = y >= 9 && y < 17 && x == 31;
      const bool bar = y >= 21 && x >= 3 && x < 7;
      if (tooth || line || bar) {
        comb.Set(x, y, Rgb{static_cast<uint8_t>(x * 6), static_cast<uint8_t>(y * 9), 7});
      }
    }
  }
  return comb;
}

TEST(Blit, OpaqueRunsDrawExactlyTheOpaquePixelsInsideTheClip) {
  const Bitmap comb = Comb();
  const OpaqueRuns runs(comb, kPaper);
  const Rect clips[] = {Rect{0, 0, 40, 40},  Rect{9, 3, 1, 30},   Rect{4, 6, 13, 2},
                        Rect{30, 0, 10, 40}, Rect{0, 12, 40, 1},  Rect{11, 5, 17, 6},
                        Rect{0, 0, 26, 40},  Rect{12, 14, 9, 20}, Rect{0, 20, 40, 5}};
  const Point ats[] = {Point{2, 3}, Point{-5, 8}, Point{10, -2}};
  for (const Rect& clip : clips) {
    for (const Point at : ats) {
      Bitmap got(40, 40, kInk);
      Canvas canvas(got, Point{1, 2}, clip);
      canvas.Blit(at, runs);
      int differing = 0;
      for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) {
          const int sx = x - 1 - at.x;
          const int sy = y - 2 - at.y;
          Rgb want = kInk;
          if (clip.Contains(x, y) && sx >= 0 && sy >= 0 && sx < comb.Width() &&
              sy < comb.Height() && comb.At(sx, sy) != kPaper) {
            want = comb.At(sx, sy);
          }
          differing += got.At(x, y) != want ? 1 : 0;
        }
      }
      EXPECT_EQ(differing, 0) << "clip " << clip.left << "," << clip.top << " " << clip.width << "x"
                              << clip.height << " at " << at.x << "," << at.y;
    }
  }
}

// A wide picture, whose rows are indexed by stretches of several columns: lone pixels and
// short marks scattered over it, an upright line and a long rule, drawn through many clips
// that start and end anywhere, inside stretches or on their edges.
TEST(Blit, OpaqueRunsOfAWidePictureDrawExactlyTheOpaquePixelsInsideTheClip) {
  Bitmap wide(250, 30, kPaper);
  std::mt19937 random(3);
  for (int k = 0; k < 120; ++k) {
    const int x = static_cast<int>(random() % 250);
    const int y = static_cast<int>(random() % 30);
    const int length = 1 + static_cast<int>(random() % 3);
    for (int i = 0; i < length && x + i < 250; ++i) {
      wide.Set(x + i, y, Rgb{static_cast<uint8_t>(x), static_cast<uint8_t>(y * 7), 9});
    }
  }
  for (int y = 0; y < 30; ++y) {
    wide.Set(237, y, Rgb{1, 2, 3});
  }
  for (int x = 20; x < 200; ++x) {
    wide.Set(x, 12, Rgb{4, 5, 6});
  }
  const OpaqueRuns runs(wide, kPaper);
  for (int trial = 0; trial < 300; ++trial) {
    const int left = static_cast<int>(random() % 255);
    const int top = static_cast<int>(random() % 34);
    const Rect clip{left, top, 1 + static_cast<int>(random() % (256 - left)),
                    1 + static_cast<int>(random() % (35 - top))};
    const Point at{static_cast<int>(random() % 7) - 3, static_cast<int>(random() % 7) - 3};
    Bitmap got(256, 36, kInk);
    Canvas canvas(got, Point{1, 2}, clip);
    canvas.Blit(at, runs);
    int differing = 0;
    for (int y = 0; y < got.Height(); ++y) {
      for (int x = 0; x < got.Width(); ++x) {
        const int sx = x - 1 - at.x;
        const int sy = y - 2 - at.y;
        Rgb want = kInk;
        if (clip.Contains(x, y) && sx >= 0 && sy >= 0 && sx < wide.Width() && sy < wide.Height() &&
            wide.At(sx, sy) != kPaper) {
          want = wide.At(sx, sy);
        }
        differing += got.At(x, y) != want ? 1 : 0;
      }
    }
    ASSERT_EQ(differing, 0) << "trial " << trial << " clip " << clip.left << "," << clip.top << " "
                            << clip.width << "x" << clip.height;
  }
}

}  // namespace
}  // namespace monostabil::testing
