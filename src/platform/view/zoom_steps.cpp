#include "platform/view/zoom_steps.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/view/scaled_view.h"

namespace monostabil {

namespace {

// The steps below the whole numbers that follow them; each is a fraction a desktop offers.
constexpr std::array<double, 6> kFirstSteps{1.0, 1.25, 1.5, 2.0, 2.5, 3.0};
constexpr double kLastFirstStep = 3.0;
// Steps and scales from divisions (144 dpi / 96) are compared with a hair of tolerance.
constexpr double kTolerance = 1e-9;

}  // namespace

double ZoomStepAtOrBelow(double scale) {
  if (!(scale >= kLastFirstStep)) {  // also a NaN
    double step = kFirstSteps.front();
    for (const double s : kFirstSteps) {
      if (s <= scale + kTolerance) {
        step = s;
      }
    }
    return step;
  }
  return std::floor(scale + kTolerance);
}

double NextZoomStep(double step) {
  if (step + kTolerance >= kLastFirstStep) {
    return std::floor(step + kTolerance) + 1;
  }
  for (const double s : kFirstSteps) {
    if (s > step + kTolerance) {
      return s;
    }
  }
  return kLastFirstStep + 1;
}

double PreviousZoomStep(double step) {
  if (step - kTolerance > kLastFirstStep + 1) {
    return std::ceil(step - kTolerance) - 1;
  }
  double previous = kFirstSteps.front();
  for (const double s : kFirstSteps) {
    if (s < step - kTolerance) {
      previous = s;
    }
  }
  return previous;
}

double LargestStepThatFits(int form_width, int form_height, int room_width, int room_height) {
  if (form_width <= 0 || form_height <= 0) {
    return kFirstSteps.front();
  }
  const auto fits = [&](double step) {
    return ShownLength(form_width, step) <= room_width &&
           ShownLength(form_height, step) <= room_height;
  };
  // The step below the room's own scale fits but for the shown sizes' rounding, which the
  // two walks settle.
  double step = ZoomStepAtOrBelow(std::min(static_cast<double>(room_width) / form_width,
                                           static_cast<double>(room_height) / form_height));
  while (step > kFirstSteps.front() && !fits(step)) {
    step = PreviousZoomStep(step);
  }
  while (fits(NextZoomStep(step))) {
    step = NextZoomStep(step);
  }
  return step;
}

}  // namespace monostabil
