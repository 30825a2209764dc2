// Drawing in the coordinates the pictures are described in.
//
// A Plotter writes into a bitmap through a mapping of its own coordinates: `origin` is where
// its (0, 0) lies in the bitmap, so the diagram can be drawn in window pixels while its bitmap
// starts at (120, 8). A plotter can also mirror everything about an upright line and shift it,
// which is how T2 is drawn from T1's drawing code and the right meter from the left one.
// Every range is inclusive at both ends, the way the drawings are described.
#pragma once

#include "toolkit/bitmap.h"
#include "toolkit/color.h"
#include "toolkit/geometry.h"

namespace monostabil {

// x0..x1 by y0..y1, both ends included: the way the drawings' tables give their pieces.
struct InclusiveArea {
  int x0 = 0;
  int x1 = 0;
  int y0 = 0;
  int y1 = 0;
};

class Plotter {
 public:
  Plotter(Bitmap& target, Point origin, Rgb ink = clBlack)
      : target_(&target), offset_x_(origin.x), offset_y_(origin.y), ink_(ink) {}

  // The same plotter seen through a mirror: its x becomes `twice_axis` - x, so an upright
  // axis at x = 350 is given as 700.
  Plotter Mirrored(int twice_axis) const;
  // The same plotter with everything moved by (dx, dy).
  Plotter Shifted(int dx, int dy) const;
  // The same plotter drawing in another colour.
  Plotter WithInk(Rgb ink) const;

  // Fills x0..x1 by y0..y1, both ends included; parts outside the bitmap are dropped.
  void Fill(int x0, int x1, int y0, int y1) const;
  void Fill(const InclusiveArea& a) const { Fill(a.x0, a.x1, a.y0, a.y1); }
  void Pixel(int x, int y) const { Fill(x, x, y, y); }
  // A band at exactly 45 degrees: in row y0 it covers x0..x0 + width - 1, and in each
  // following row down to y1 it moves by `step` (+1 to the right, -1 to the left).
  void Band45(int y0, int y1, int x0, int step, int width) const;
  // A straight line from `a` to `b` drawn with a square pen of `width` x `width` pixels
  // whose top-left corner follows the one-pixel line.
  void Line(Point a, Point b, int width) const;

  // The pixel at the plotter's (x, y), white outside the bitmap, and a pixel set to any colour;
  // letters use them to mix their grey edges with what is already drawn.
  Rgb At(int x, int y) const;
  void Set(int x, int y, Rgb c) const;

  // Where the plotter's (x, y) lies in the bitmap.
  Point Map(int x, int y) const { return Point{mirror_ * x + offset_x_, y + offset_y_}; }

 private:
  Bitmap* target_;
  int mirror_ = 1;  // +1, or -1 when mirrored
  int offset_x_;
  int offset_y_;
  Rgb ink_;
};

}  // namespace monostabil
