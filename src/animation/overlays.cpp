#include "animation/overlays.h"

namespace monostabil {
namespace {

// A horizontal strip whose left end moves while its right end stays at `far_right`. Left and
// width change in one step, so the strip invalidates its old and new place once.
void PlaceHorizontal(TImage* strip, int left, int far_right) {
  strip->SetBounds(Rect{left, strip->Top(), far_right - left, strip->Height()});
}

// An upright strip whose top end moves while its bottom end stays at `far_bottom`.
void PlaceUpright(TImage* strip, int top, int far_bottom) {
  strip->SetBounds(Rect{strip->Left(), top, strip->Width(), far_bottom - top});
}

void PlaceDiagonal(TImage* strip, int left, int top) {
  strip->SetBounds(Rect{left, top, strip->Width(), strip->Height()});
}

}  // namespace

int DashOffset(int32_t dash_phase, int k) {
  return (dash_phase + k) % 8;
}

void PlaceOverlays(const CircuitModel& model, OverlayControls& c) {
  const int32_t phase = model.DashPhase;
  const int d = model.IndicatorLevels.CapCurrentDir;
  auto r = [phase](int k) { return DashOffset(phase, k); };

  // Each strip's far end is fixed; only its moving end follows the dash offset.
  PlaceHorizontal(c.Image1, 209 - 2 * r(0), 402);
  PlaceHorizontal(c.Image16, 209 - 2 * r(0), 402);
  PlaceHorizontal(c.Image5, 384 - 2 * r(-2), 508);
  PlaceHorizontal(c.Image17, 384 - 2 * r(-2), 508);
  PlaceHorizontal(c.Image7, 523 - 2 * r(0), 590);
  PlaceUpright(c.Image11, 24 + 2 * r(0), 55);
  PlaceUpright(c.Image12, 25 + 2 * r(0), 55);
  PlaceUpright(c.Image20, 25 + 2 * r(0), 55);
  PlaceUpright(c.Image13, 24 + 2 * r(0), 55);
  PlaceUpright(c.Image14, 24 + 2 * r(0), 55);
  PlaceUpright(c.Image18, 128 + 2 * r(-4), 161);
  PlaceUpright(c.Image19, 102 + 2 * r(0), 130);
  PlaceUpright(c.Image22, 102 + 2 * r(0), 130);
  PlaceUpright(c.Image21, 102 + 2 * r(0), 127);
  PlaceUpright(c.Image15, 102 + 2 * r(0), 127);
  PlaceUpright(c.Image23, 128 + 2 * r(-4), 164);
  PlaceUpright(c.Image24, 200 + 2 * r(1), 232);
  PlaceUpright(c.Image25, 202 + 2 * r(-2), 232);
  PlaceUpright(c.Image32, 102 + 2 * r(6), 126);
  PlaceHorizontal(c.Image6, 193 + 2 * r(3), 507);
  PlaceHorizontal(c.Image29, 510 + 2 * r(0), 590);
  PlaceHorizontal(c.Image35, 233 - 2 * r(4), 329);
  PlaceHorizontal(c.Image37, 376 + 2 * r(4), 480);
  PlaceHorizontal(c.Image39, 195 + 2 * r(0), 235);
  PlaceHorizontal(c.Image8, 283 + 2 * r(4), 321);
  // The capacitor strips run with the capacitor current; with no direction yet (before the
  // first tick after program start) they stand still.
  PlaceHorizontal(c.Image43, 390 - 6 * d + 2 * d * r(2), 439);
  PlaceHorizontal(c.Image2, 461 - 6 * d + 2 * d * r(0), 508);
  PlaceDiagonal(c.Image3, 320 + 2 * r(4), 127 + 2 * r(4));
  PlaceDiagonal(c.Image10, 338 - 2 * r(2), 111 + 2 * r(2));
}

void ApplyOverlayLevels(const CircuitModel& model, OverlayControls& c) {
  const IndicatorLevels& lv = model.IndicatorLevels;

  // In the timing state T1 carries no collector current; blue strips take the place of the
  // red ones along the top rail and R1's leads.
  const bool timing = model.CircuitState == StateTiming;
  for (TImage* strip : {c.Image16, c.Image17, c.Image20, c.Image22}) {
    strip->SetVisible(timing);
  }

  // The capacitor charges through R4 while T2 is off.
  const bool charging =
      lv.CapCurrentDir == -1 && lv.CapCurrentLevel == 2 && lv.T2CollectorLevel == 0;
  c.Image14->SetVisible(charging);
  c.Image15->SetVisible(charging);

  c.Image1->SetHeight(lv.T1CollectorLevel);
  c.Image5->SetHeight(lv.T1CollectorLevel);
  c.Image12->SetWidth(lv.T1CollectorLevel);
  c.Image19->SetWidth(lv.T1CollectorLevel);
  c.Image18->SetWidth(lv.T1CollectorLevel);
  c.Image24->SetWidth(lv.T1CollectorLevel);
  c.Image6->SetHeight(lv.T1CollectorLevel);
  c.Image25->SetWidth(lv.T2CollectorLevel);
  c.Image13->SetWidth(lv.T2CollectorLevel);
  c.Image21->SetWidth(lv.T2CollectorLevel);
  c.Image23->SetWidth(lv.T2CollectorLevel);
  c.Image35->SetHeight(lv.T1BaseLevel);
  c.Image37->SetHeight(lv.T2BaseLevel);
  c.Image39->SetHeight(lv.T2BaseLevel);
  c.Image8->SetHeight(lv.T2BaseLevel);
  c.Image43->SetHeight(lv.CapCurrentLevel);
  c.Image2->SetHeight(lv.CapCurrentLevel);

  c.Image3->SetVisible(lv.T2BaseLevel == 2);
  c.Image10->SetVisible(lv.T1BaseLevel == 2);
}

void ShowRunOverlays(OverlayControls& c) {
  for (TImage* strip : {c.Image1, c.Image5, c.Image12, c.Image13, c.Image19, c.Image18, c.Image21,
                        c.Image23, c.Image24, c.Image25, c.Image6, c.Image35, c.Image37, c.Image39,
                        c.Image8, c.Image43, c.Image2, c.Image3, c.Image10}) {
    strip->SetVisible(true);
  }
  c.Image14->SetVisible(false);
  c.Image15->SetVisible(false);
  for (TImage* strip : {c.Image11, c.Image32, c.Image7, c.Image29}) {
    strip->SetVisible(true);
  }
}

void HideRunOverlays(OverlayControls& c) {
  for (TImage* strip : {c.Image1, c.Image5}) {
    strip->SetHeight(2);
  }
  for (TImage* strip :
       {c.Image12, c.Image13, c.Image19, c.Image18, c.Image21, c.Image23, c.Image24, c.Image25}) {
    strip->SetWidth(2);
  }
  for (TImage* strip : {c.Image6, c.Image35, c.Image37, c.Image39, c.Image8, c.Image43, c.Image2}) {
    strip->SetHeight(2);
  }
  for (TImage* strip :
       {c.Image1,  c.Image5,  c.Image12, c.Image13, c.Image19, c.Image18, c.Image21, c.Image23,
        c.Image24, c.Image25, c.Image6,  c.Image35, c.Image37, c.Image39, c.Image8,  c.Image43,
        c.Image2,  c.Image3,  c.Image10, c.Image14, c.Image15, c.Image11, c.Image32, c.Image7,
        c.Image29, c.Image16, c.Image17, c.Image20, c.Image22}) {
    strip->SetVisible(false);
  }
}

}  // namespace monostabil
