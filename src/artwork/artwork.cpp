#include "artwork/artwork.h"

#include "artwork/axes.h"
#include "artwork/colors.h"
#include "artwork/dashes.h"
#include "artwork/indicators.h"
#include "artwork/patches.h"
#include "artwork/schematic.h"
#include "artwork/spinner_backdrop.h"
#include "artwork/strips.h"
#include "artwork/tint.h"

namespace monostabil {

namespace {

// Red strips carry collector and emitter currents, blue ones base and capacitor currents.
// Only the first few hundred pixels of any strip are ever shown; the lengths are those of the
// pictures the strip controls were designed with.
constexpr int kHorizontalStripLength = 3000;
constexpr int kRedUprightStripLength = 1552;
constexpr int kBlueUprightStripLength = 3000;

}  // namespace

Artwork DrawArtwork(FontProvider& fonts) {
  Artwork art;
  art.schematic = DrawSchematic(fonts);
  art.patch_white = DrawWhitePatch();
  art.patch_corner = DrawCornerPatch();
  art.patch_bar = DrawBarPatch();
  art.strip_red_h =
      DrawCurrentStrip(kStripRed, StripDirection::kHorizontal, kHorizontalStripLength);
  art.strip_blue_h =
      DrawCurrentStrip(kStripBlue, StripDirection::kHorizontal, kHorizontalStripLength);
  art.strip_red_v = DrawCurrentStrip(kStripRed, StripDirection::kUpright, kRedUprightStripLength);
  art.strip_blue_v =
      DrawCurrentStrip(kStripBlue, StripDirection::kUpright, kBlueUprightStripLength);
  art.dash_down_right = DrawDiagonalDashes();
  art.dash_down_left = art.dash_down_right.MirroredX();
  art.tint_t1 = DrawTransistorTint();
  art.tint_t2 = art.tint_t1.MirroredX();
  art.needle_zero = DrawNeedle(NeedlePosition::kZero);
  art.needle_mid = DrawNeedle(NeedlePosition::kMidScale);
  art.needle_ucc = DrawNeedle(NeedlePosition::kUcc);
  art.plus_mark = DrawPlusMark();
  art.charge_bar = DrawChargeBar();
  art.spinner_backdrop = DrawSpinnerBackdrop();
  art.axes = DrawAxes(fonts);
  return art;
}

}  // namespace monostabil
