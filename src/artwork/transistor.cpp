#include "artwork/transistor.h"

#include "artwork/ellipse.h"

namespace monostabil {

void DrawTransistorSymbol(const Plotter& plotter) {
  DrawRing(plotter, kT1CircleBox);
  // The base bar; the base line leaves it to the right at rows 181..182.
  plotter.Fill(208, 210, 170, 193);
  // The collector line runs down-right from the end of the collector lead to the base bar,
  // the emitter line down-left from the base bar; both are 3 px wide along a row.
  plotter.Band45(165, 180, 192, +1, 3);
  plotter.Band45(183, 195, 207, -1, 3);
  // The emitter arrow: an upright and a lying stroke meeting at the tip, so the head points
  // down-left, away from the base.
  plotter.Fill(194, 195, 190, 198);
  plotter.Fill(193, 201, 196, 197);
}

}  // namespace monostabil
