// The 29 strip controls that carry the marching currents over the diagram, each described
// once: its control, design bounds, picture, how it moves with the dash phase, what sets its
// thickness and when it is shown. The layout builds the strips from this table, the animation
// moves, thickens, shows and hides them by it, and the tests find them in it.
#pragma once

#include <array>
#include <string_view>

#include "animation/overlay_controls.h"
#include "toolkit/geometry.h"

namespace monostabil {

// Which of the strip pictures a strip shows; the dashes are transparent around their lines.
enum class StripPicture {
  kRedAcross,
  kBlueAcross,
  kRedUpright,
  kBlueUpright,
  kDashesDownRight,
  kDashesDownLeft,
};

// How a strip follows the dash offset r = DashOffset(DashPhase, shift).
enum class StripPlacement {
  kAcross,     // Left = base + 2 * flow * r; the right end stays at far_end
  kUpright,    // Top = base + 2 * flow * r; the bottom end stays at far_end
  kCapacitor,  // across, flowing with the capacitor current d: Left = base - 6 d + 2 d r
  kDiagonal,   // Left = base + 2 * flow * r, Top = top_base + 2 * r; the size stays
};

// The level that sets a strip's thickness (Height across, Width upright); kNone: fixed.
enum class StripLevel { kNone, kT1Collector, kT2Collector, kT1Base, kT2Base, kCapCurrent };

// When a strip is shown: from START to STOP; in the timing state; while the capacitor
// charges through R4 with T2 off; while the base level of T1 or T2 is 2 (and from START).
enum class StripShown { kRun, kTiming, kCharging, kWithT1Base, kWithT2Base };

struct StripRow {
  std::string_view name;
  TImage* OverlayControls::*control;
  Rect bounds;  // at program start
  StripPicture picture;
  StripPlacement placement;
  int base;
  int flow;  // +1: the moving end grows with r (dashes right or down); -1: it shrinks
  int shift;
  int far_end;  // straight strips
  StripLevel level;
  StripShown shown;
  int top_base = 0;  // diagonals
};

// In the order the strips are placed on each tick.
// clang-format off
inline constexpr std::array<StripRow, 29> kStrips = [] {
  using C = OverlayControls;
  using enum StripPicture;
  using enum StripPlacement;
  using enum StripLevel;
  using enum StripShown;
  return std::array<StripRow, 29>{{
      // The top rail and the upright leads: collector and emitter currents in red, R3's
      // current in blue, and the blue twins that replace red strips under their own rules.
      {"Image1", &C::Image1, {193, 25, 193, 2}, kRedAcross, kAcross, 209, -1, 0, 402, kT1Collector, kRun},
      {"Image16", &C::Image16, {193, 25, 193, 2}, kBlueAcross, kAcross, 209, -1, 0, 402, kNone, kTiming},
      {"Image5", &C::Image5, {384, 25, 124, 2}, kRedAcross, kAcross, 384, -1, -2, 508, kT1Collector, kRun},
      {"Image17", &C::Image17, {384, 25, 124, 2}, kBlueAcross, kAcross, 384, -1, -2, 508, kNone, kTiming},
      {"Image7", &C::Image7, {522, 25, 70, 4}, kRedAcross, kAcross, 523, -1, 0, 590, kNone, kRun},
      {"Image11", &C::Image11, {383, 24, 2, 31}, kBlueUpright, kUpright, 24, 1, 0, 55, kNone, kRun},
      {"Image12", &C::Image12, {193, 25, 2, 30}, kRedUpright, kUpright, 25, 1, 0, 55, kT1Collector, kRun},
      {"Image20", &C::Image20, {193, 25, 2, 30}, kBlueUpright, kUpright, 25, 1, 0, 55, kNone, kTiming},
      {"Image13", &C::Image13, {510, 24, 2, 30}, kRedUpright, kUpright, 24, 1, 0, 55, kT2Collector, kRun},
      {"Image14", &C::Image14, {510, 24, 2, 30}, kBlueUpright, kUpright, 24, 1, 0, 55, kNone, kCharging},
      {"Image18", &C::Image18, {193, 136, 2, 25}, kRedUpright, kUpright, 128, 1, -4, 161, kT1Collector, kRun},
      {"Image19", &C::Image19, {193, 104, 2, 30}, kRedUpright, kUpright, 102, 1, 0, 130, kT1Collector, kRun},
      {"Image22", &C::Image22, {193, 104, 2, 30}, kBlueUpright, kUpright, 102, 1, 0, 130, kNone, kTiming},
      {"Image21", &C::Image21, {510, 104, 2, 23}, kRedUpright, kUpright, 102, 1, 0, 127, kT2Collector, kRun},
      {"Image15", &C::Image15, {510, 104, 2, 23}, kBlueUpright, kUpright, 102, 1, 0, 127, kNone, kCharging},
      {"Image23", &C::Image23, {510, 122, 2, 40}, kRedUpright, kUpright, 128, 1, -4, 164, kT2Collector, kRun},
      {"Image24", &C::Image24, {194, 202, 2, 28}, kRedUpright, kUpright, 200, 1, 1, 232, kT1Collector, kRun},
      {"Image25", &C::Image25, {509, 200, 2, 30}, kRedUpright, kUpright, 202, 1, -2, 232, kT2Collector, kRun},
      {"Image32", &C::Image32, {383, 112, 2, 15}, kBlueUpright, kUpright, 102, 1, 6, 126, kNone, kRun},
      // The ground rail, red.
      {"Image6", &C::Image6, {201, 232, 306, 2}, kRedAcross, kAcross, 193, 1, 3, 507, kT1Collector, kRun},
      {"Image29", &C::Image29, {510, 232, 80, 4}, kRedAcross, kAcross, 510, 1, 0, 590, kNone, kRun},
      // Blue: the base currents and the capacitor current.
      {"Image35", &C::Image35, {225, 183, 96, 2}, kBlueAcross, kAcross, 233, -1, 4, 329, kT1Base, kRun},
      {"Image37", &C::Image37, {384, 183, 95, 2}, kBlueAcross, kAcross, 376, 1, 4, 480, kT2Base, kRun},
      {"Image39", &C::Image39, {195, 128, 38, 2}, kBlueAcross, kAcross, 195, 1, 0, 235, kT2Base, kRun},
      {"Image8", &C::Image8, {291, 128, 30, 2}, kBlueAcross, kAcross, 283, 1, 4, 321, kT2Base, kRun},
      {"Image43", &C::Image43, {392, 128, 45, 2}, kBlueAcross, kCapacitor, 390, 1, 2, 439, kCapCurrent, kRun},
      {"Image2", &C::Image2, {464, 128, 45, 2}, kBlueAcross, kCapacitor, 461, 1, 0, 508, kCapCurrent, kRun},
      {"Image3", &C::Image3, {328, 135, 48, 49}, kDashesDownRight, kDiagonal, 320, 1, 4, 0, kNone, kWithT2Base, 127},
      {"Image10", &C::Image10, {334, 115, 46, 61}, kDashesDownLeft, kDiagonal, 338, -1, 2, 0, kNone, kWithT1Base, 111},
  }};
}();
// clang-format on

}  // namespace monostabil
