// Meters, transistor tints, the charge bar and the plus marks, following the indicator levels.
#pragma once

#include "animation/indicator_controls.h"
#include "model/circuit_model.h"

namespace monostabil {

// The bar's bottom edge: the lower end of the capacitor plates.
inline constexpr int kChargeBarBottom = 141;

void ApplyIndicatorPictures(const IndicatorLevels& levels, IndicatorControls& c);
// START: both needles at mid-scale until the first tick.
void ShowStartIndicators(IndicatorControls& c);
// STOP: the look of program start (the bar keeps its Top, at height 0).
void ShowStopIndicators(IndicatorControls& c);

}  // namespace monostabil
