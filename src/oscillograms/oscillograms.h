// The five oscillograms: each paint area draws one trace as a blue polyline of 280 points,
// under the axis picture that lies above the areas.
#pragma once

#include <array>

#include "model/circuit_model.h"
#include "toolkit/paint_box.h"

namespace monostabil {

// Draws a trace in paint-area coordinates: pen 2 px, clBlue, one polyline oldest point first.
void PaintTrace(TCanvas& canvas, const Trace& trace);

// Repaints the areas in the order given (PaintBox1 to PaintBox5), each at once.
void RepaintTraces(const std::array<TPaintBox*, 5>& areas);

}  // namespace monostabil
