#include "artwork/tint.h"

#include "artwork/colors.h"
#include "artwork/ellipse.h"
#include "artwork/plotter.h"
#include "artwork/schematic.h"
#include "artwork/transistor.h"

namespace monostabil {

Bitmap DrawTransistorTint() {
  const Rect box = kT1CircleBox;
  Bitmap tint(box.width, box.height, clWhite);
  // The diagram's own lines clipped to the box, so every black pixel of the tint is a black
  // pixel of the diagram: circle, base bar, both lines, the arrow and the pieces of leads.
  const Plotter plotter(tint, Point{-box.left, -box.top});
  DrawDiagramLines(plotter);
  for (int y = box.top; y < box.Bottom(); ++y) {
    for (int x = box.left; x < box.Right(); ++x) {
      if (InsideRing(box, x, y) && plotter.At(x, y) == clWhite) {
        plotter.Set(x, y, kTintYellow);
      }
    }
  }
  return tint;
}

}  // namespace monostabil
