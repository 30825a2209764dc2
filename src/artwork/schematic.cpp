// The diagram's lines, in window pixels: wires, junction dots, terminals, resistors,
// capacitors, the ground symbol and the output arrow come from tables; the transistors and
// meters from their own drawing code.
#include "artwork/schematic.h"

#include <span>

#include "artwork/meter.h"
#include "artwork/transistor.h"

namespace monostabil {

namespace {

// Wires are 2 px wide unless they are 1 px meter links. Where a wire meets a 45-degree
// diagonal its two rows end one pixel apart, so they are listed row by row.
constexpr InclusiveArea kWires[] = {
    // Horizontal.
    {191, 590, 23, 24},    // top rail, into the supply terminal
    {191, 237, 126, 127},  // T1 collector node to R2
    {148, 190, 127, 127},  // left meter link, upper
    {281, 320, 126, 126},  // R2 to the T2 base diagonal
    {281, 321, 127, 127},
    {381, 443, 126, 127},  // timing node to C's left plate
    {451, 595, 126, 127},  // C's right plate through the output node to the arrow
    {208, 328, 181, 181},  // T1 base line, from T1's base bar to the T1 base diagonal
    {208, 327, 182, 182},
    {373, 492, 181, 181},  // T2 base line, from the T2 base diagonal to T2's base bar
    {374, 492, 182, 182},
    {191, 590, 230, 231},  // ground rail, into the ground terminal
    {148, 190, 230, 230},  // left meter link, lower
    {286, 307, 187, 188},  // trigger network, upper bar
    {286, 307, 223, 224},  // trigger network, lower bar
    {298, 306, 252, 253},  // lead into the trigger terminal
    // Upright.
    {191, 192, 23, 55},    // R1 upper lead
    {191, 192, 101, 165},  // R1 lower lead, down to T1's collector line
    {381, 382, 23, 55},    // R3 upper lead
    {381, 382, 101, 127},  // R3 lower lead
    {508, 509, 23, 55},    // R4 upper lead
    {508, 509, 101, 165},  // R4 lower lead, down to T2's collector line
    {192, 193, 197, 231},  // T1 emitter lead
    {507, 508, 197, 242},  // T2 emitter lead, through the ground rail to the ground symbol
    {148, 148, 127, 161},  // left meter leads
    {148, 148, 202, 230},
    {553, 553, 127, 160},  // right meter leads
    {553, 553, 201, 230},
    {305, 306, 181, 199},  // trigger lead from T1's base line to the upper trigger plate
    {305, 306, 206, 253},  // from the lower trigger plate to the trigger terminal
    {286, 287, 187, 193},  // trigger resistor leads
    {286, 287, 217, 224},
};

constexpr InclusiveArea kJunctionDots[] = {
    {380, 383, 22, 25},    // top rail and R3
    {507, 510, 22, 25},    // top rail and R4
    {190, 193, 125, 128},  // T1 collector node
    {380, 383, 125, 128},  // timing node
    {507, 510, 125, 128},  // output node
    {552, 554, 125, 128},  // output wire and right meter lead
    {304, 307, 180, 183},  // T1 base line and trigger lead
    {304, 307, 186, 189},  // trigger network, upper bar
    {304, 307, 222, 225},  // trigger network, lower bar
    {191, 194, 229, 232},  // ground rail and T1 emitter lead
    {506, 509, 229, 232},  // ground rail and T2 emitter lead
    {552, 554, 229, 232},  // ground rail and right meter lead
};

// Top-left corners of the 6 x 6 terminal rings: supply, ground and trigger input.
constexpr Point kTerminals[] = {{589, 21}, {589, 228}, {294, 250}};
// One terminal ring, row by row relative to its corner: a 2 x 2 hole in the middle.
constexpr InclusiveArea kTerminalRing[] = {
    {2, 3, 0, 0}, {1, 4, 1, 1}, {0, 1, 2, 3}, {4, 5, 2, 3}, {1, 4, 4, 4}, {2, 3, 5, 5},
};

// Resistor bodies: outlines with 2 px sides, white inside.
constexpr InclusiveArea kResistors[] = {
    {184, 199, 55, 101},   // R1
    {374, 389, 55, 101},   // R3
    {501, 516, 55, 101},   // R4
    {236, 282, 119, 134},  // R2, lying
    {280, 293, 193, 218},  // trigger resistor
};

constexpr InclusiveArea kPlates[] = {
    // C: two upright plates whose top and bottom rows keep only the middle two columns, which
    // rounds their ends; the 7 px gap x 444..450 between them is where the charge bar rises.
    {440, 443, 113, 140},
    {441, 442, 112, 112},
    {441, 442, 141, 141},
    {451, 454, 113, 140},
    {452, 453, 112, 112},
    {452, 453, 141, 141},
    // The trigger capacitor: two lying plates 3 px thick; a white patch hides x 312..313.
    {298, 313, 199, 201},
    {298, 313, 204, 206},
};

constexpr InclusiveArea kGroundSymbol[] = {
    {501, 514, 243, 243},
    {500, 515, 244, 244},
    {501, 514, 245, 245},
};

// The open arrowhead at the end of the output wire: two strokes three rows high, moving
// 2 px per row towards the wire.
constexpr InclusiveArea kOutputArrow[] = {
    {587, 589, 123, 123}, {589, 591, 124, 124}, {591, 593, 125, 125},
    {591, 593, 128, 128}, {589, 591, 129, 129}, {587, 588, 130, 130},
};

// The "+" before Ucc under the supply terminal: 5 x 5 with 1 px strokes.
constexpr InclusiveArea kSupplyPlus[] = {
    {576, 576, 32, 36},
    {574, 578, 34, 34},
};

void DrawOutline(const Plotter& plotter, const InclusiveArea& a) {
  plotter.Fill(a.x0, a.x1, a.y0, a.y0 + 1);
  plotter.Fill(a.x0, a.x1, a.y1 - 1, a.y1);
  plotter.Fill(a.x0, a.x0 + 1, a.y0, a.y1);
  plotter.Fill(a.x1 - 1, a.x1, a.y0, a.y1);
}

}  // namespace

void DrawDiagramLines(const Plotter& plotter) {
  for (const InclusiveArea& a : kWires) {
    plotter.Fill(a);
  }
  // The two long diagonals cross at about (350, 157) without a dot. The T2 base diagonal runs
  // down-right from the end of the R2 wire, the T1 base diagonal down-left from the timing
  // node; each is 3 px wide along a row.
  plotter.Band45(128, 180, 320, +1, 3);
  plotter.Band45(128, 180, 379, -1, 3);
  for (const InclusiveArea& a : kJunctionDots) {
    plotter.Fill(a);
  }
  for (const Point& corner : kTerminals) {
    const Plotter ring = plotter.Shifted(corner.x, corner.y);
    for (const InclusiveArea& a : kTerminalRing) {
      ring.Fill(a);
    }
  }
  for (const InclusiveArea& a : kResistors) {
    DrawOutline(plotter, a);
  }
  for (const auto& table :
       {std::span<const InclusiveArea>(kPlates), std::span<const InclusiveArea>(kGroundSymbol),
        std::span<const InclusiveArea>(kOutputArrow),
        std::span<const InclusiveArea>(kSupplyPlus)}) {
    for (const InclusiveArea& a : table) {
      plotter.Fill(a);
    }
  }
  DrawTransistorSymbol(plotter);
  DrawTransistorSymbol(plotter.Mirrored(kT2MirrorTwiceAxis));
  DrawMeterDial(plotter);
  DrawMeterDial(plotter.Shifted(kRightMeterShift.x, kRightMeterShift.y));
}

Bitmap DrawSchematic(FontProvider& fonts) {
  Bitmap picture(kSchematicWidth, kSchematicHeight, clWhite);
  const Plotter plotter(picture, Point{-kSchematicAt.x, -kSchematicAt.y});
  DrawDiagramLines(plotter);
  DrawDiagramLabels(plotter, fonts);
  return picture;
}

}  // namespace monostabil
