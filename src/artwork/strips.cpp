/*
 * Draws a dashed strip on white: each period colours its first kStripDashLength pixels along the
 * strip, across its full 15 px width.
 */
#include "artwork/strips.h"

#include "artwork/plotter.h"

namespace monostabil {

Bitmap DrawCurrentStrip(Rgb colour, StripDirection direction, int length) {
  const bool horizontal = direction == StripDirection::kHorizontal;
  Bitmap strip(horizontal ? length : kStripAcross, horizontal ? kStripAcross : length, clWhite);
  const Plotter plotter(strip, Point{}, colour);
  for (int period = 0; period < kStripDashPeriods; ++period) {
    // Period p fills pixels 16p..16p+7, so the last, p = 96, ends at pixel 1543.
    const int first = period * kStripDashPeriod;
    const int last = first + kStripDashLength - 1;
    if (horizontal) {
      plotter.Fill(first, last, 0, kStripAcross - 1);
    } else {
      plotter.Fill(0, kStripAcross - 1, first, last);
    }
  }
  return strip;
}

}  // namespace monostabil
