// START/STOP and the tick: the order in which every part of the window follows the model.
#include "animation/indicators.h"
#include "animation/overlays.h"
#include "window/tform1.h"

namespace monostabil {

void TForm1::Panel2Click() {
  // A paused run counts as running: STOP ends it as it ends a ticking one.
  const bool was_running = Running();
  LeavePause();
  Timer1->SetEnabled(!was_running);
  Panel2->SetCaption(StartStopCaption(*texts_, GetRunState()));
  if (Timer1->Enabled()) {
    Panel2->SetColor(clSilver);
    Panel2->SetBevelOuter(BevelStyle::kLowered);
    StartRun(model_);
    PlaceOverlays(model_, overlays);
    ShowRunOverlays(overlays);
    ShowStartIndicators(indicators);
    RepaintTraces();
  } else {
    Panel2->SetColor(clBtnFace);
    Panel2->SetBevelOuter(BevelStyle::kRaised);
    // R3 and C are always free to change while stopped.
    UpDown1->SetVisible(true);
    UpDown2->SetVisible(true);
    StopRun(model_);
    ShowStopIndicators(indicators);
    HideRunOverlays(overlays);
    // The paint areas are not repainted: the last traces stay until the window is uncovered
    // or the next START. While measuring they are, as the cursors measure the traces the
    // model holds, and a cursor's line would otherwise show them in its column alone.
    if (measuring_) {
      RepaintTraces();
    }
  }
}

void TForm1::cas() {
  // The lock reads the bar the previous tick left, so the spinners lag one tick behind it.
  ApplySpinnerLock();
  Tick(model_, UpDown1->Position(), UpDown2->Position());
  ScrollCursors();
  DeriveIndicators(model_);
  ApplyIndicatorPictures(model_.IndicatorLevels, indicators);
  RepaintTraces();
  ApplyOverlayLevels(model_, overlays);
  PlaceOverlays(model_, overlays);
}

}  // namespace monostabil
