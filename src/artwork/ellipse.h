// Circles of the diagram: ellipses inscribed in a box, drawn as a ring 2 px wide.
#pragma once

#include "artwork/plotter.h"
#include "toolkit/geometry.h"

namespace monostabil {

inline constexpr int kRingWidth = 2;

// Whether the centre of pixel (x, y) lies inside the ellipse inscribed in `box` after the box
// has been shrunk by `inset` pixels on every side. The test is symmetric about the box's
// centre lines, so a ring and its mirror image are the same pixels mirrored.
bool InsideEllipse(const Rect& box, int inset, int x, int y);

// The ring: pixels inside the inscribed ellipse but not inside the one kRingWidth further in.
void DrawRing(const Plotter& plotter, const Rect& box);

}  // namespace monostabil
