// The main window Form1: every control of the simulator, the circuit model and the event
// handlers that connect them. The handlers are the only code that changes the model.
#pragma once

#include <array>
#include <memory>

#include "animation/indicator_controls.h"
#include "animation/overlay_controls.h"
#include "artwork/artwork.h"
#include "model/circuit_model.h"
#include "oscillograms/oscillograms.h"
#include "toolkit/button.h"
#include "toolkit/form.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/paint_box.h"
#include "toolkit/panel.h"
#include "toolkit/timer.h"
#include "toolkit/up_down.h"

namespace monostabil {

class TForm1 : public TForm {
 public:
  // The pictures and fonts must outlive the window.
  TForm1(Clock& clock, FontProvider& fonts, const Artwork& artwork);
  ~TForm1() override;

  const CircuitModel& Model() const { return model_; }

  // Event handlers.
  void FormCreate();
  void Panel2Click();
  void cas();
  void Button5Click();
  void UpDown1Click(UpDownButton button);
  void UpDown2Click(UpDownButton button);
  void PaintBox1Paint(TCanvas& canvas);
  void PaintBox2Paint(TCanvas& canvas);
  void PaintBox3Paint(TCanvas& canvas);
  void PaintBox4Paint(TCanvas& canvas);
  void PaintBox5Paint(TCanvas& canvas);

  // Controls, by the names the rest of the program knows them by.
  TPanel* Panel3 = nullptr;
  TPanel* Panel1 = nullptr;
  TPanel* Panel2 = nullptr;
  TButton* Button5 = nullptr;
  TUpDown* UpDown1 = nullptr;
  TUpDown* UpDown2 = nullptr;
  TLabel* Label1 = nullptr;
  TLabel* Label2 = nullptr;
  TLabel* Label3 = nullptr;
  TLabel* Label4 = nullptr;
  TLabel* Label5 = nullptr;
  TLabel* Label6 = nullptr;
  TLabel* Label7 = nullptr;
  TLabel* Label8 = nullptr;
  TLabel* Label9 = nullptr;
  TLabel* Label10 = nullptr;
  TLabel* Label11 = nullptr;
  TLabel* Label12 = nullptr;
  TPaintBox* PaintBox1 = nullptr;
  TPaintBox* PaintBox2 = nullptr;
  TPaintBox* PaintBox3 = nullptr;
  TPaintBox* PaintBox4 = nullptr;
  TPaintBox* PaintBox5 = nullptr;
  TImage* Image4 = nullptr;   // circuit diagram
  TImage* Image33 = nullptr;  // oscillogram axes
  TImage* Image9 = nullptr;   // still picture of the spinners
  TImage* Image76 = nullptr;
  TImage* Image47 = nullptr;
  TImage* Image52 = nullptr;
  TImage* Image57 = nullptr;
  OverlayControls overlays;
  IndicatorControls indicators;
  std::unique_ptr<TTimer> Timer1;

  // Finds a control by name anywhere in the window; nullptr if there is none.
  TControl* FindControl(std::string_view name);

 private:
  void BuildControls(FontProvider& fonts, const Artwork& artwork);
  void ShowPulseLength();
  void ApplySpinnerLock();
  void RepaintTraces();

  CircuitModel model_;
  std::unique_ptr<Oscillograms> oscillograms_;
};

}  // namespace monostabil
