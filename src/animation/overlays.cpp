#include "animation/overlays.h"

namespace monostabil {
namespace {

// The level that sets a strip's thickness.
int LevelFor(const IndicatorLevels& lv, StripLevel level) {
  switch (level) {
    case StripLevel::kT1Collector:
      return lv.T1CollectorLevel;
    case StripLevel::kT2Collector:
      return lv.T2CollectorLevel;
    case StripLevel::kT1Base:
      return lv.T1BaseLevel;
    case StripLevel::kT2Base:
      return lv.T2BaseLevel;
    case StripLevel::kCapCurrent:
      return lv.CapCurrentLevel;
    case StripLevel::kNone:
      break;
  }
  return 0;
}

// Across strips are as thick as they are high, upright ones as they are wide.
void SetThickness(const StripRow& row, TImage& strip, int thickness) {
  if (row.placement == StripPlacement::kUpright) {
    strip.SetWidth(thickness);
  } else {
    strip.SetHeight(thickness);
  }
}

}  // namespace

int DashOffset(int32_t dash_phase, int k) {
  return (dash_phase + k) % kDashCycle;
}

void PlaceOverlays(const CircuitModel& model, OverlayControls& c) {
  const int d = model.IndicatorLevels.CapCurrentDir;
  // Each straight strip's far end is fixed; only its moving end follows the dash offset, and
  // its length changes with it in the same step, so the strip invalidates its old and new
  // place once.
  for (const StripRow& row : kStrips) {
    TImage& strip = *(c.*row.control);
    const int r = DashOffset(model.DashPhase, row.shift);
    const int moved = row.base + 2 * row.flow * r;
    switch (row.placement) {
      case StripPlacement::kAcross:
        strip.SetBounds(Rect{moved, strip.Top(), row.far_end - moved, strip.Height()});
        break;
      case StripPlacement::kUpright:
        strip.SetBounds(Rect{strip.Left(), moved, strip.Width(), row.far_end - moved});
        break;
      case StripPlacement::kCapacitor: {
        // With the capacitor current; with no direction yet (before the first tick after
        // program start) the strip stands still.
        const int left = row.base - 6 * d + 2 * d * r;
        strip.SetBounds(Rect{left, strip.Top(), row.far_end - left, strip.Height()});
        break;
      }
      case StripPlacement::kDiagonal:
        strip.SetBounds(Rect{moved, row.top_base + 2 * r, strip.Width(), strip.Height()});
        break;
    }
  }
}

void ApplyOverlayLevels(const CircuitModel& model, OverlayControls& c) {
  const IndicatorLevels& lv = model.IndicatorLevels;
  // In the timing state T1 carries no collector current; blue strips take the place of the
  // red ones along the top rail and R1's leads.
  const bool timing = model.CircuitState == StateTiming;
  // The capacitor charges through R4 while T2 is off.
  const bool charging =
      lv.CapCurrentDir == -1 && lv.CapCurrentLevel == 2 && lv.T2CollectorLevel == 0;
  for (const StripRow& row : kStrips) {
    TImage& strip = *(c.*row.control);
    switch (row.shown) {
      case StripShown::kRun:
        break;
      case StripShown::kTiming:
        strip.SetVisible(timing);
        break;
      case StripShown::kCharging:
        strip.SetVisible(charging);
        break;
      case StripShown::kWithT1Base:
        strip.SetVisible(lv.T1BaseLevel == 2);
        break;
      case StripShown::kWithT2Base:
        strip.SetVisible(lv.T2BaseLevel == 2);
        break;
    }
    if (row.level != StripLevel::kNone) {
      SetThickness(row, strip, LevelFor(lv, row.level));
    }
  }
}

void ShowRunOverlays(OverlayControls& c) {
  // The strips of the run and both diagonals; the timing strips stay hidden until a tick
  // shows them.
  for (const StripRow& row : kStrips) {
    TImage& strip = *(c.*row.control);
    if (row.shown == StripShown::kCharging) {
      strip.SetVisible(false);
    } else if (row.shown != StripShown::kTiming) {
      strip.SetVisible(true);
    }
  }
}

void HideRunOverlays(OverlayControls& c) {
  for (const StripRow& row : kStrips) {
    TImage& strip = *(c.*row.control);
    if (row.level != StripLevel::kNone) {
      SetThickness(row, strip, 2);
    }
    strip.SetVisible(false);
  }
}

}  // namespace monostabil
