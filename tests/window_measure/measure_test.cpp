// The measuring mode on the real window, headless: M shows two cursors across the five
// oscillograms and M again takes them away without a trace; a click, a drag and the keys place
// them; the edge keys stop where the traces change and nowhere else; while running a cursor
// follows its sample and stops at the left end; and a pulse measured from the trigger's edge on
// Ug to Uce2's flip back reads the ticks the model counts between those two edges.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "oscillograms/cursors.h"
#include "window/announcer.h"
#include "window/pulse_length.h"
#include "window/readout.h"
#include "window/screen_description.h"
#include "window/window_state.h"
#include "window_run/run_window.h"

namespace monostabil::testing {
namespace {

// The five paint areas together, in the window, and a row of the white gap between UC and Ube1,
// which only the cursors' lines cross.
constexpr Rect kAreas = Rect::FromEdges(16, 295, 578, 570);
constexpr int kLineOnlyRow = 405;
// Where the cursors stand when the mode comes on: a third and two thirds of the axis.
constexpr int kFirstA = kTracePoints / 3;
constexpr int kFirstB = 2 * kTracePoints / 3;

constexpr int LineColumn(int point) {
  return kAreas.left + PointColumn(point);
}

void Measure(HeadlessForm& w) {
  Type(w, Key::kLetterM);
}

int PointOf(const HeadlessForm& w, CursorName name) {
  return w.form->GetCursors()[name];
}

// The columns of `row` in the cursors' colour.
std::vector<int> CursorColumns(const Bitmap& frame, int row) {
  std::vector<int> columns;
  for (int x = 0; x < frame.Width(); ++x) {
    if (frame.At(x, row) == kCursorColor) {
      columns.push_back(x);
    }
  }
  return columns;
}

// Both cursors' lines stand at their points' columns, over every row of the five oscillograms.
::testing::AssertionResult LinesAt(const Bitmap& frame, int a, int b) {
  const std::vector<int> expected =
      a == b ? std::vector<int>{LineColumn(a)}
             : std::vector<int>{LineColumn(std::min(a, b)), LineColumn(std::max(a, b))};
  if (CursorColumns(frame, kLineOnlyRow) != expected) {
    return ::testing::AssertionFailure()
           << "the lines are not at the columns of points " << a << " and " << b;
  }
  for (const int x : expected) {
    for (int y = kAreas.top; y < kAreas.Bottom(); ++y) {
      if (frame.At(x, y) != kCursorColor) {
        return ::testing::AssertionFailure() << "the line at x " << x << " misses row " << y;
      }
    }
  }
  return ::testing::AssertionSuccess();
}

// A twin of a measuring window that never measures: Tab shows it the focus rectangle that the
// key M shows the other.
struct Twins {
  Twins() { Type(plain, Key::kTab); }
  template <typename Step>
  void Both(Step step) {
    step(measured);
    step(plain);
  }
  HeadlessForm measured;
  HeadlessForm plain;
};

// Every pixel the measurement changes lies on a cursor's line or outside the oscillograms: the
// letters and the readout cover no trace.
::testing::AssertionResult OnlyTheLinesCoverTheOscillograms(const Bitmap& measured,
                                                            const Bitmap& plain,
                                                            const Cursors& cursors) {
  int changed = 0;
  for (int y = 0; y < measured.Height(); ++y) {
    for (int x = 0; x < measured.Width(); ++x) {
      if (measured.At(x, y) == plain.At(x, y)) {
        continue;
      }
      ++changed;
      const bool on_line =
          x == LineColumn(cursors[CursorName::kA]) || x == LineColumn(cursors[CursorName::kB]);
      bool in_area = false;
      for (const Rect area :
           {Rect{16, 295, 562, 41}, Rect{16, 352, 562, 48}, Rect{16, 414, 562, 43},
            Rect{16, 473, 562, 41}, Rect{16, 529, 562, 41}}) {
        in_area = in_area || area.Contains(x, y);
      }
      if (in_area && !on_line) {
        return ::testing::AssertionFailure()
               << "pixel (" << x << ", " << y << ") of an oscillogram changed off the lines";
      }
    }
  }
  if (changed == 0) {
    return ::testing::AssertionFailure() << "the measurement changed nothing";
  }
  return ::testing::AssertionSuccess();
}

// ---- The look ----

// The cursors' green is nowhere in the window without them: not in any trace, axis, strip,
// tint, needle, mark, the charge bar or the list of keys, through a whole pulse.
TEST(MeasuringLook, TheCursorsColourIsNoOtherPartsColour) {
  HeadlessForm w;
  const auto no_green = [&](const char* when) {
    EXPECT_EQ(CountPixels(w.host->Frame(), w.host->Frame().Bounds(), kCursorColor), 0) << when;
  };
  no_green("first look");
  for (const auto& child : w.form->Panel3->Children()) {
    child->SetVisible(true);  // every picture of the diagram at once
  }
  no_green("every picture shown");
  HeadlessForm run;
  StartAndSettle(run);
  run.ClickTrigger();
  for (int tick = 0; tick < 75; ++tick) {
    run.Ticks(1);
    EXPECT_EQ(CountPixels(run.host->Frame(), run.host->Frame().Bounds(), kCursorColor), 0)
        << "tick " << tick;
  }
  Type(run, Key::kF1);
  EXPECT_EQ(CountPixels(run.host->Frame(), run.host->Frame().Bounds(), kCursorColor), 0);
}

// M shows both lines across all five oscillograms, each with its letter beside it in the gap
// below Ug (A on the left of its line, B on the right, as A stands left of B) and the readout
// in the band under the diagram; nothing of it but the lines covers a trace.
TEST(MeasuringLook, MShowsTwoLinesWithTheirLettersAndTheReadout) {
  Twins t;
  t.Both([](HeadlessForm& w) {
    StartAndSettle(w);
    w.ClickTrigger();
    w.Ticks(40);
  });
  Measure(t.measured);
  const Bitmap& frame = t.measured.host->Frame();
  EXPECT_TRUE(LinesAt(frame, kFirstA, kFirstB));
  const Rect gap = Rect::FromEdges(kAreas.left, 336, kAreas.Right(), 352);
  const int a = LineColumn(kFirstA);
  const int b = LineColumn(kFirstB);
  EXPECT_GT(CountPixels(frame, Rect::FromEdges(a - 12, gap.top, a, gap.Bottom()), kCursorColor), 0)
      << "A's letter left of its line";
  EXPECT_GT(CountPixels(frame, Rect::FromEdges(b + 1, gap.top, b + 13, gap.Bottom()), kCursorColor),
            0)
      << "B's letter right of its line";
  const Rect band = Rect::FromEdges(113, 265, kAreas.Right(), 292);
  EXPECT_GT(CountPixels(frame, band, clWindowText), 20) << "the readout";
  EXPECT_TRUE(OnlyTheLinesCoverTheOscillograms(frame, t.plain.host->Frame(),
                                               t.measured.form->GetCursors()));
}

// Wherever the cursors stand (together, at either end, far apart, swapped), only their lines
// cover the oscillograms.
TEST(MeasuringLook, TheLettersAndReadoutNeverCoverATrace) {
  const std::array<std::array<int, 2>, 6> placements = {
      {{0, kNewest}, {kNewest, 0}, {140, 140}, {0, 1}, {kNewest - 1, kNewest}, {200, 20}}};
  Twins t;
  t.Both([](HeadlessForm& w) {
    StartAndSettle(w);
    w.ClickTrigger();
    w.Ticks(70);
    Type(w, Key::kLetterP);
  });
  Measure(t.measured);
  for (const auto& [a, b] : placements) {
    SCOPED_TRACE("A at " + std::to_string(a) + ", B at " + std::to_string(b));
    t.measured.form->PlaceCursor(CursorName::kA, a);
    t.measured.form->PlaceCursor(CursorName::kB, b);
    EXPECT_TRUE(LinesAt(t.measured.host->Frame(), a, b));
    EXPECT_TRUE(OnlyTheLinesCoverTheOscillograms(t.measured.host->Frame(), t.plain.host->Frame(),
                                                 t.measured.form->GetCursors()));
  }
}

// M again takes everything of the measurement away: the window is then its twin that never
// measured, at rest, running and paused, and stays so as it runs on.
TEST(MeasuringLook, MAgainGivesTheLookBack) {
  Twins t;
  Measure(t.measured);
  Measure(t.measured);
  EXPECT_EQ(t.measured.host->Frame(), t.plain.host->Frame()) << "the first look";

  t.Both([](HeadlessForm& w) {
    StartAndSettle(w);
    w.ClickTrigger();
    w.Ticks(10);
  });
  Measure(t.measured);
  t.Both([](HeadlessForm& w) { w.Ticks(30); });
  Type(t.measured, Key::kLeft);
  Type(t.measured, Key::kPageUp);
  t.measured.host->Click(300, 450);
  Measure(t.measured);
  EXPECT_EQ(t.measured.host->Frame(), t.plain.host->Frame()) << "running";
  t.Both([](HeadlessForm& w) { w.Ticks(30); });
  EXPECT_EQ(t.measured.host->Frame(), t.plain.host->Frame()) << "running on";

  t.Both([](HeadlessForm& w) { Type(w, Key::kLetterP); });
  Measure(t.measured);
  Type(t.measured, Key::kPageDown);
  Measure(t.measured);
  EXPECT_EQ(t.measured.host->Frame(), t.plain.host->Frame()) << "paused";
}

// ---- Placing the cursors ----

struct ClickCase {
  const char* name;
  int x;
  CursorName moved;
  int point;
};

// A click moves the nearer cursor to the point nearest the click (the older one when halfway)
// and makes it the active one; a click beyond either end takes the end's point.
TEST(MeasuringPlace, AClickMovesTheNearerCursorToThePointUnderIt) {
  const ClickCase cases[] = {
      {"on A's side, on a point", LineColumn(50), CursorName::kA, 50},
      {"halfway between two points", LineColumn(50) + 1, CursorName::kA, 50},
      {"one column right of a point", LineColumn(50) + 2, CursorName::kA, 51},
      {"nearer B", LineColumn(kFirstB - 20), CursorName::kB, kFirstB - 20},
      {"right of the newest point", 577, CursorName::kB, kNewest},
      {"left of the oldest point", 16, CursorName::kA, 0},
      {"halfway between A and B: the active A", LineColumn((kFirstA + kFirstB) / 2), CursorName::kA,
       (kFirstA + kFirstB) / 2},
  };
  for (const ClickCase& c : cases) {
    SCOPED_TRACE(c.name);
    for (const int y : {300, 345, 500, 569}) {  // on a trace, in a gap, low down
      HeadlessForm w;
      Measure(w);
      w.host->Click(c.x, y);
      const CursorName other = c.moved == CursorName::kA ? CursorName::kB : CursorName::kA;
      EXPECT_EQ(PointOf(w, c.moved), c.point) << "y " << y;
      EXPECT_EQ(PointOf(w, other), other == CursorName::kA ? kFirstA : kFirstB);
      EXPECT_EQ(w.form->GetCursors().active, c.moved);
      EXPECT_TRUE(LinesAt(w.host->Frame(), PointOf(w, CursorName::kA), PointOf(w, CursorName::kB)));
    }
  }
}

// A drag carries the cursor it took along, past the other one and beyond the end, and leaves it
// where the button is let go; a touch does the same.
TEST(MeasuringPlace, ADragCarriesTheCursorItTook) {
  HeadlessForm w;
  Measure(w);
  w.host->Press(LineColumn(kFirstB) + 1, 450);
  w.host->Move(LineColumn(120), 450);
  EXPECT_TRUE(LinesAt(w.host->Frame(), kFirstA, 120)) << "B follows the pointer";
  w.host->Move(LineColumn(20), 300);  // past A
  w.host->Move(2, 560);               // beyond the oldest point, off the oscillograms
  EXPECT_TRUE(LinesAt(w.host->Frame(), kFirstA, 0));
  w.host->Release(LineColumn(10), 560);
  EXPECT_EQ(PointOf(w, CursorName::kB), 10);
  EXPECT_EQ(PointOf(w, CursorName::kA), kFirstA);
  EXPECT_EQ(w.form->GetCursors().active, CursorName::kB);
  w.host->Move(LineColumn(200), 450);
  EXPECT_EQ(PointOf(w, CursorName::kB), 10) << "the released pointer drags nothing";

  HeadlessForm touched;
  Measure(touched);
  ASSERT_TRUE(
      touched.host->Press(LineColumn(kFirstA), 420, PointerContact{PointerKind::kTouch, 8, 8}))
      << "a finger on the oscillograms takes the window while measuring";
  touched.host->Move(LineColumn(30), 420);
  touched.host->Release(LineColumn(30), 420);
  EXPECT_EQ(PointOf(touched, CursorName::kA), 30);
}

// Not measuring, a press on the oscillograms does nothing, and a finger there leaves the window
// to the page.
TEST(MeasuringPlace, WithoutTheModeTheOscillogramsTakeNoPress) {
  HeadlessForm w;
  const Bitmap before = w.host->Frame();
  w.host->Click(300, 450);
  EXPECT_EQ(w.host->Frame(), before);
  EXPECT_FALSE(w.host->Press(300, 450, PointerContact{PointerKind::kTouch, 8, 8}));
}

// A and B choose the cursor the keys move; the arrows move it one point and stop at the ends;
// C's spinner, which the same keys press outside the mode, stays as it is.
TEST(MeasuringPlace, TheKeysMoveTheActiveCursorOnePointAtATime) {
  HeadlessForm w;
  Measure(w);
  Type(w, Key::kRight);
  Type(w, Key::kRight);
  EXPECT_EQ(PointOf(w, CursorName::kA), kFirstA + 2);
  Type(w, Key::kLetterB);
  Type(w, Key::kLeft);
  EXPECT_EQ(PointOf(w, CursorName::kB), kFirstB - 1);
  EXPECT_EQ(PointOf(w, CursorName::kA), kFirstA + 2);
  EXPECT_TRUE(LinesAt(w.host->Frame(), kFirstA + 2, kFirstB - 1));
  for (int i = 0; i < kTracePoints; ++i) {
    Type(w, Key::kRight);
  }
  EXPECT_EQ(PointOf(w, CursorName::kB), kNewest);
  Type(w, Key::kLetterA);
  for (int i = 0; i < kTracePoints; ++i) {
    Type(w, Key::kLeft);
  }
  EXPECT_EQ(PointOf(w, CursorName::kA), 0);
  EXPECT_TRUE(LinesAt(w.host->Frame(), 0, kNewest));
  EXPECT_EQ(w.form->UpDown2->Position(), 50);
  EXPECT_EQ(w.form->Label6->Caption(), "50");

  // Out of the mode the same keys are C's again, and A and B are no keys of the window.
  Measure(w);
  Type(w, Key::kRight);
  Type(w, Key::kPageUp);
  EXPECT_EQ(w.form->UpDown2->Position(), 70);
  EXPECT_FALSE(w.form->FormKeyDown(Key::kLetterA));
}

// ---- Edges ----

Trace TraceOf(const std::vector<int32_t>& samples) {
  Trace trace{};
  for (int i = 0; i < kTracePoints; ++i) {
    trace[i] = TracePoint{PointColumn(i),
                          samples[std::min<size_t>(static_cast<size_t>(i), samples.size() - 1)]};
  }
  return trace;
}

struct EdgeCase {
  const char* name;
  std::vector<int32_t> samples;  // the rest repeats the last
  std::vector<int> edges;
};

// What is an edge, on hand-made traces: a jump starts one at its first point of the new level,
// a settling that jumps several times in one direction has one where it begins, and a slow
// change of a row or two per point has none however long it runs.
TEST(MeasuringEdges, AJumpIsAnEdgeAndASlowChangeIsNone) {
  std::vector<int32_t> slow;  // the recharge at 500 kOhm and 100 uF, a row per four points
  for (int i = 0; i < 200; ++i) {
    slow.push_back(10 + i / 4 + (i % 7 == 0 ? 1 : 0));
  }
  const EdgeCase cases[] = {
      {"flat", {38}, {}},
      {"a flip down and back", {38, 38, 10, 10, 10, 38}, {2, 5}},
      {"the trigger's pulse", {1, 1, 1, 30, 30, 30, 1, 1}, {3, 6}},
      {"a jump of two rows", {3, 3, 1, 3, 3}, {}},
      {"a settling: one edge", {44, 44, 23, 15, 12, 11, 11, 10}, {2}},
      {"a rise in jumps of four: one edge", {38, 38, 34, 30, 26, 26}, {2}},
      {"a fall, then a rise", {40, 30, 34, 38}, {1, 2}},
      {"a fast recharge", {10, 21, 30, 37, 43, 44, 44, 23}, {1, 7}},
      {"a slow recharge with steps of two", {10, 11, 13, 15, 16, 18, 20, 21, 22}, {}},
      {"a slow recharge", slow, {}},
  };
  for (const EdgeCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Trace trace = TraceOf(c.samples);
    std::vector<int> found;
    for (int i = 0; i < kTracePoints; ++i) {
      if (TraceEdgeAt(trace, i)) {
        found.push_back(i);
      }
    }
    EXPECT_EQ(found, c.edges);
  }
}

// The next edge is the nearest one of any trace in the direction asked, never the point itself;
// none beyond the last.
TEST(MeasuringEdges, TheNextEdgeIsTheNearestOfAnyTrace) {
  const Trace a = TraceOf({1, 1, 1, 1, 1, 30, 30, 1});            // edges at 5 and 7
  const Trace b = TraceOf({38, 38, 38, 38, 38, 38, 10, 10, 38});  // edges at 6 and 8
  const std::array<const Trace*, 2> traces = {&a, &b};
  EXPECT_EQ(NextEdge(traces, 0, +1), 5);
  EXPECT_EQ(NextEdge(traces, 5, +1), 6);
  EXPECT_EQ(NextEdge(traces, 6, +1), 7);
  EXPECT_EQ(NextEdge(traces, 8, +1), std::nullopt);
  EXPECT_EQ(NextEdge(traces, kNewest, -1), 8);
  EXPECT_EQ(NextEdge(traces, 7, -1), 6);
  EXPECT_EQ(NextEdge(traces, 5, -1), std::nullopt);
}

// On a real pulse the edge keys stop where the circuit changes and only there, from the left
// end to the right end and back: START (T1's and T2's collectors seeded, then C's first
// recharge), the trigger reaching T1's base, the flip with Ug's pulse, the pulse's end on Ug,
// T1 back on, and T2 back off with C's recharge turning; with no edge left they keep the
// cursor where it is.
TEST(MeasuringEdges, TheEdgeKeysStopWhereTheCircuitChanges) {
  HeadlessForm w;
  StartAndSettle(w);
  w.ClickTrigger();
  w.Ticks(80);
  Type(w, Key::kLetterP);
  Measure(w);
  const CircuitModel& m = w.form->Model();
  const auto first = [](const Trace& trace, int from, int32_t sample) {
    int i = from;
    while (i < kNewest && trace[i].Y != sample) {
      ++i;
    }
    return i;
  };
  const int start = first(m.TraceUce1, 0, 30);    // START's seed of T1's collector
  const int flip = first(m.TraceUg, 0, 30);       // the trigger's pulse on Ug
  const int back = first(m.TraceUce1, flip, 38);  // T1 on again
  const std::vector<int> edges = {start, start + 1, flip - 1, flip, flip + 3, back, back + 1};

  w.host->Click(kAreas.left, 450);  // A to the oldest point
  std::vector<int> stops;
  for (size_t press = 0; press <= edges.size(); ++press) {
    Type(w, Key::kPageUp);
    stops.push_back(PointOf(w, CursorName::kA));
  }
  std::vector<int> expected = edges;
  expected.push_back(edges.back());  // no edge is left: the cursor stays
  EXPECT_EQ(stops, expected);
  EXPECT_TRUE(LinesAt(w.host->Frame(), edges.back(), kFirstB));
  std::vector<int> back_stops;
  for (size_t press = 0; press < edges.size(); ++press) {
    Type(w, Key::kPageDown);
    back_stops.push_back(PointOf(w, CursorName::kA));
  }
  EXPECT_EQ(back_stops,
            (std::vector<int>{back, flip + 3, flip, flip - 1, start + 1, start, start}));
}

// ---- Running ----

// While running, a cursor stays on the sample it was put on: after each tick it stands one
// point further left, on the samples it stood on before, and its line with it; at the left end
// it stops. Paused it holds still, and a step moves it by one.
TEST(MeasuringRun, ACursorFollowsItsSampleAndStopsAtTheLeftEnd) {
  HeadlessForm w;
  StartAndSettle(w);
  w.ClickTrigger();
  w.Ticks(3);
  Measure(w);
  const CircuitModel& m = w.form->Model();
  const auto samples_at = [&](int point) {
    return std::array<int32_t, 5>{m.TraceUg[point].Y, m.TraceUbe1[point].Y, m.TraceUce1[point].Y,
                                  m.TraceUC[point].Y, m.TraceUce2[point].Y};
  };
  w.form->PlaceCursor(CursorName::kA, kNewest - 3);  // on the first samples of the pulse
  w.form->PlaceCursor(CursorName::kB, 5);
  const auto on_a = samples_at(kNewest - 3);
  for (int tick = 1; tick <= 40; ++tick) {
    w.Ticks(1);
    ASSERT_EQ(PointOf(w, CursorName::kA), kNewest - 3 - tick);
    EXPECT_EQ(samples_at(PointOf(w, CursorName::kA)), on_a) << "tick " << tick;
    EXPECT_EQ(PointOf(w, CursorName::kB), std::max(5 - tick, 0));
    ASSERT_TRUE(LinesAt(w.host->Frame(), PointOf(w, CursorName::kA), PointOf(w, CursorName::kB)))
        << "tick " << tick;
  }
  const WindowState running = ReadWindowState(*w.form);
  EXPECT_EQ(running.measuring.a.tenths_before_newest, (3 + 40) * 2);
  EXPECT_EQ(running.measuring.b.tenths_before_newest, kNewest * 2);

  Type(w, Key::kLetterP);
  w.Ticks(5);
  EXPECT_EQ(PointOf(w, CursorName::kA), kNewest - 43);
  Type(w, Key::kLetterK);
  EXPECT_EQ(PointOf(w, CursorName::kA), kNewest - 44);
  Type(w, Key::kLetterP);
  w.Ticks(kTracePoints);
  EXPECT_EQ(PointOf(w, CursorName::kA), 0);
  EXPECT_TRUE(LinesAt(w.host->Frame(), 0, 0));
}

// After STOP the cursors measure the reset traces, and the oscillograms show those at once,
// not the last run's, so no line stands on a picture the model no longer holds: the window is
// the one that measured nothing but the first look with its cursors at the same points.
TEST(MeasuringRun, StopWhileMeasuringShowsTheTracesTheCursorsMeasure) {
  HeadlessForm measuring;
  HeadlessForm fresh;
  Measure(measuring);
  StartAndSettle(measuring);
  measuring.ClickTrigger();
  measuring.Ticks(20);
  measuring.ClickStartStop();
  const Cursors cursors = measuring.form->GetCursors();
  ASSERT_NE(cursors[CursorName::kA], kFirstA) << "the run moved the cursors";
  Measure(fresh);
  fresh.form->PlaceCursor(CursorName::kB, cursors[CursorName::kB]);
  fresh.form->PlaceCursor(CursorName::kA, cursors[CursorName::kA]);
  EXPECT_EQ(measuring.host->Frame(), fresh.host->Frame());
}

// ---- Measuring a pulse ----

struct Setting {
  int16_t r3;  // kOhm
  int16_t c;   // uF
};

// The model alone, as the window runs it: START, eight ticks, the trigger, then tick by tick
// until Uce2 leaves the row of a conducting T2. The ticks from the first with the trigger's
// pulse on Ug to the first with Uce2 back out of that row.
int TicksFromUgEdgeToUce2FlipBack(const Setting& s) {
  CircuitModel m;
  InitTraces(m);
  StartRun(m);
  const auto step = [&] {
    Tick(m, s.r3, s.c);
    DeriveIndicators(m);
  };
  for (int i = 0; i < 8; ++i) {
    step();
  }
  Trigger(m);
  int rise = 0;
  for (int tick = 1; tick < 1000; ++tick) {
    const int32_t uce2_before = m.TraceUce2[kNewest].Y;
    step();
    if (rise == 0 && m.TraceUg[kNewest].Y != m.TraceUg[kNewest - 1].Y) {
      rise = tick;
    }
    if (rise != 0 && uce2_before == 38 && m.TraceUce2[kNewest].Y < 38) {
      return tick - rise;
    }
  }
  ADD_FAILURE() << "the pulse never ended";
  return 0;
}

// Moves the active cursor by the edge keys until it stands on `point`; false when the keys
// pass it or stop short of it.
bool JumpTo(HeadlessForm& w, int point) {
  for (int press = 0; press < 40; ++press) {
    const int now = PointOf(w, w.form->GetCursors().active);
    if (now == point) {
      return true;
    }
    Type(w, now < point ? Key::kPageUp : Key::kPageDown);
    if (PointOf(w, w.form->GetCursors().active) == now) {
      return false;
    }
  }
  return false;
}

// The exercise: A on the trigger's edge on Ug, B where Uce2 flips back, both by the edge keys.
// Δt is the ticks the model counts between those edges, times 0.2 s, for the starting values
// and two other settings; the readout and the state say the same.
TEST(MeasuringPulse, DeltaTIsTheTicksBetweenTheEdgesAsTheModelCountsThem) {
  const Setting settings[] = {{300, 50}, {100, 10}, {500, 100}, {200, 30}};
  for (const Setting& s : settings) {
    SCOPED_TRACE(std::to_string(s.r3) + " kOhm, " + std::to_string(s.c) + " uF");
    const int ticks = TicksFromUgEdgeToUce2FlipBack(s);
    HeadlessForm w;
    ClickArrowTimes(w, *w.form->UpDown1, s.r3 > 300 ? UpDownButton::btNext : UpDownButton::btPrev,
                    std::abs(s.r3 - 300) / 100);
    ClickArrowTimes(w, *w.form->UpDown2, s.c > 50 ? UpDownButton::btNext : UpDownButton::btPrev,
                    std::abs(s.c - 50) / 10);
    ASSERT_EQ(w.form->UpDown1->Position(), s.r3);
    ASSERT_EQ(w.form->UpDown2->Position(), s.c);
    StartAndSettle(w);
    w.ClickTrigger();
    w.Ticks(ticks + 12);
    Type(w, Key::kLetterP);

    // The two edges, read off the traces the window shows: Ug's first sample of the pulse, and
    // Uce2's first sample out of T2's conducting row after it.
    const CircuitModel& m = w.form->Model();
    int ug_edge = 0;
    while (m.TraceUg[ug_edge].Y == m.TraceUg[0].Y) {
      ++ug_edge;
    }
    int uce2_edge = ug_edge;
    while (!(m.TraceUce2[uce2_edge - 1].Y == 38 && m.TraceUce2[uce2_edge].Y < 38)) {
      ++uce2_edge;
    }

    Measure(w);
    w.host->Click(kAreas.left, 450);  // A, the nearer, to the oldest point
    ASSERT_TRUE(JumpTo(w, ug_edge)) << "A by the edge keys to Ug's edge at " << ug_edge;
    Type(w, Key::kLetterB);
    ASSERT_TRUE(JumpTo(w, uce2_edge)) << "B by the edge keys to Uce2's flip back at " << uce2_edge;

    const WindowState state = ReadWindowState(*w.form);
    EXPECT_EQ(state.measuring.delta_tenths, ticks * kTickMs / 100);
    EXPECT_EQ(uce2_edge - ug_edge, ticks);
    EXPECT_EQ(ReadoutParts(w.form->GetCursors()),
              (std::array<std::string, 3>{"A: " + CursorTimeText(ug_edge),
                                          "B: " + CursorTimeText(uce2_edge),
                                          DeltaText(ticks * kTickMs / 100)}));
    EXPECT_TRUE(LinesAt(w.host->Frame(), ug_edge, uce2_edge));
    std::printf("R3 %d kOhm, C %d uF: tau ln 2 = %s, measured %s (%d ticks)\n", s.r3, s.c,
                PulseLengthText(s.r3, s.c).c_str(), DeltaText(state.measuring.delta_tenths).c_str(),
                ticks);
  }
}

// ---- What the page and a listener are told ----

// The state carries the measurement; switching on says what the cursors read, a cursor moved
// or chosen says its reading, the scrolling of a run says nothing, and switching off is said.
TEST(MeasuringSaid, TheStateAndTheAnnouncementsFollowTheCursors) {
  HeadlessForm w;
  Announcer announcer(ReadWindowState(*w.form));
  const auto take = [&] {
    std::vector<Announcement> said = announcer.Take(ReadWindowState(*w.form));
    return said;
  };
  EXPECT_FALSE(ReadWindowState(*w.form).measuring.on);
  StartAndSettle(w);
  take();

  Measure(w);
  WindowState state = ReadWindowState(*w.form);
  EXPECT_TRUE(state.measuring.on);
  EXPECT_EQ(state.measuring.active, CursorName::kA);
  EXPECT_EQ(state.measuring.a, (CursorState{kFirstA, (kNewest - kFirstA) * 2}));
  EXPECT_EQ(state.measuring.b, (CursorState{kFirstB, (kNewest - kFirstB) * 2}));
  EXPECT_EQ(state.measuring.delta_tenths, (kFirstB - kFirstA) * 2);
  auto said = take();
  ASSERT_EQ(said.size(), 1u);
  EXPECT_EQ(said[0].text, "M\u011b\u0159en\u00ed: " + SpokenMeasurement(state.measuring) + ".");

  w.Ticks(3);
  EXPECT_TRUE(take().empty()) << "the cursors scrolled; nobody moved them";

  Type(w, Key::kLetterB);
  said = take();
  ASSERT_EQ(said.size(), 1u);
  EXPECT_EQ(said[0].topic, Topic::kCursorB);
  Type(w, Key::kLeft);
  said = take();
  ASSERT_EQ(said.size(), 1u);
  state = ReadWindowState(*w.form);
  EXPECT_EQ(said[0].text, "Kurzor B " + SpokenCursorValue(state, CursorName::kB) + ".");
  EXPECT_EQ(state.measuring.b.point, kFirstB - 3 - 1);

  // A drag is told once, where it ends.
  w.host->Press(LineColumn(state.measuring.a.point), 450);
  w.host->Move(LineColumn(10), 450);
  w.host->Move(LineColumn(12), 450);
  EXPECT_EQ(take().size(), 1u) << "the press";
  w.host->Release(LineColumn(12), 450);
  said = take();
  ASSERT_EQ(said.size(), 1u);
  EXPECT_EQ(said[0].topic, Topic::kCursorA);

  const std::string description = DescribeScreen(*w.form);
  EXPECT_NE(description.find("M\u011b\u0159en\u00ed: " +
                             SpokenMeasurement(ReadWindowState(*w.form).measuring)),
            std::string::npos)
      << description;

  Measure(w);
  said = take();
  ASSERT_EQ(said.size(), 1u);
  EXPECT_EQ(said[0].text, "M\u011b\u0159en\u00ed skon\u010deno.");
  EXPECT_EQ(DescribeScreen(*w.form).find("M\u011b\u0159en\u00ed"), std::string::npos);
}

// The spoken forms carry units in words with Czech agreement, and no sign.
TEST(MeasuringSaid, SpokenTimesHaveTheirUnitsInWords) {
  EXPECT_EQ(SpokenCursorTime(kNewest - 64),
            "12,8 sekundy p\u0159ed nejnov\u011bj\u0161\u00edm bodem");
  EXPECT_EQ(SpokenCursorTime(kNewest - 5), "1 sekunda p\u0159ed nejnov\u011bj\u0161\u00edm bodem");
  EXPECT_EQ(SpokenCursorTime(kNewest - 10), "2 sekundy p\u0159ed nejnov\u011bj\u0161\u00edm bodem");
  EXPECT_EQ(SpokenCursorTime(kNewest), "na nejnov\u011bj\u0161\u00edm bod\u011b");
  EXPECT_EQ(SpokenDelta(130), "delta t je 13 sekund");
  EXPECT_EQ(CursorTimeText(kNewest - 64), "\u221212,8 s");
  EXPECT_EQ(CursorTimeText(kNewest), "0,0 s");
  EXPECT_EQ(DeltaText(128), "\u0394t = 12,8 s");
  MeasuringState m;
  m.a = {0, kNewest * 2};
  m.b = {kNewest, 0};
  m.delta_tenths = kNewest * 2;
  const std::string spoken = SpokenMeasurement(m);
  for (const std::string sign : {"\u0394", "\u2212", " s,", " s.", "=", ":"}) {
    EXPECT_EQ(spoken.find(sign), std::string::npos) << "'" << sign << "' in: " << spoken;
  }
}

}  // namespace
}  // namespace monostabil::testing
