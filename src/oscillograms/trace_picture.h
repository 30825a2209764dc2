// The picture of one trace on its area's background, kept between paints.
//
// A running trace moves one sample to the left on every tick: its picture then moves left by
// one sample spacing and only its two ends change. The picture is kept in a strip two areas
// wide, so moving it costs only the shift of a column offset; once the offset reaches
// the end of the strip, the picture is copied back to its start. The strip right of the area
// is always clear, so the columns that come in on the right need no clearing.
#pragma once

#include <optional>

#include "model/circuit_model.h"
#include "toolkit/bitmap.h"
#include "toolkit/paint_box.h"

namespace monostabil {

// The width of the square pen a trace is drawn with; a segment's pixels reach this far right
// of and below its points.
inline constexpr int kTracePenWidth = 2;

// Draws a trace in paint-area coordinates: a kTracePenWidth pen in clBlue, one polyline
// oldest point first.
// The points of a trace lie left to right (the model never moves them sideways); only the
// segments that reach the canvas's clip rectangle are drawn.
void PaintTrace(TCanvas& canvas, const Trace& trace);

class TracePicture {
 public:
  // How many area widths the strip holds.
  static constexpr int kStripAreas = 2;

  TracePicture(int width, int height, Rgb background);

  // Brings the picture up to `trace`: the same picture as PaintTrace draws on the background.
  // False when it showed that trace already.
  bool Update(const Trace& trace);
  // Copies the picture into the canvas, whose origin is the area's top-left corner.
  void Draw(TCanvas& canvas) const;

  int Width() const { return width_; }
  int Height() const { return height_; }
  Rgb Background() const { return background_; }

 private:
  // Whether a part is cleared to the background before the trace is drawn into it.
  enum class Clearing { kClearFirst, kDrawOnly };
  // Draws the trace into `part` of the area (area coordinates).
  void Redraw(const Trace& trace, const Rect& part, Clearing clearing);

  int width_;
  int height_;
  Rgb background_;
  Bitmap strip_;
  int offset_ = 0;              // the strip column where the area's column 0 lies
  std::optional<Trace> drawn_;  // the trace the picture shows
  bool evenly_spaced_ = false;  // its points lie one step apart, so it can move by a step
};

}  // namespace monostabil
