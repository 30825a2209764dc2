#include "animation/indicators.h"

namespace monostabil {
namespace {

// The collector level counts current, so the needle moves the other way: full current puts
// it at 0, no current at Ucc. A transistor is tinted while it conducts fully. A level that
// matches no row leaves the meter as it was.
void ApplyMeter(int32_t collector_level, MeterControls& m) {
  bool zero = false;
  bool mid = false;
  bool ucc = false;
  switch (collector_level) {
    case 0:
      ucc = true;
      break;
    case 2:
      mid = true;
      break;
    case 4:
      zero = true;
      break;
    default:
      return;
  }
  m.at_zero->SetVisible(zero);
  m.at_mid->SetVisible(mid);
  m.at_ucc->SetVisible(ucc);
  m.tint->SetVisible(zero);
}

void ShowNeedle(MeterControls& m, TImage* needle) {
  m.at_zero->SetVisible(needle == m.at_zero);
  m.at_mid->SetVisible(needle == m.at_mid);
  m.at_ucc->SetVisible(needle == m.at_ucc);
}

}  // namespace

void ApplyIndicatorPictures(const IndicatorLevels& levels, IndicatorControls& c) {
  c.Image59->SetHeight(levels.ChargeBarHeight);
  c.Image59->SetTop(kChargeBarBottom - levels.ChargeBarHeight);
  if (levels.LeftPlatePositive) {
    c.Image62->SetVisible(true);
    c.Image63->SetVisible(false);
  } else {
    c.Image63->SetVisible(true);
    c.Image62->SetVisible(false);
  }
  ApplyMeter(levels.T1CollectorLevel, c.left);
  ApplyMeter(levels.T2CollectorLevel, c.right);
}

void ShowStartIndicators(IndicatorControls& c) {
  ShowNeedle(c.left, c.left.at_mid);
  ShowNeedle(c.right, c.right.at_mid);
}

void ShowStopIndicators(IndicatorControls& c) {
  c.Image59->SetHeight(0);
  c.Image62->SetVisible(false);
  c.Image63->SetVisible(false);
  c.left.tint->SetVisible(false);
  c.right.tint->SetVisible(false);
  ShowNeedle(c.left, c.left.at_zero);
  ShowNeedle(c.right, c.right.at_zero);
}

}  // namespace monostabil
