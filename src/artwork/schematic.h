// The circuit diagram (Image4): black lines, dots, terminals and symbols on white, drawn in
// window pixels into a 500 x 258 bitmap that the window shows at (120, 8).
#pragma once

#include "artwork/plotter.h"
#include "toolkit/bitmap.h"
#include "toolkit/font.h"
#include "toolkit/geometry.h"

namespace monostabil {

inline constexpr Point kSchematicAt{120, 8};
inline constexpr int kSchematicWidth = 500;
inline constexpr int kSchematicHeight = 258;

// Everything of the diagram except the letters: wires, dots, terminals, resistors,
// capacitors, both transistors, both meter dials, the ground symbol, the output arrow and the
// "+" of the supply. The transistor tints draw the same lines, so they must come from here.
void DrawDiagramLines(const Plotter& plotter);

// The labels R1..R4, C, T1, T2, +Ucc, Uout, Ug and the meters' 0 and Ucc.
void DrawDiagramLabels(const Plotter& plotter, FontProvider& fonts);

Bitmap DrawSchematic(FontProvider& fonts);

}  // namespace monostabil
