// What a presenter draws when the form shows through a view: the window pixels that show the
// form rectangles composed anew, or the whole window once after the view changed, and those
// pixels drawn. Every desktop presenter plans and draws through this; each keeps only its own
// copy of the drawn pixels to the screen.
#pragma once

#include <vector>

#include "platform/view/draw_scaled.h"
#include "platform/view/scaled_view.h"
#include "toolkit/bitmap.h"

namespace monostabil {

class ScaledTarget {
 public:
  // From the next plan on the form is shown through `view`, and that plan is the whole window
  // (the white around the form included).
  void SetView(const View& view);
  const View& CurrentView() const { return view_; }
  // Whether the next plan is the whole window.
  bool WholeWindowDue() const { return whole_window_due_; }

  // The rectangles of a window of `size` to draw: the whole window after a new view, else the
  // window pixels each changed form rectangle covers (WindowRectOf), cut to the window, the
  // empty ones left out. The list is kept until the next plan, so planning allocates nothing.
  const std::vector<Rect>& Plan(const std::vector<Rect>& form_rects, WindowSize size);
  // Whether the last plan was the whole window.
  bool PlannedWholeWindow() const { return planned_whole_window_; }

  // Draws one window rectangle (of the plan) into the window's pixels.
  void Draw(const Bitmap& frame, const Rect& window_rect, const WindowPixels& window) const {
    DrawScaled(frame, view_, window_rect, window);
  }

 private:
  View view_;
  bool whole_window_due_ = true;
  bool planned_whole_window_ = false;
  std::vector<Rect> plan_;
};

}  // namespace monostabil
