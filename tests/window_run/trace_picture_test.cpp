// The kept picture of a trace equals the trace drawn afresh as one polyline of all its points,
// through scrolling ticks, jumps, unchanged ticks, samples outside the area and the strip
// wrapping around, whole and in parts.
#include "oscillograms/trace_picture.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "toolkit/canvas.h"

namespace monostabil::testing {
namespace {

constexpr int kWidth = 562;
constexpr int kHeight = 48;

Bitmap Fresh(const Trace& trace, const Rect& clip) {
  Bitmap out(kWidth, kHeight, clWhite);
  Canvas canvas(out, Point{}, clip);
  std::vector<Point> points;
  for (const TracePoint& p : trace) {
    points.push_back(Point{p.X, p.Y});
  }
  canvas.Polyline(points, Pen{2, clBlue});
  return out;
}

Bitmap Kept(const TracePicture& picture, const Rect& clip) {
  Bitmap out(kWidth, kHeight, clWhite);
  Canvas canvas(out, Point{}, clip);
  TCanvas tcanvas(canvas);
  picture.Draw(tcanvas);
  return out;
}

int Differing(const Bitmap& a, const Bitmap& b) {
  int n = 0;
  for (int y = 0; y < a.Height(); ++y) {
    for (int x = 0; x < a.Width(); ++x) {
      n += a.At(x, y) != b.At(x, y) ? 1 : 0;
    }
  }
  return n;
}

TEST(TracePicture, EqualsTheTraceDrawnAfresh) {
  Trace trace;
  for (int i = 0; i < kTracePoints; ++i) {
    trace[i] = TracePoint{2 * (i + 1), 40};
  }
  TracePicture picture(kWidth, kHeight, clWhite);
  std::mt19937 random(17);
  // Mostly samples inside the area; now and then one above or below it.
  auto sample = [&] {
    const int r = static_cast<int>(random() % 100);
    return r < 3 ? -4 : r < 6 ? kHeight + 5 : static_cast<int>(random() % kHeight);
  };
  const Rect whole{0, 0, kWidth, kHeight};
  const Rect parts[] = {Rect{0, 0, 7, kHeight}, Rect{300, 10, 41, 9}, Rect{555, 0, 7, kHeight}};
  for (int step = 0; step < 1500; ++step) {
    const int what = static_cast<int>(random() % 100);
    if (what < 80) {  // a tick: every sample one to the left, a new one on the right
      for (int i = 1; i < kTracePoints; ++i) {
        trace[i - 1].Y = trace[i].Y;
      }
      trace[kNewest].Y = sample();
    } else if (what < 90) {  // a few samples change in place
      for (int n = 0; n < 5; ++n) {
        trace[random() % kTracePoints].Y = sample();
      }
    } else if (what < 93) {  // the whole trace refilled, as at START
      const int y = sample();
      for (TracePoint& p : trace) {
        p.Y = y;
      }
    }  // otherwise nothing changes
    picture.Update(trace);
    ASSERT_EQ(Differing(Kept(picture, whole), Fresh(trace, whole)), 0) << "after step " << step;
    for (const Rect& part : parts) {
      ASSERT_EQ(Differing(Kept(picture, part), Fresh(trace, part)), 0)
          << "after step " << step << " in part at x " << part.left;
    }
  }
}

}  // namespace
}  // namespace monostabil::testing
