#include "artwork/meter.h"

#include "artwork/ellipse.h"

namespace monostabil {

void DrawMeterDial(const Plotter& plotter) {
  DrawRing(plotter, kLeftMeterBox);
  // The 0 stroke crosses the circle line at the upper left, covering x 127..133 and
  // y 166..173 with a 2 px pen; the Ucc stroke is its mirror image about the dial's centre.
  constexpr Point kZeroFrom{127, 166};
  constexpr Point kZeroTo{132, 172};
  constexpr int kStrokeWidth = 2;
  plotter.Line(kZeroFrom, kZeroTo, kStrokeWidth);
  const int twice_centre = kLeftMeterBox.left + kLeftMeterBox.Right() - 1;
  plotter.Mirrored(twice_centre).Line(kZeroFrom, kZeroTo, kStrokeWidth);
}

}  // namespace monostabil
