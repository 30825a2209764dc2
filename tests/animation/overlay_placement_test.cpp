// Where the marching strips lie for each dash phase and capacitor-current direction: the
// moving end follows the dash offset, the far end never moves, and the dashes on the screen
// flow 2 px per tick in the direction of the current.
#include <gtest/gtest.h>

#include <array>
#include <string_view>
#include <vector>

#include "animation/overlays.h"
#include "support/frame_probe.h"
#include "support/headless_form.h"
#include "support/overlay_list.h"

namespace monostabil::testing {
namespace {

constexpr Rgb kRed{255, 0, 0};

// The dash offset (DashPhase + k) rem 8 for DashPhase 1..8, as a table of the values the
// strips use; a sum below zero keeps its sign.
struct OffsetRow {
  int k;
  std::array<int, 8> by_phase;
};

const std::vector<OffsetRow> kOffsets = {
    {-4, {-3, -2, -1, 0, 1, 2, 3, 4}}, {-2, {-1, 0, 1, 2, 3, 4, 5, 6}},
    {0, {1, 2, 3, 4, 5, 6, 7, 0}},     {1, {2, 3, 4, 5, 6, 7, 0, 1}},
    {2, {3, 4, 5, 6, 7, 0, 1, 2}},     {3, {4, 5, 6, 7, 0, 1, 2, 3}},
    {4, {5, 6, 7, 0, 1, 2, 3, 4}},     {6, {7, 0, 1, 2, 3, 4, 5, 6}},
};

int Offset(int k, int phase) {
  for (const OffsetRow& row : kOffsets) {
    if (row.k == k) {
      return row.by_phase[phase - 1];
    }
  }
  ADD_FAILURE() << "no offset row for shift " << k;
  return 0;
}

TEST(DashOffsetTest, RemainderKeepsTheSignOfTheSum) {
  for (const OffsetRow& row : kOffsets) {
    for (int phase = 1; phase <= 8; ++phase) {
      EXPECT_EQ(DashOffset(phase, row.k), row.by_phase[phase - 1])
          << "DashPhase " << phase << ", shift " << row.k;
    }
  }
  // Sums outside 0..8 as well: -1 rem 8 is -1, 9 rem 8 is 1, -8 rem 8 is 0.
  EXPECT_EQ(DashOffset(0, -1), -1);
  EXPECT_EQ(DashOffset(3, 6), 1);
  EXPECT_EQ(DashOffset(1, -9), 0);
  EXPECT_EQ(DashOffset(2, -7), -5);
}

enum class Along { kHorizontal, kUpright };

// A straight strip: its moving end lies at base + flow * 2 * r(k) (minus 6 * d for the
// capacitor strips, whose flow is d itself), its far end is fixed.
struct StraightStrip {
  std::string_view name;
  TImage* OverlayControls::*control;
  Along along;
  int fixed;  // Top of a horizontal strip, Left of an upright one
  int base;
  int k;
  int flow;  // +1: the moving end grows with r (dashes right or down); -1: left
  int far_end;
  bool capacitor = false;
};

constexpr Along H = Along::kHorizontal;
constexpr Along V = Along::kUpright;

const std::vector<StraightStrip> kStraightStrips = {
    {"Image1", &OverlayControls::Image1, H, 25, 209, 0, -1, 402},
    {"Image16", &OverlayControls::Image16, H, 25, 209, 0, -1, 402},
    {"Image5", &OverlayControls::Image5, H, 25, 384, -2, -1, 508},
    {"Image17", &OverlayControls::Image17, H, 25, 384, -2, -1, 508},
    {"Image7", &OverlayControls::Image7, H, 25, 523, 0, -1, 590},
    {"Image11", &OverlayControls::Image11, V, 383, 24, 0, 1, 55},
    {"Image12", &OverlayControls::Image12, V, 193, 25, 0, 1, 55},
    {"Image20", &OverlayControls::Image20, V, 193, 25, 0, 1, 55},
    {"Image13", &OverlayControls::Image13, V, 510, 24, 0, 1, 55},
    {"Image14", &OverlayControls::Image14, V, 510, 24, 0, 1, 55},
    {"Image18", &OverlayControls::Image18, V, 193, 128, -4, 1, 161},
    {"Image19", &OverlayControls::Image19, V, 193, 102, 0, 1, 130},
    {"Image22", &OverlayControls::Image22, V, 193, 102, 0, 1, 130},
    {"Image21", &OverlayControls::Image21, V, 510, 102, 0, 1, 127},
    {"Image15", &OverlayControls::Image15, V, 510, 102, 0, 1, 127},
    {"Image23", &OverlayControls::Image23, V, 510, 128, -4, 1, 164},
    {"Image24", &OverlayControls::Image24, V, 194, 200, 1, 1, 232},
    {"Image25", &OverlayControls::Image25, V, 509, 202, -2, 1, 232},
    {"Image32", &OverlayControls::Image32, V, 383, 102, 6, 1, 126},
    {"Image6", &OverlayControls::Image6, H, 232, 193, 3, 1, 507},
    {"Image29", &OverlayControls::Image29, H, 232, 510, 0, 1, 590},
    {"Image35", &OverlayControls::Image35, H, 183, 233, 4, -1, 329},
    {"Image37", &OverlayControls::Image37, H, 183, 376, 4, 1, 480},
    {"Image39", &OverlayControls::Image39, H, 128, 195, 0, 1, 235},
    {"Image8", &OverlayControls::Image8, H, 128, 283, 4, 1, 321},
    {"Image43", &OverlayControls::Image43, H, 128, 390, 2, 0, 439, true},
    {"Image2", &OverlayControls::Image2, H, 128, 461, 0, 0, 508, true},
};

// A thickness no level ever gives, to see that placing leaves thickness alone.
constexpr int kMarkedThickness = 3;

struct Placement {
  int moving;     // Left or Top
  int length;     // Width or Height
  int fixed;      // Top or Left
  int thickness;  // Height or Width
};

Placement Read(const TImage& c, Along along) {
  if (along == Along::kHorizontal) {
    return {c.Left(), c.Width(), c.Top(), c.Height()};
  }
  return {c.Top(), c.Height(), c.Left(), c.Width()};
}

class OverlayPlacementTest : public ::testing::Test {
 protected:
  // Places every strip as a tick with this phase and capacitor-current direction does.
  void Place(int phase, int dir) {
    CircuitModel model;
    InitTraces(model);
    model.DashPhase = phase;
    model.IndicatorLevels.CapCurrentDir = dir;
    PlaceOverlays(model, overlays);
  }
  TImage& Strip(TImage* OverlayControls::*control) { return *(overlays.*control); }

  HeadlessForm window;
  OverlayControls& overlays = window.form->overlays;
};

TEST_F(OverlayPlacementTest, EveryStraightStripMovesOneEndAndKeepsItsFarEnd) {
  for (const StraightStrip& s : kStraightStrips) {
    TImage& c = Strip(s.control);
    if (s.along == Along::kHorizontal) {
      c.SetHeight(kMarkedThickness);
    } else {
      c.SetWidth(kMarkedThickness);
    }
  }
  for (int dir : {-1, 1}) {
    for (int phase = 1; phase <= 8; ++phase) {
      Place(phase, dir);
      for (const StraightStrip& s : kStraightStrips) {
        SCOPED_TRACE(::testing::Message()
                     << s.name << " at DashPhase " << phase << ", CapCurrentDir " << dir);
        const int flow = s.capacitor ? dir : s.flow;
        const int base = s.capacitor ? s.base - 6 * dir : s.base;
        const Placement p = Read(Strip(s.control), s.along);
        EXPECT_EQ(p.moving, base + flow * 2 * Offset(s.k, phase));
        EXPECT_EQ(p.moving + p.length, s.far_end);
        EXPECT_EQ(p.fixed, s.fixed);
        EXPECT_EQ(p.thickness, kMarkedThickness);
      }
    }
  }
}

struct ExpectedBounds {
  int phase;
  std::string_view name;
  TImage* OverlayControls::*control;
  Rect bounds;
};

TEST_F(OverlayPlacementTest, FirstAndLastPhaseLandOnTheirEdgeValues) {
  // At phase 1 a negative shift gives a negative offset: Image5 starts right of its base.
  const std::vector<ExpectedBounds> cases = {
      {1, "Image5", &OverlayControls::Image5, {386, 25, 122, 2}},
      {1, "Image25", &OverlayControls::Image25, {509, 200, 2, 32}},
      {1, "Image18", &OverlayControls::Image18, {193, 122, 2, 39}},
      {1, "Image23", &OverlayControls::Image23, {510, 122, 2, 42}},
      {8, "Image1", &OverlayControls::Image1, {209, 25, 193, 2}},
      {8, "Image7", &OverlayControls::Image7, {523, 25, 67, 4}},
      {8, "Image11", &OverlayControls::Image11, {383, 24, 2, 31}},
  };
  for (const ExpectedBounds& c : cases) {
    Place(c.phase, -1);
    const Rect seen = Strip(c.control).Bounds();
    EXPECT_EQ(seen, c.bounds) << c.name << " at DashPhase " << c.phase << ": " << seen.left << ", "
                              << seen.top << ", " << seen.width << ", " << seen.height;
  }
}

TEST_F(OverlayPlacementTest, TopRailStripWalksLeftAndJumpsBackAfterSevenSteps) {
  const int lefts[] = {207, 205, 203, 201, 199, 197, 195, 209};
  for (int phase = 1; phase <= 8; ++phase) {
    Place(phase, 1);
    EXPECT_EQ(overlays.Image1->Left(), lefts[phase - 1]) << "DashPhase " << phase;
    EXPECT_EQ(overlays.Image1->Left() + overlays.Image1->Width(), 402) << "DashPhase " << phase;
  }
}

TEST_F(OverlayPlacementTest, CapacitorStripsStandStillBeforeTheFirstTick) {
  for (int phase = 1; phase <= 8; ++phase) {
    Place(phase, 0);
    EXPECT_EQ(overlays.Image43->Left(), 390) << "DashPhase " << phase;
    EXPECT_EQ(overlays.Image43->Width(), 49) << "DashPhase " << phase;
    EXPECT_EQ(overlays.Image2->Left(), 461) << "DashPhase " << phase;
    EXPECT_EQ(overlays.Image2->Width(), 47) << "DashPhase " << phase;
  }
}

TEST_F(OverlayPlacementTest, DiagonalsMoveAsAWholeAlongTheirLine) {
  for (int phase = 1; phase <= 8; ++phase) {
    Place(phase, 1);
    SCOPED_TRACE(::testing::Message() << "DashPhase " << phase);
    const int r4 = Offset(4, phase);
    const int r2 = Offset(2, phase);
    EXPECT_EQ(overlays.Image3->Bounds(), (Rect{320 + 2 * r4, 127 + 2 * r4, 48, 49}));
    EXPECT_EQ(overlays.Image10->Bounds(), (Rect{338 - 2 * r2, 111 + 2 * r2, 46, 61}));
  }
}

// One line of pixels across a strip's length, read from the frame.
std::vector<bool> RedAlong(const Bitmap& frame, Point from, Point step, int count) {
  std::vector<bool> red;
  for (int i = 0; i < count; ++i) {
    red.push_back(frame.At(from.x + i * step.x, from.y + i * step.y) == kRed);
  }
  return red;
}

struct FlowCase {
  std::string_view name;
  Point from;  // a stretch the strip covers at every phase
  Point step;  // along the strip
  int count;
  int flow;  // +1: the dashes move in the direction of `step`, -1: against it
};

TEST_F(OverlayPlacementTest, DashesOnTheScreenFlowTwoPixelsPerTick) {
  ShowRunOverlays(overlays);
  const std::vector<FlowCase> cases = {
      {"Image1 along the top rail, to the left", {215, 25}, {1, 0}, 180, -1},
      {"Image12 down R1's upper lead", {193, 40}, {0, 1}, 15, 1},
      {"Image6 along the ground rail, to the right", {215, 232}, {1, 0}, 280, 1},
  };
  for (int phase = 1; phase <= 8; ++phase) {
    Place(phase, 1);
    const Bitmap before = window.host->Frame();
    Place(phase % 8 + 1, 1);
    const Bitmap& after = window.host->Frame();
    for (const FlowCase& c : cases) {
      SCOPED_TRACE(::testing::Message() << c.name << ", DashPhase " << phase << " to next");
      // What lay at position i now lies at i + 2 * flow.
      const std::vector<bool> was = RedAlong(before, c.from, c.step, c.count);
      const std::vector<bool> now = RedAlong(after, c.from, c.step, c.count);
      int red = 0;
      for (int i = 2; i + 2 < c.count; ++i) {
        ASSERT_EQ(now[i + 2 * c.flow], was[i]) << "at position " << i;
        red += was[i] ? 1 : 0;
      }
      EXPECT_GT(red, 0);
    }
  }
}

}  // namespace
}  // namespace monostabil::testing
