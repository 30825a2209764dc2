// How the strips follow the levels of a tick: their thickness, the blue strips of the timing
// state and of the charging capacitor, and the two diagonals into the bases.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "animation/overlays.h"
#include "support/frame_probe.h"
#include "support/headless_form.h"
#include "support/overlay_list.h"

namespace monostabil::testing {
namespace {

// The strip colour that the frame probes count.
constexpr Rgb kRed{255, 0, 0};

class OverlayLevelsTest : public ::testing::Test {
 protected:
  // Each test starts from a model with traces set up, dash phase 1 and a run started. The levels
  // member aliases model.IndicatorLevels, so writes through it are what ApplyOverlayLevels reads.
  // The model must therefore stay declared before levels.
  OverlayLevelsTest() {
    InitTraces(model);
    model.DashPhase = 1;
    StartRun(model);
  }
  void Apply() { ApplyOverlayLevels(model, overlays); }

  HeadlessForm window;
  OverlayControls& overlays = window.form->overlays;
  CircuitModel model;
  IndicatorLevels& levels = model.IndicatorLevels;
};

// Level names which IndicatorLevels field drives a strip. Dimension says whether its thickness is
// the height (a horizontal strip) or the width (an upright one).
enum class Level { kT1Collector, kT2Collector, kT1Base, kT2Base, kCapCurrent };
enum class Dimension { kHeight, kWidth };

struct LevelDriven {
  std::string_view name;
  TImage* OverlayControls::*control;
  Dimension thickness;
  Level level;
};

const std::vector<LevelDriven> kLevelDriven = {
    {"Image1", &OverlayControls::Image1, Dimension::kHeight, Level::kT1Collector},
    {"Image5", &OverlayControls::Image5, Dimension::kHeight, Level::kT1Collector},
    {"Image12", &OverlayControls::Image12, Dimension::kWidth, Level::kT1Collector},
    {"Image19", &OverlayControls::Image19, Dimension::kWidth, Level::kT1Collector},
    {"Image18", &OverlayControls::Image18, Dimension::kWidth, Level::kT1Collector},
    {"Image24", &OverlayControls::Image24, Dimension::kWidth, Level::kT1Collector},
    {"Image6", &OverlayControls::Image6, Dimension::kHeight, Level::kT1Collector},
    {"Image25", &OverlayControls::Image25, Dimension::kWidth, Level::kT2Collector},
    {"Image13", &OverlayControls::Image13, Dimension::kWidth, Level::kT2Collector},
    {"Image21", &OverlayControls::Image21, Dimension::kWidth, Level::kT2Collector},
    {"Image23", &OverlayControls::Image23, Dimension::kWidth, Level::kT2Collector},
    {"Image35", &OverlayControls::Image35, Dimension::kHeight, Level::kT1Base},
    {"Image37", &OverlayControls::Image37, Dimension::kHeight, Level::kT2Base},
    {"Image39", &OverlayControls::Image39, Dimension::kHeight, Level::kT2Base},
    {"Image8", &OverlayControls::Image8, Dimension::kHeight, Level::kT2Base},
    {"Image43", &OverlayControls::Image43, Dimension::kHeight, Level::kCapCurrent},
    {"Image2", &OverlayControls::Image2, Dimension::kHeight, Level::kCapCurrent},
};

// Each level gets a different value (4, 2, 6, 8, 10). A strip that takes any level other than its
// own then shows the wrong thickness.
TEST_F(OverlayLevelsTest, EachLevelDrivenStripTakesTheThicknessOfItsOwnLevel) {
  // Five different values, so a strip wired to the wrong level shows it.
  levels.T1CollectorLevel = 4;
  levels.T2CollectorLevel = 2;
  levels.T1BaseLevel = 6;
  levels.T2BaseLevel = 8;
  levels.CapCurrentLevel = 10;
  // This maps a table entry to the value just written. The -1 is reached by no enumerator.
  auto value = [&](Level l) {
    switch (l) {
      case Level::kT1Collector:
        return levels.T1CollectorLevel;
      case Level::kT2Collector:
        return levels.T2CollectorLevel;
      case Level::kT1Base:
        return levels.T1BaseLevel;
      case Level::kT2Base:
        return levels.T2BaseLevel;
      case Level::kCapCurrent:
        return levels.CapCurrentLevel;
    }
    return -1;
  };
  // The strips are placed first so they have positions. Each strip's bounds are captured before
  // Apply, so only the thickness may differ afterwards.
  PlaceOverlays(model, overlays);
  for (const LevelDriven& s : kLevelDriven) {
    const TImage& c = *(overlays.*s.control);
    SCOPED_TRACE(s.name);
    const Rect placed = c.Bounds();
    Apply();
    const int thickness = s.thickness == Dimension::kHeight ? c.Height() : c.Width();
    EXPECT_EQ(thickness, value(s.level));
    // Only the thickness changes; where the strip lies and how long it is stay.
    EXPECT_EQ(c.Left(), placed.left);
    EXPECT_EQ(c.Top(), placed.top);
    EXPECT_EQ(s.thickness == Dimension::kHeight ? c.Width() : c.Height(),
              s.thickness == Dimension::kHeight ? placed.width : placed.height);
  }
}

TEST_F(OverlayLevelsTest, BlueTopRailStripsShowOnlyInTheTimingState) {
  // The state enters and leaves StateTiming twice, so the four strips are checked both showing and
  // hiding. StatePowerUp and StateRecovery both hide them.
  for (int32_t state : {StatePowerUp, StateTiming, StateRecovery, StateTiming, StatePowerUp}) {
    model.CircuitState = state;
    Apply();
    for (TImage* strip : {overlays.Image16, overlays.Image17, overlays.Image20, overlays.Image22}) {
      EXPECT_EQ(strip->Visible(), state == StateTiming)
          << strip->Name() << " in CircuitState " << state;
    }
  }
}

struct ChargingCase {
  int32_t dir;
  int32_t cap_level;
  int32_t t2_collector;
  bool shown;
};

TEST_F(OverlayLevelsTest, ChargingStripsAlongR4NeedLeftwardCurrentAndT2Off) {
  // The first case shows the strips. Each following hidden case breaks one condition: direction +1
  // or 0, capacitor level 0, or T2's collector level 2 or 4. The repeated shown case checks that
  // the strips come back after being hidden.
  const std::vector<ChargingCase> cases = {
      {-1, 2, 0, true},  {1, 2, 0, false}, {-1, 0, 0, false}, {-1, 2, 2, false},
      {-1, 2, 4, false}, {-1, 2, 0, true}, {0, 2, 0, false},
  };
  for (const ChargingCase& c : cases) {
    levels.CapCurrentDir = c.dir;
    levels.CapCurrentLevel = c.cap_level;
    levels.T2CollectorLevel = c.t2_collector;
    Apply();
    SCOPED_TRACE(::testing::Message() << "CapCurrentDir " << c.dir << ", CapCurrentLevel "
                                      << c.cap_level << ", T2CollectorLevel " << c.t2_collector);
    EXPECT_EQ(overlays.Image14->Visible(), c.shown);
    EXPECT_EQ(overlays.Image15->Visible(), c.shown);
  }
}

TEST_F(OverlayLevelsTest, EachDiagonalShowsExactlyWhenItsBaseLevelIsTwo) {
  // This is a full 3 x 3 grid, so each diagonal is tested while the other base level varies.
  // Image3 follows only T2BaseLevel and Image10 only T1BaseLevel. Level 4 hides a diagonal just as
  // 0 does.
  for (int32_t t1_base : {0, 2, 4}) {
    for (int32_t t2_base : {0, 2, 4}) {
      levels.T1BaseLevel = t1_base;
      levels.T2BaseLevel = t2_base;
      Apply();
      EXPECT_EQ(overlays.Image3->Visible(), t2_base == 2) << "T2BaseLevel " << t2_base;
      EXPECT_EQ(overlays.Image10->Visible(), t1_base == 2) << "T1BaseLevel " << t1_base;
    }
  }
}

TEST_F(OverlayLevelsTest, ALevelOfZeroHidesAStripByThicknessAndItComesBackInPlace) {
  PlaceOverlays(model, overlays);
  ShowRunOverlays(overlays);
  const Rect rail = Rect::FromInclusive(195, 401, 25, 28);
  levels.T1CollectorLevel = 0;
  Apply();
  // Every strip the levels drive, and the four of fixed thickness, stay switched on.
  for (const StripRow& o : kStrips) {
    // These eight strips are the diagonals, the charging strips and the timing strips. Their
    // visibility is set by other rules, so it is not checked here.
    const bool ruled = o.name == "Image3" || o.name == "Image10" || o.name == "Image14" ||
                       o.name == "Image15" || o.name == "Image16" || o.name == "Image17" ||
                       o.name == "Image20" || o.name == "Image22";
    if (!ruled) {
      EXPECT_TRUE((overlays.*o.control)->Visible()) << o.name;
    }
  }
  EXPECT_EQ(overlays.Image1->Height(), 0);
  // At height 0 the top-rail strip leaves no red pixel in the rail rectangle, even though it is
  // still switched on.
  EXPECT_EQ(CountPixels(window.host->Frame(), rail, kRed), 0);

  levels.T1CollectorLevel = 4;
  Apply();
  const Bitmap& frame = window.host->Frame();
  const int left = overlays.Image1->Left();
  // Placed at dash phase 1, the strip's left end is base 209 plus flow -1 times 2 times offset 1,
  // which is 207. From there the frame shows red 4 px down (the new thickness) and 8 px along the
  // rail.
  EXPECT_EQ(left, 207);
  EXPECT_EQ(RunLength(frame, left, 25, 0, 1, kRed), 4);
  EXPECT_EQ(RunLength(frame, left, 25, 1, 0, kRed), 8);
  EXPECT_GT(CountPixels(frame, rail, kRed), 0);
}

}  // namespace
}  // namespace monostabil::testing
