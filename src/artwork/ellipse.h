// Circles of the diagram: ellipses inscribed in a box, drawn as a ring 2 px wide.
#pragma once

#include "artwork/plotter.h"
#include "toolkit/geometry.h"

namespace monostabil {

inline constexpr int kRingWidth = 2;

// Whether the centre of pixel (x, y) lies inside the ellipse inscribed in `box`. The test is
// symmetric about the box's centre lines, so a ring and its mirror image are the same pixels
// mirrored.
bool InsideEllipse(const Rect& box, int x, int y);

// A pixel of the ring: inside the ellipse, with the outside at most kRingWidth pixels away
// along its row or its column. The line is thus 2 px wide along a row where the circle is
// steep and along a column where it is flat, and no wider at 45 degrees, which keeps the
// meters' needle pictures clear of the circle line.
bool OnRing(const Rect& box, int x, int y);

// A pixel inside the ring, not on it.
bool InsideRing(const Rect& box, int x, int y);

void DrawRing(const Plotter& plotter, const Rect& box);

}  // namespace monostabil
