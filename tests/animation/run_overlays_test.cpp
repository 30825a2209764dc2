// Which strips START switches on and what STOP leaves: START shows the 23 strips of a run,
// STOP puts every thickness back to 2 and hides all 29, so the diagram looks as at start-up.
#include <gtest/gtest.h>

#include <algorithm>

#include "animation/overlays.h"
#include "support/headless_form.h"
#include "support/overlay_list.h"

namespace monostabil::testing {
namespace {

bool IsRunOverlay(std::string_view name) {
  return std::find(kRunOverlayNames.begin(), kRunOverlayNames.end(), name) !=
         kRunOverlayNames.end();
}

class RunOverlaysTest : public ::testing::Test {
 protected:
  RunOverlaysTest() {
    InitTraces(model);
    StartRun(model);
  }
  TImage& Strip(const StripRow& o) { return *(overlays.*o.control); }

  HeadlessForm window;
  OverlayControls& overlays = window.form->overlays;
  CircuitModel model;
};

TEST_F(RunOverlaysTest, StartShowsExactlyTheRunStrips) {
  for (const StripRow& o : kStrips) {
    ASSERT_FALSE(Strip(o).Visible()) << o.name << " before START";
  }
  ShowRunOverlays(overlays);
  for (const StripRow& o : kStrips) {
    EXPECT_EQ(Strip(o).Visible(), IsRunOverlay(o.name)) << o.name;
  }
}

TEST_F(RunOverlaysTest, StartHidesTheChargingStripsAndLeavesTheTimingStripsAlone) {
  overlays.Image14->SetVisible(true);
  overlays.Image15->SetVisible(true);
  overlays.Image16->SetVisible(true);
  overlays.Image22->SetVisible(true);
  overlays.Image1->SetHeight(4);
  ShowRunOverlays(overlays);
  EXPECT_FALSE(overlays.Image14->Visible());
  EXPECT_FALSE(overlays.Image15->Visible());
  EXPECT_TRUE(overlays.Image16->Visible());
  EXPECT_TRUE(overlays.Image22->Visible());
  EXPECT_FALSE(overlays.Image17->Visible());
  EXPECT_FALSE(overlays.Image20->Visible());
  // Thickness is the ticks' business.
  EXPECT_EQ(overlays.Image1->Height(), 4);
}

TEST_F(RunOverlaysTest, StopRestoresThicknessTwoHidesAllAndLeavesTheDiagramBare) {
  const Bitmap at_start_up = window.host->Frame();

  // A running look with every strip shown and every level at an odd thickness.
  model.DashPhase = 5;
  model.IndicatorLevels.CapCurrentDir = 1;
  PlaceOverlays(model, overlays);
  for (const StripRow& o : kStrips) {
    Strip(o).SetVisible(true);
  }
  IndicatorLevels& l = model.IndicatorLevels;
  l.T1CollectorLevel = 4;
  l.T2CollectorLevel = 0;
  l.T1BaseLevel = 0;
  l.T2BaseLevel = 4;
  l.CapCurrentLevel = 0;
  ApplyOverlayLevels(model, overlays);
  std::vector<Rect> placed;
  for (const StripRow& o : kStrips) {
    Strip(o).SetVisible(true);
    placed.push_back(Strip(o).Bounds());
  }
  ASSERT_FALSE(window.host->Frame() == at_start_up) << "the running look shows no strip";

  HideRunOverlays(overlays);
  for (size_t i = 0; i < kStrips.size(); ++i) {
    const StripRow& o = kStrips[i];
    const TImage& c = Strip(o);
    SCOPED_TRACE(o.name);
    EXPECT_FALSE(c.Visible());
    // Positions and lengths stay as the last tick left them.
    const Rect& was = placed[i];
    const bool horizontal = was.width > was.height;
    if (o.name == "Image3" || o.name == "Image10") {
      EXPECT_EQ(c.Bounds(), was);
    } else if (horizontal) {
      EXPECT_EQ(c.Left(), was.left);
      EXPECT_EQ(c.Width(), was.width);
      EXPECT_EQ(c.Top(), was.top);
    } else {
      EXPECT_EQ(c.Top(), was.top);
      EXPECT_EQ(c.Height(), was.height);
      EXPECT_EQ(c.Left(), was.left);
    }
  }
  // The 17 level-driven strips are 2 thick again; the others keep their design thickness.
  for (TImage* h :
       {overlays.Image1, overlays.Image5, overlays.Image6, overlays.Image35, overlays.Image37,
        overlays.Image39, overlays.Image8, overlays.Image43, overlays.Image2}) {
    EXPECT_EQ(h->Height(), 2) << h->Name();
  }
  for (TImage* w : {overlays.Image12, overlays.Image13, overlays.Image19, overlays.Image18,
                    overlays.Image21, overlays.Image23, overlays.Image24, overlays.Image25}) {
    EXPECT_EQ(w->Width(), 2) << w->Name();
  }
  EXPECT_EQ(overlays.Image7->Height(), 4);
  EXPECT_EQ(overlays.Image29->Height(), 4);
  EXPECT_TRUE(window.host->Frame() == at_start_up) << "the diagram still shows a strip";
}

}  // namespace
}  // namespace monostabil::testing
