/*
 * Sits between the window and the random events and reports the first window rule that breaks. The
 * constructor wraps Timer1's handler so every timer tick passes through NoteTick, which counts
 * ticks, notes the charge bar the tick started from and keeps the first tick fault of the current
 * event. Per event the caller runs BeforeEvent, hands the event to the window, then AfterEvent.
 * BeforeEvent snapshots run state, timer, model and spinners, and the checks compare against that
 * snapshot. AfterEvent also updates the coverage counters and the spinner-lock state
 * (ticked_since_start_, paused_lock_) before running the checks in a fixed order.
 */
#include "window_watch.h"

#include <cmath>
#include <cstring>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "animation/overlay_table.h"
#include "support/frame_probe.h"

namespace monostabil::testing {
namespace {

// The timer interval the tick rules assume: a running Timer1 must be due within (now, now + 200],
// and idle time brings one tick per 200 ms that fell due.
constexpr int kTickMs = 200;
// Height in rows of a full charge bar; it bounds Image59, frees the spinners and is the only level
// at which a click may trigger.
constexpr int32_t kFullBar = 25;
// Rows above the oscillograms: everything there is composed from the state of the controls
// alone, so a fresh composition must give the same pixels at any moment.
constexpr Rect kUpperWindow{0, 0, 609, 292};
// Used instead of kUpperWindow only right after a tick while running, when the oscillograms must
// also match the model.
constexpr Rect kWholeWindow{0, 0, 609, 577};

// Wraps the violation in an optional so each check can return it directly.
std::optional<Violation> Broken(std::string rule, std::string detail) {
  return Violation{std::move(rule), std::move(detail)};
}

// Presses, moves, releases, keys and the help character are user input; advance and stall are time
// passing.
bool IsInput(EventKind kind) {
  return kind != EventKind::kAdvance && kind != EventKind::kStall;
}

// Collects every overlay strip listed in kStrips through its member pointer, so CheckStopped sees
// all of them.
std::vector<TImage*> AllStrips(const OverlayControls& o) {
  std::vector<TImage*> strips;
  for (const StripRow& row : kStrips) {
    strips.push_back(o.*row.control);
  }
  return strips;
}

// The pulse length tau * ln 2 as the label must write it, worked out here on its own.
std::string ExpectedPulseText(int r3, int c) {
  // Example: r3 = 200, c = 50 gives 200 * 50 * 0.6931 / 100 = 69.31, rounded to 69 tenths, written
  // "6,9 s" with a decimal comma.
  const long long tenths = std::llround(r3 * c * std::numbers::ln2 / 100.0);
  return std::to_string(tenths / 10) + "," + std::to_string(tenths % 10) + " s";
}

// Ties one trace of the model to the height of its paint area and to the row every sample must
// rest on while stopped.
struct TraceArea {
  const char* name;
  Trace CircuitModel::*trace;
  int height;  // rows 0 .. height - 1 lie in the paint area
  int32_t rest_row;
};

constexpr TraceArea kTraceAreas[] = {
    {"TraceUg", &CircuitModel::TraceUg, 41, 1},      {"TraceUbe1", &CircuitModel::TraceUbe1, 43, 5},
    {"TraceUce1", &CircuitModel::TraceUce1, 41, 40}, {"TraceUC", &CircuitModel::TraceUC, 48, 40},
    {"TraceUce2", &CircuitModel::TraceUce2, 41, 40},
};

// The first `points` points of two traces are equal. The points are plain pairs of 32-bit
// integers without padding, so their bytes can be compared.
bool SameTrace(const Trace& a, const Trace& b, int points) {
  // With kNewest as the count, the point at index kNewest and any after it are left out, so a
  // trigger's new newest sample does not count as a change.
  return std::memcmp(a.data(), b.data(), sizeof(TracePoint) * static_cast<size_t>(points)) == 0;
}

bool SameLevels(const IndicatorLevels& a, const IndicatorLevels& b) {
  return a.ChargeBarHeight == b.ChargeBarHeight && a.CapCurrentLevel == b.CapCurrentLevel &&
         a.CapCurrentDir == b.CapCurrentDir && a.LeftPlatePositive == b.LeftPlatePositive &&
         a.T1CollectorLevel == b.T1CollectorLevel && a.T2CollectorLevel == b.T2CollectorLevel &&
         a.T1BaseLevel == b.T1BaseLevel && a.T2BaseLevel == b.T2BaseLevel;
}

// All five traces in full plus state, tick count, dash phase and levels; used to prove that time
// passing without a tick left the model alone.
bool SameModel(const CircuitModel& a, const CircuitModel& b) {
  for (const TraceArea& area : kTraceAreas) {
    if (!SameTrace(a.*area.trace, b.*area.trace, kTracePoints)) {
      return false;
    }
  }
  return a.CircuitState == b.CircuitState && a.TickCount == b.TickCount &&
         a.DashPhase == b.DashPhase && SameLevels(a.IndicatorLevels, b.IndicatorLevels);
}

// Anything other than at_zero or at_mid reads "at Ucc"; only used in messages.
const char* NeedleName(const MeterControls& m, TImage* needle) {
  return needle == m.at_zero ? "at 0" : needle == m.at_mid ? "at mid-scale" : "at Ucc";
}

}  // namespace

// form_ caches the form so each check reads it without going through window_.
WindowWatch::WindowWatch(HeadlessForm& window) : window_(&window), form_(window.form.get()) {
  // Every tick passes through here on its way to cas, so the watch knows how many ticks an
  // event brought and what the charge bar was when the spinner lock was judged.
  auto cas = std::move(form_->Timer1->OnTimer);
  // The model is copied and Enabled read before cas runs, so NoteTick judges the tick against the
  // state it started from. Resetting paused_lock_ afterwards is what ends a pause's lock at the
  // next timer tick.
  form_->Timer1->OnTimer = [this, cas = std::move(cas)] {
    const CircuitModel before = form_->Model();
    const bool running = form_->Timer1->Enabled();
    cas();
    NoteTick(before, running);
    paused_lock_.reset();
  };
}

// DashPhase must step 1..8 and wrap: 3 goes to 4, 8 goes to 8 % 8 + 1 = 1, and 0 (allowed while
// stopped) goes to 1. A Timing-to-Recovery change counts as an ended pulse.
void WindowWatch::NoteTick(const CircuitModel& before, bool running) {
  const CircuitModel& model = form_->Model();
  ++ticks_;
  ++coverage_.ticks;
  if (before.CircuitState == StateTiming && model.CircuitState == StateRecovery) {
    ++coverage_.pulses_ended;
  }
  ticked_since_start_ = true;
  bar_before_last_tick_ = before.IndicatorLevels.ChargeBarHeight;
  // Later ticks of the same event are still counted, but only the first tick fault is kept.
  if (tick_violation_) {
    return;
  }
  if (!running) {
    tick_violation_ = Violation{"tick-while-stopped", "cas ran while Timer1 was off"};
  } else if (model.DashPhase != before.DashPhase % 8 + 1) {
    tick_violation_ =
        Violation{"dash-phase", "a tick took DashPhase from " + std::to_string(before.DashPhase) +
                                    " to " + std::to_string(model.DashPhase)};
  }
}

// Clearing tick_violation_ here makes any tick fault belong to the event that follows.
void WindowWatch::BeforeEvent() {
  running_before_ = form_->Running();
  paused_before_ = form_->Paused();
  timer_before_ = form_->Timer1->Enabled();
  due_before_ = form_->Timer1->DueAt();
  ticks_before_ = ticks_;
  model_before_ = form_->Model();
  positions_before_ = {form_->UpDown1->Position(), form_->UpDown2->Position()};
  spinners_showing_before_ = {form_->UpDown1->Showing(), form_->UpDown2->Showing()};
  tick_violation_.reset();
}

std::optional<Violation> WindowWatch::AfterEvent(const WindowEvent& event, bool compare_frame) {
  // The step key runs cas itself, not through Timer1's event: a step is seen here, by the
  // one place DashPhase moves to. A step that ran no tick or two breaks the dash-phase rule.
  if (event.kind == EventKind::kKeyDown && event.key == Key::kLetterK && paused_before_ &&
      form_->Model().DashPhase != model_before_.DashPhase) {
    // The step key does not pass through the timer hook, so its tick is noted here with the
    // pre-event model and counted as allowed. A step that leaves DashPhase unchanged notes no
    // tick, and CheckTimer then sees 0 ticks where 1 was due.
    NoteTick(model_before_, true);
    ++coverage_.steps;
  }
  // A stopped-to-running change is START; the lock goes back to free until the run's first tick.
  if (!running_before_ && form_->Running()) {
    ticked_since_start_ = false;  // START: the spinner lock has not been judged in this run
    paused_lock_.reset();
  }
  // While paused the lock follows the circuit at once after every action: free only while the
  // bar is full and no pulse is under way.
  if (form_->Paused()) {
    const CircuitModel& m = form_->Model();
    paused_lock_ = FullyCharged(m) && m.CircuitState != StateTiming;
  }
  // Coverage is counted before any rule is judged, so an event that fails still shows in
  // Reached().
  Count(event);
  if (tick_violation_) {
    return tick_violation_;
  }
  const bool ticked = ticks_ != ticks_before_;
  // Checks run in this order and the first failing one wins; the timer, input and frame checks
  // follow because they need the event or mutate the frame.
  for (auto check :
       {&WindowWatch::CheckPanel2, &WindowWatch::CheckNeedles, &WindowWatch::CheckStopped,
        &WindowWatch::CheckChargeBar, &WindowWatch::CheckSpinners, &WindowWatch::CheckTraces,
        &WindowWatch::CheckTwinStrips}) {
    if (auto v = (this->*check)()) {
      return v;
    }
  }
  if (auto v = CheckTimer(event)) {
    return v;
  }
  if (auto v = CheckInputLeavesModel(event)) {
    return v;
  }
  if (compare_frame) {
    // Right after a tick the oscillograms show the model too; at other times they may
    // legitimately keep older traces (STOP and a trigger do not repaint them).
    return CheckFrame(ticked && form_->Running());
  }
  return std::nullopt;
}

// Starts and stops come from run-state changes; a trigger is input that changed CircuitState or
// the newest Ube1 sample without changing the run state; a stall adds the ticks it brought.
void WindowWatch::Count(const WindowEvent& event) {
  const bool running = form_->Running();
  coverage_.starts += running && !running_before_ ? 1 : 0;
  coverage_.stops += !running && running_before_ ? 1 : 0;
  const CircuitModel& now = form_->Model();
  if (IsInput(event.kind) && running == running_before_ &&
      (now.CircuitState != model_before_.CircuitState ||
       now.TraceUbe1[kNewest].Y != model_before_.TraceUbe1[kNewest].Y)) {
    ++coverage_.triggers;
  }
  if (event.kind == EventKind::kStall) {
    coverage_.stall_ticks += ticks_ - ticks_before_;
  }
  // Example: if UpDown1's Max is 500, a move from 400 to 500 adds one spinner step and one limit.
  const std::array<const TUpDown*, 2> spinners = {form_->UpDown1, form_->UpDown2};
  for (size_t i = 0; i < spinners.size(); ++i) {
    const TUpDown& s = *spinners[i];
    if (s.Position() != positions_before_[i]) {
      ++coverage_.spinner_steps;
      coverage_.spinner_limits += s.Position() == s.Min() || s.Position() == s.Max() ? 1 : 0;
    }
  }
}

std::optional<Violation> WindowWatch::CheckTimer(const WindowEvent& event) const {
  const TTimer& timer = *form_->Timer1;
  const int64_t now = window_->clock.NowMs();
  // A due time at or before now means a tick was left undelivered; more than one interval ahead
  // means the timer was set further out than a tick.
  if (timer.Enabled() && (timer.DueAt() <= now || timer.DueAt() > now + kTickMs)) {
    return Broken("timer-due", "Timer1 runs but its next tick is due at " +
                                   std::to_string(timer.DueAt()) + " ms, now is " +
                                   std::to_string(now) + " ms");
  }
  const int64_t ticks = ticks_ - ticks_before_;
  // The step key brings one tick while paused.
  int64_t expected =
      event.kind == EventKind::kKeyDown && event.key == Key::kLetterK && paused_before_ ? 1 : 0;
  // Example: timer on, due_before_ = 1000, an advance ending at now = 1450 expects (450 / 200) + 1
  // = 3 ticks, at 1000, 1200 and 1400. A stall expects one tick however overdue the timer was.
  if (!IsInput(event.kind) && timer_before_ && due_before_ <= now) {
    // Idle time brings every tick that falls due, one interval apart; a stall brings one.
    expected = event.kind == EventKind::kAdvance ? (now - due_before_) / kTickMs + 1 : 1;
  }
  if (ticks != expected) {
    return Broken("tick-count",
                  std::to_string(ticks) + " ticks where " + std::to_string(expected) + " were due");
  }
  // Only time events are held to this; an input without a tick is judged by CheckInputLeavesModel.
  if (ticks == 0 && !IsInput(event.kind) && !SameModel(form_->Model(), model_before_)) {
    return Broken("model-without-tick", "the model changed while no tick ran");
  }
  return std::nullopt;
}

// Paused counts as running here. All three of caption, colour and bevel must match the state, and
// the bevel is 3 wide in both.
std::optional<Violation> WindowWatch::CheckPanel2() const {
  const TPanel& p = *form_->Panel2;
  const bool running = form_->Running();
  const bool look_running =
      p.Caption() == "STOP" && p.Color() == clSilver && p.BevelOuter() == BevelStyle::kLowered;
  const bool look_stopped =
      p.Caption() == "START" && p.Color() == clBtnFace && p.BevelOuter() == BevelStyle::kRaised;
  if ((running ? !look_running : !look_stopped) || p.BevelWidth() != 3) {
    return Broken("panel2-look", "Panel2 reads \"" + p.Caption() + "\" while " +
                                     (running ? "running" : "stopped"));
  }
  return std::nullopt;
}

// First the controls: exactly one of the three needle images per meter is visible. Then
// NeedleShown reads the frame at the meter's left edge and must see that same needle.
std::optional<Violation> WindowWatch::CheckNeedles() const {
  const Bitmap& frame = form_->Frame();
  struct Meter {
    const char* name;
    const MeterControls* controls;
    int left;
  };
  for (const Meter& meter : {Meter{"left", &form_->indicators.left, kLeftMeterLeft},
                             Meter{"right", &form_->indicators.right, kRightMeterLeft}}) {
    const MeterControls& m = *meter.controls;
    TImage* shown = nullptr;
    int count = 0;
    for (TImage* needle : {m.at_zero, m.at_mid, m.at_ucc}) {
      if (needle->Visible()) {
        shown = needle;
        ++count;
      }
    }
    if (count != 1) {
      return Broken("one-needle", std::string("the ") + meter.name + " meter has " +
                                      std::to_string(count) + " needles visible");
    }
    // The list of keys lies over the diagram: the screen is read only while it is put away.
    if (form_->HelpShowing()) {
      continue;
    }
    const Needle seen = NeedleShown(frame, meter.left);
    const Needle wanted = shown == m.at_zero  ? Needle::kZero
                          : shown == m.at_mid ? Needle::kMid
                                              : Needle::kUcc;
    if (seen != wanted) {
      std::ostringstream text;
      text << "the " << meter.name << " meter's needle is " << NeedleName(m, shown)
           << " but the screen shows " << seen;
      return Broken("one-needle", text.str());
    }
  }
  return std::nullopt;
}

// Applies only while stopped: no strip, tint, Image62 or Image63 visible, an empty bar, the model
// at StatePowerUp with an empty bar and DashPhase 0 or 1, and every sample on its rest row.
std::optional<Violation> WindowWatch::CheckStopped() const {
  if (form_->Running()) {
    return std::nullopt;
  }
  const IndicatorControls& ind = form_->indicators;
  for (TImage* strip : AllStrips(form_->overlays)) {
    if (strip->Visible()) {
      return Broken("stopped-look", strip->Name() + " is visible while stopped");
    }
  }
  for (TImage* image : {ind.left.tint, ind.right.tint, ind.Image62, ind.Image63}) {
    if (image->Visible()) {
      return Broken("stopped-look", image->Name() + " is visible while stopped");
    }
  }
  if (ind.Image59->Height() != 0) {
    return Broken("stopped-look",
                  "the charge bar is " + std::to_string(ind.Image59->Height()) + " px high");
  }
  const CircuitModel& m = form_->Model();
  if (m.CircuitState != StatePowerUp || m.IndicatorLevels.ChargeBarHeight != 0 ||
      (m.DashPhase != 0 && m.DashPhase != 1)) {
    return Broken("stopped-model", "stopped with CircuitState " + std::to_string(m.CircuitState) +
                                       ", DashPhase " + std::to_string(m.DashPhase) +
                                       ", ChargeBarHeight " +
                                       std::to_string(m.IndicatorLevels.ChargeBarHeight));
  }
  for (const TraceArea& area : kTraceAreas) {
    const TracePoint* points = (m.*area.trace).data();
    for (int i = 0; i < kTracePoints; ++i) {
      if (points[i].Y != area.rest_row) {
        return Broken("stopped-model", std::string(area.name) + " point " + std::to_string(i) +
                                           " is " + std::to_string(points[i].Y) + " while stopped");
      }
    }
  }
  return std::nullopt;
}

// Geometry of Image59: left 444, width 7, height 0..25 equal to the model level, and when not
// empty its bottom edge at 141; a full bar therefore has Top 116. The pixels are read only while
// the list of keys is hidden.
std::optional<Violation> WindowWatch::CheckChargeBar() const {
  const TImage& bar = *form_->indicators.Image59;
  const int32_t level = form_->Model().IndicatorLevels.ChargeBarHeight;
  const std::string where = "Left " + std::to_string(bar.Left()) + ", Top " +
                            std::to_string(bar.Top()) + ", Width " + std::to_string(bar.Width()) +
                            ", Height " + std::to_string(bar.Height());
  if (bar.Left() != 444 || bar.Width() != 7 || bar.Height() < 0 || bar.Height() > kFullBar ||
      (bar.Height() > 0 && bar.Top() + bar.Height() != 141) || bar.Height() != level) {
    return Broken("charge-bar",
                  "the bar lies at " + where + " for ChargeBarHeight " + std::to_string(level));
  }
  const int shown = ChargeBarShown(form_->Frame());
  if (!form_->HelpShowing() && shown != bar.Height()) {
    return Broken("charge-bar",
                  "the screen shows a bar of " + std::to_string(shown) + " rows for " + where);
  }
  return std::nullopt;
}

std::optional<Violation> WindowWatch::CheckSpinners() const {
  const TUpDown& r3 = *form_->UpDown1;
  const TUpDown& c = *form_->UpDown2;
  const std::array<const TUpDown*, 2> spinners = {&r3, &c};
  for (size_t i = 0; i < spinners.size(); ++i) {
    // A spinner may only move if it was showing before the event, so a click cannot step a hidden
    // spinner.
    if (spinners[i]->Position() != positions_before_[i] && !spinners_showing_before_[i]) {
      return Broken("hidden-spinner",
                    spinners[i]->Name() + " moved from " + std::to_string(positions_before_[i]) +
                        " to " + std::to_string(spinners[i]->Position()) + " while hidden");
    }
  }
  const int r3_value = r3.Position();
  const int c_value = c.Position();
  // R3 runs 100..500 in steps of 100 and C 10..100 in steps of 10; labels are checked only on
  // these steps.
  if (r3_value < 100 || r3_value > 500 || r3_value % 100 != 0 || c_value < 10 || c_value > 100 ||
      c_value % 10 != 0) {
    return Broken("labels", "spinner positions " + std::to_string(r3_value) + " and " +
                                std::to_string(c_value) + " are off their steps");
  }
  const std::string pulse = ExpectedPulseText(r3_value, c_value);
  if (form_->Label4->Caption() != std::to_string(r3_value) ||
      form_->Label6->Caption() != std::to_string(c_value) || form_->Label11->Caption() != pulse) {
    return Broken("labels", "labels \"" + form_->Label4->Caption() + "\", \"" +
                                form_->Label6->Caption() + "\", \"" + form_->Label11->Caption() +
                                "\" for positions " + std::to_string(r3_value) + " and " +
                                std::to_string(c_value) + " (\"" + pulse + "\")");
  }
  // While stopped, and from START until the first tick, both are free; from then on each
  // tick shows them exactly when the bar the tick before left was full. A pause, and every
  // action while paused, judges the lock afresh on the circuit as it is, and that holds until
  // the next tick of the run going on.
  const bool running = form_->Running();
  // Example: running, ticked since START, no pause lock, bar 24 before the last tick gives hidden,
  // even if that tick filled the bar to 25.
  const bool free =
      !running ||
      (paused_lock_ ? *paused_lock_ : !ticked_since_start_ || bar_before_last_tick_ == kFullBar);
  if (r3.Visible() != free || c.Visible() != free) {
    return Broken("spinner-lock", std::string("spinners ") + (r3.Visible() ? "shown" : "hidden") +
                                      " and " + (c.Visible() ? "shown" : "hidden") +
                                      " where the lock says " + (free ? "shown" : "hidden") +
                                      " (bar before the last tick " +
                                      std::to_string(bar_before_last_tick_) + ")");
  }
  return std::nullopt;
}

std::optional<Violation> WindowWatch::CheckTraces() const {
  const CircuitModel& m = form_->Model();
  for (const TraceArea& area : kTraceAreas) {
    const TracePoint* points = (m.*area.trace).data();
    for (int i = 0; i < kTracePoints; ++i) {
      const TracePoint p = points[i];
      // Point i must sit at x = 2 * (i + 1), so point 0 is at x 2; for TraceUC, with height 48, Y
      // must lie in 0..47.
      if (p.X != 2 * (i + 1) || p.Y < 0 || p.Y >= area.height) {
        return Broken("trace-area", std::string(area.name) + " point " + std::to_string(i) +
                                        " is (" + std::to_string(p.X) + ", " + std::to_string(p.Y) +
                                        "), outside its " + std::to_string(area.height) + " rows");
      }
    }
  }
  return std::nullopt;
}

// Judges only inputs that brought no tick. START must reset DashPhase to 1, TickCount to 0 and
// CircuitState to StatePowerUp; STOP is left to CheckStopped.
std::optional<Violation> WindowWatch::CheckInputLeavesModel(const WindowEvent& event) const {
  if (!IsInput(event.kind)) {
    return std::nullopt;
  }
  if (ticks_ != ticks_before_) {
    return std::nullopt;  // a step while paused: a tick, which the tick rules cover
  }
  const CircuitModel& now = form_->Model();
  const CircuitModel& was = model_before_;
  const bool running = form_->Running();
  if (running && !running_before_) {
    if (now.DashPhase != 1 || now.TickCount != 0 || now.CircuitState != StatePowerUp) {
      return Broken("input-model", "after START DashPhase is " + std::to_string(now.DashPhase) +
                                       ", TickCount " + std::to_string(now.TickCount) +
                                       ", CircuitState " + std::to_string(now.CircuitState));
    }
    return std::nullopt;
  }
  if (running != running_before_) {
    return std::nullopt;  // STOP: the stopped rules cover it
  }
  // Between two ticks a click can only trigger: CircuitState 2 and a 30 in the newest Ube1
  // sample, and only while the bar is full.
  bool same = now.DashPhase == was.DashPhase && now.TickCount == was.TickCount &&
              SameLevels(now.IndicatorLevels, was.IndicatorLevels) &&
              SameTrace(now.TraceUbe1, was.TraceUbe1, kNewest);
  // TraceUbe1 is skipped here because it was already compared up to its newest point above.
  for (const TraceArea& area : kTraceAreas) {
    if (area.trace != &CircuitModel::TraceUbe1) {
      same = same && SameTrace(now.*area.trace, was.*area.trace, kTracePoints);
    }
  }
  if (!same) {
    return Broken("input-model", "a " + Describe(event) + " changed the model beyond a trigger");
  }
  const bool triggered =
      now.CircuitState != was.CircuitState || now.TraceUbe1[kNewest].Y != was.TraceUbe1[kNewest].Y;
  // An accepted trigger needs a full bar before the click and must leave CircuitState at
  // StateTiming with the newest Ube1 sample at 30.
  if (triggered && (was.IndicatorLevels.ChargeBarHeight != kFullBar ||
                    now.CircuitState != StateTiming || now.TraceUbe1[kNewest].Y != 30)) {
    return Broken("trigger-when-full", "a " + Describe(event) + " took CircuitState from " +
                                           std::to_string(was.CircuitState) + " to " +
                                           std::to_string(now.CircuitState) + " with the bar at " +
                                           std::to_string(was.IndicatorLevels.ChargeBarHeight));
  }
  return std::nullopt;
}

// For six blue/red pairs the blue strip may show over the red one only while the red one is zero
// thick; thickness is height for horizontal pairs and width for vertical ones.
std::optional<Violation> WindowWatch::CheckTwinStrips() const {
  const OverlayControls& o = form_->overlays;
  struct Twin {
    TImage* blue;
    TImage* red;
    bool horizontal;
  };
  for (const Twin& t : {Twin{o.Image16, o.Image1, true}, Twin{o.Image17, o.Image5, true},
                        Twin{o.Image20, o.Image12, false}, Twin{o.Image22, o.Image19, false},
                        Twin{o.Image14, o.Image13, false}, Twin{o.Image15, o.Image21, false}}) {
    const int red_thickness = t.horizontal ? t.red->Height() : t.red->Width();
    if (t.blue->Visible() && t.red->Visible() && red_thickness != 0) {
      return Broken("twin-strips", t.blue->Name() + " shows on " + t.red->Name() + ", which is " +
                                       std::to_string(red_thickness) + " px thick");
    }
  }
  return std::nullopt;
}

// Copies the retained frame, has the form recompose the area from its current state, and compares
// the two. After this the window holds the fresh composition, not the one it had before.
std::optional<Violation> WindowWatch::CheckFrame(bool whole_window) {
  const Rect area = whole_window ? kWholeWindow : kUpperWindow;
  const Bitmap kept = form_->Frame();
  form_->InvalidateRect(area);
  form_->Compose();
  form_->TakeComposedRects();
  const Bitmap& fresh = form_->Frame();
  // Three bytes per pixel, so a whole row of the 609-pixel-wide area is 1827 bytes; equal rows are
  // skipped with one memcmp, and only a differing row is scanned pixel by pixel for the first
  // mismatch.
  const size_t row_bytes = static_cast<size_t>(area.width) * 3;
  for (int y = area.top; y < area.Bottom(); ++y) {
    if (std::memcmp(kept.Row(y) + area.left * 3, fresh.Row(y) + area.left * 3, row_bytes) == 0) {
      continue;
    }
    for (int x = area.left; x < area.Right(); ++x) {
      if (kept.At(x, y) != fresh.At(x, y)) {
        return Broken("retained-frame", "pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                                            ") is " + ColourText(kept.At(x, y)) +
                                            " on the screen but " + ColourText(fresh.At(x, y)) +
                                            " when composed afresh");
      }
    }
  }
  return std::nullopt;
}

}  // namespace monostabil::testing
