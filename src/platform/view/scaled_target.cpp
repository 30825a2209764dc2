/*
 * Plans the window rectangles to redraw: the whole window once after SetView, otherwise each
 * changed form rectangle mapped through the view and clipped to the window.
 */
#include "platform/view/scaled_target.h"

namespace monostabil {

void ScaledTarget::SetView(const View& view) {
  view_ = view;
  whole_window_due_ = true;
}

const std::vector<Rect>& ScaledTarget::Plan(const std::vector<Rect>& form_rects, WindowSize size) {
  const Rect window_area{0, 0, size.width, size.height};
  // Clearing the flag here means only the first plan after SetView covers the whole window.
  planned_whole_window_ = whole_window_due_;
  whole_window_due_ = false;
  plan_.clear();
  if (planned_whole_window_) {
    // A zero-sized window gives an empty plan.
    if (!window_area.IsEmpty()) {
      plan_.push_back(window_area);
    }
    return plan_;
  }
  for (const Rect& r : form_rects) {
    if (const Rect shown = WindowRectOf(view_, r).Intersect(window_area); !shown.IsEmpty()) {
      plan_.push_back(shown);
    }
  }
  return plan_;
}

}  // namespace monostabil
