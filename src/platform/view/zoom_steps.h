// The zoom steps of the desktop window, as desktop programs offer them: 100 %, 125 %, 150 %,
// 200 %, 250 %, 300 %, then every whole number (400 %, 500 %, ...). Steps are never below
// 100 %: the window at 1:1 is the form's own size.
#pragma once

namespace monostabil {

// The step after `step` (the smallest step above it).
double NextZoomStep(double step);

// The step before `step` (the largest step below it), never below 100 %.
double PreviousZoomStep(double step);

// The largest step at or below `scale`, never below 100 %.
double ZoomStepAtOrBelow(double scale);

// The largest step at which the whole form fits a room of `room_width` x `room_height`
// (the usable area of the screen, or a window whose size the window manager set), never
// below 100 %.
double LargestStepThatFits(int form_width, int form_height, int room_width, int room_height);

}  // namespace monostabil
