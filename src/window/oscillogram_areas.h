// The five oscillograms, each described once: its paint area, where it lies and the trace it
// shows. The layout builds the areas from this table and hands them with their traces to
// Oscillograms, which paints them.
#pragma once

#include <array>
#include <string_view>

#include "window/tform1.h"

namespace monostabil {

struct OscillogramArea {
  std::string_view name;
  TPaintBox* TForm1::*control;
  Rect bounds;
  Trace CircuitModel::*trace;
};

// PaintBox1 to PaintBox5: the order in which the oscillograms are numbered and repainted.
// clang-format off
inline constexpr std::array<OscillogramArea, kTraceAreas> kOscillogramAreas = {{
    {"PaintBox1", &TForm1::PaintBox1, {16, 295, 562, 41}, &CircuitModel::TraceUg},
    {"PaintBox2", &TForm1::PaintBox2, {16, 414, 562, 43}, &CircuitModel::TraceUbe1},
    {"PaintBox3", &TForm1::PaintBox3, {16, 473, 562, 41}, &CircuitModel::TraceUce1},
    {"PaintBox4", &TForm1::PaintBox4, {16, 352, 562, 48}, &CircuitModel::TraceUC},
    {"PaintBox5", &TForm1::PaintBox5, {16, 529, 562, 41}, &CircuitModel::TraceUce2},
}};
// clang-format on

}  // namespace monostabil
