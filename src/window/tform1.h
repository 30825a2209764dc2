// The main window Form1: every control of the simulator, the circuit model and the event
// handlers that connect them. The handlers are the only code that changes the model.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "animation/indicator_controls.h"
#include "animation/overlay_controls.h"
#include "artwork/artwork.h"
#include "model/circuit_model.h"
#include "oscillograms/cursors.h"
#include "oscillograms/oscillograms.h"
#include "texts/texts.h"
#include "toolkit/button.h"
#include "toolkit/form.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/paint_box.h"
#include "toolkit/panel.h"
#include "toolkit/timer.h"
#include "toolkit/up_down.h"

namespace monostabil {

// Where the circuit diagram (Image4) lies in the window; the list of keys is centred over it.
inline constexpr Rect kDiagramPlace{120, 8, 489, 257};

// The measuring cursors' colour: green, which no trace, axis, strip, tint or part of the
// diagram has.
inline constexpr Rgb kCursorColor{0, 150, 0};

// Whether the simulation is stopped, ticking, or held still by the pause.
enum class RunState { kStopped, kRunning, kPaused };

// START/STOP's caption: STOP while a run is under way, ticking or paused.
inline std::string StartStopCaption(const Texts& texts, RunState run) {
  return texts.Get(run == RunState::kStopped ? Msg::kStartCaption : Msg::kStopCaption);
}

class TForm1 : public TForm {
 public:
  // The pictures, fonts and texts must outlive the window, which shows and says the texts.
  TForm1(Clock& clock, FontProvider& fonts, const Artwork& artwork,
         const Texts& texts = DefaultTexts());
  ~TForm1() override;

  const CircuitModel& Model() const { return model_; }
  // The language the window speaks.
  const Texts& GetTexts() const { return *texts_; }

  // Event handlers.
  void FormCreate();
  void Panel2Click();
  void cas();
  void Button5Click();
  void UpDown1Click(UpDownButton button);
  void UpDown2Click(UpDownButton button);
  // The keys of the window (keyboard.cpp): each stands for a click or for one of the three
  // teaching controls below. True when the key was the window's.
  bool FormKeyDown(Key key);
  // A typed character: "?" shows or hides the list of keys. True when the window read it.
  bool FormCharacter(char32_t ch);
  // Holds a running simulation still without resetting anything, or lets it go on.
  void PauseClick();
  // One tick while paused.
  void StepClick();
  // Shows or hides the list of keys.
  void HelpClick();

  // The measuring mode (measuring.cpp): two cursors, A and B, across the five oscillograms,
  // and a readout of their times. Off, the window looks as if the mode did not exist.
  void MeasureClick();
  bool Measuring() const { return measuring_; }
  const Cursors& GetCursors() const { return cursors_; }
  // The cursor the keys move. This and the moves below do nothing while not measuring.
  void SelectCursor(CursorName name);
  // The active cursor one point towards the newest (direction +1) or the oldest (-1).
  void StepCursor(int direction);
  // The active cursor to the next edge of any trace towards the newest (+1) or the oldest (-1);
  // it stays where it is when there is none.
  void JumpToEdge(int direction);
  // A cursor to a point, and it becomes the active one: the page's slider of that cursor.
  void PlaceCursor(CursorName name, int point);
  // How often a key, the pointer or the page moved a cursor (or tried to, at an end): what is
  // said about a cursor compares this, as the scrolling of a run moves the cursors too.
  int CursorMoves() const { return cursor_moves_; }

  // Running: ticking or paused. Paused: running with Timer1 held.
  bool Running() const { return Timer1->Enabled() || paused_; }
  bool Paused() const { return paused_; }
  RunState GetRunState() const;
  // How often the trigger was pressed, taken or not, and how many of those presses started a
  // pulse: what is said about a press compares them.
  int TriggerPresses() const { return trigger_presses_; }
  int PulsesStarted() const { return pulses_started_; }
  // One arrow of a spinner pressed by a key or a page control: a click on it, counted, so that
  // a press that changes nothing (at a limit, or on a hidden spinner) can be told too.
  void SpinnerArrow(TUpDown& spinner, UpDownButton arrow);
  int SpinnerPresses(const TUpDown& spinner) const {
    return &spinner == UpDown1 ? r3_presses_ : c_presses_;
  }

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
  // The list of keys, over the diagram while shown; made when it is first asked for, so a
  // window whose help is never shown spends nothing on it.
  TPanel* HelpPanel = nullptr;
  bool HelpShowing() const { return HelpPanel != nullptr && HelpPanel->Showing(); }
  // The cursors and their readout, over the oscillograms and the axes while measuring; made
  // the first time the mode is switched on.
  TPaintBox* CursorBox = nullptr;

  // Finds a control by name anywhere in the window; nullptr if there is none.
  TControl* FindControl(std::string_view name);

 private:
  // The controls, built in their stacking order (tform1_layout.cpp).
  struct Fonts;
  void BuildControls(FontProvider& fonts, const Artwork& artwork);
  void BuildClientPanel(const Artwork& art);
  void BuildControlPanel(const Fonts& fonts, const Artwork& art);
  void BuildStartStop(const Fonts& fonts);
  void BuildSpinners();
  void BuildTrigger(const Fonts& fonts);
  void BuildOscillograms();
  void BuildTimerAndKeys();
  void BuildHelpPanel();
  void LeavePause();
  void ShowPulseLength();
  void ApplySpinnerLock();
  void ApplyPausedSpinnerLock();
  void RepaintTraces() { oscillograms_->RepaintTraces(); }
  // The measuring mode's own parts (measuring.cpp).
  void BuildCursorBox();
  void PlaceReadout();
  void CursorBoxPaint(TCanvas& canvas);
  void CursorBoxMouseDown(Point at);
  void CursorBoxMouseMove(Point at);
  void CursorBoxMouseUp(Point at);
  // Every cursor follows its sample one point to the left: a tick has scrolled the traces.
  void ScrollCursors();
  // Puts the cursors where `moved` says, redrawing what changed on the screen.
  void MoveCursors(const Cursors& moved);

  CircuitModel model_;
  bool paused_ = false;
  int trigger_presses_ = 0;
  int pulses_started_ = 0;
  int r3_presses_ = 0;
  int c_presses_ = 0;
  FontProvider* fonts_;  // for the list of keys and the cursors' readout
  const Texts* texts_;
  bool measuring_ = false;
  Cursors cursors_;
  int cursor_moves_ = 0;
  // The cursor the held pointer drags, and the point it was pressed at.
  std::optional<CursorName> dragged_;
  int pressed_point_ = 0;
  // The readout's line and the letters beside the cursors, opened with the cursors' box.
  std::shared_ptr<const Font> readout_font_;
  std::shared_ptr<const Font> cursor_letter_font_;
  // The readout's three parts (A's time, B's time, Δt) as drawn now, each right-aligned in a
  // place of its own as wide as its widest text, and where each text lies in the window: a
  // part whose text stays is not drawn again.
  std::array<std::u32string, 3> readout_;
  std::array<Rect, 3> readout_places_;
  std::array<Rect, 3> readout_rects_;
  std::unique_ptr<Oscillograms> oscillograms_;
};

}  // namespace monostabil
