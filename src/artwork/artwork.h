// Every picture the window shows, drawn by code into bitmaps when the window is built.
// Coordinates inside each picture count from its own top-left pixel.
#pragma once

#include "toolkit/bitmap.h"
#include "toolkit/font.h"

namespace monostabil {

struct Artwork {
  Bitmap schematic;         // Image4: the circuit diagram, 500 x 258, shown at (120, 8)
  Bitmap patch_white;       // Image76: plain white, 80 x 55
  Bitmap patch_corner;      // Image47: white with a black corner, 28 x 24
  Bitmap patch_bar;         // Image52 and Image57: solid black, 28 x 2
  Bitmap strip_red_h;       // horizontal red current strip, 3000 x 15
  Bitmap strip_blue_h;      // horizontal blue current strip, 3000 x 15
  Bitmap strip_red_v;       // upright red current strip, 15 x 1552
  Bitmap strip_blue_v;      // upright blue current strip, 15 x 3000
  Bitmap dash_down_right;   // Image3: blue dashes falling to the right, 60 x 60, transparent
  Bitmap dash_down_left;    // Image10: the mirror image of Image3
  Bitmap tint_t1;           // Image26: T1 with its circle filled pale yellow, 41 x 42
  Bitmap tint_t2;           // Image27: the mirror image of Image26
  Bitmap needle_zero;       // Image64, Image73: needle at 0, 27 x 29
  Bitmap needle_mid;        // Image66, Image71: needle at mid-scale
  Bitmap needle_ucc;        // Image68, Image69: needle at Ucc
  Bitmap plus_mark;         // Image62, Image63: 10 x 10
  Bitmap charge_bar;        // Image59: solid red, 7 x 28
  Bitmap spinner_backdrop;  // Image9: still picture of both spinners, 22 x 71
  Bitmap axes;              // Image33: the oscillogram axes, 605 x 285, transparent
};

// Draws all pictures; letters use faces from `fonts`.
Artwork DrawArtwork(FontProvider& fonts);

}  // namespace monostabil
