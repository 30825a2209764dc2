// The NPN transistor symbol, drawn as T1 (base on the right) in window pixels. T2 is the
// mirror image of T1 about the upright line x = 350 and is drawn by the same code through a
// mirrored plotter, so both symbols and both tints agree pixel for pixel.
#pragma once

#include "artwork/plotter.h"
#include "toolkit/geometry.h"

namespace monostabil {

// The box of T1's circle; T2's is its mirror image, x 480..520.
inline constexpr Rect kT1CircleBox = Rect::FromInclusive(180, 220, 161, 202);
// Twice the x of the upright line that mirrors T1 onto T2.
inline constexpr int kT2MirrorTwiceAxis = 700;

// Circle, base bar, collector and emitter lines and the emitter arrow; the leads and the base
// line are wires of the diagram.
void DrawTransistorSymbol(const Plotter& plotter);

}  // namespace monostabil
