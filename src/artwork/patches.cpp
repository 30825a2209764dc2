#include "artwork/patches.h"

#include "artwork/plotter.h"

namespace monostabil {

Bitmap DrawWhitePatch() {
  return Bitmap(80, 55, clWhite);
}

Bitmap DrawCornerPatch() {
  Bitmap patch(28, 24, clWhite);
  const Plotter plotter(patch, Point{});
  plotter.Fill(0, 1, 0, 23);    // the R3 lower lead
  plotter.Fill(0, 27, 22, 23);  // the start of the wire to C
  plotter.Pixel(2, 21);         // the top-right corner of the timing node's dot
  return patch;
}

Bitmap DrawBarPatch() {
  return Bitmap(28, 2, clBlack);
}

}  // namespace monostabil
