// The marching current strips: where each lies for the current dash phase, how thick it is
// for the current levels, and which are shown while the simulation runs.
#pragma once

#include "animation/overlay_controls.h"
#include "animation/overlay_table.h"
#include "model/circuit_model.h"

namespace monostabil {

// The dash offset of a strip with shift k: (DashPhase + k) rem kDashCycle, remainder truncated
// toward zero, so it is negative for a negative sum.
int DashOffset(int32_t dash_phase, int k);

// Sets the moving bounds of all 29 strips from DashPhase and CapCurrentDir.
void PlaceOverlays(const CircuitModel& model, OverlayControls& c);
// Sets strip thicknesses from the levels and the visibility of the ruled strips.
void ApplyOverlayLevels(const CircuitModel& model, OverlayControls& c);
// START: shows the 23 strips of a run.
void ShowRunOverlays(OverlayControls& c);
// STOP: thickness back to 2, every strip hidden.
void HideRunOverlays(OverlayControls& c);

}  // namespace monostabil
