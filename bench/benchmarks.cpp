// What a tick costs, measured against the floor of copying one frame's worth of pixels.
//
//   model_tick    Tick + DeriveIndicators, averaged over whole pulse cycles
//   window_tick   one full timer event in the headless window, composing included
//   full_compose  composing the whole 609 x 577 frame from the control tree
//   frame_copy    memcpy of one 609 x 577 RGB frame
//   scaled_expose the whole form drawn full screen on 1920 x 1080 (sharp bilinear, x 1.87),
//                 as an expose of a full-screen window does
//   scaled_tick   one tick's composed rectangles drawn at that size, as a full-screen window
//                 presents a tick (the ticks of one pulse cycle in turn)
//
// Machines are noisy; the ratios printed at the end, measured in the same run, are what count.
// Each benchmark runs nine times, the runs of all of them interleaved; the ratios are taken of
// the medians (and of the fastest runs).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/circuit_model.h"
#include "platform/headless/headless_host.h"
#include "platform/view/draw_scaled.h"
#include "window/desktop_program.h"

namespace monostabil {
namespace {

constexpr int kFrameWidth = 609;
constexpr int kFrameHeight = 577;
// Ticks of one pulse cycle at R3 = 300 kOhm and C = 50 uF: the trigger, 65 timing ticks and
// the recovery, with a few settled ticks before the next trigger.
constexpr int kCycleTicks = 75;

void BM_model_tick(benchmark::State& state) {
  CircuitModel model;
  InitTraces(model);
  StartRun(model);
  int tick = 0;
  for (auto _ : state) {
    if (tick % kCycleTicks == 0) {
      Trigger(model);
    }
    Tick(model, 300, 50);
    DeriveIndicators(model);
    benchmark::DoNotOptimize(model.IndicatorLevels);
    ++tick;
  }
}
BENCHMARK(BM_model_tick)->Name("model_tick");

// The real window on the headless host, started and settled, triggered once a cycle.
struct RunningWindow {
  RunningWindow()
      : form(DesktopProgram("bench").NewWindow(clock)),
        host(std::make_unique<HeadlessHost>(*form, clock)) {
    const Rect start = form->Panel2->WindowRect();
    host->Click(start.left + start.width / 2, start.top + start.height / 2);
    host->Advance(200 * 6);
    host->TakeComposedRects();
  }
  VirtualClock clock;
  std::unique_ptr<TForm1> form;
  std::unique_ptr<HeadlessHost> host;
};

void BM_window_tick(benchmark::State& state) {
  RunningWindow w;
  int tick = 0;
  for (auto _ : state) {
    // The trigger button's handler itself: pausing the clock around a click would cost more
    // than the tick being measured.
    if (tick % kCycleTicks == 0) {
      w.form->Button5Click();
    }
    w.host->Advance(200);  // one timer event, then every invalid rectangle composed and shown
    const std::vector<Rect> shown = w.host->TakeComposedRects();
    benchmark::DoNotOptimize(shown.data());
    ++tick;
  }
}
BENCHMARK(BM_window_tick)->Name("window_tick");

void BM_full_compose(benchmark::State& state) {
  RunningWindow w;
  std::vector<Rect> composed;
  for (auto _ : state) {
    w.form->InvalidateAll();
    w.form->Compose();
    w.form->TakeComposedRects(composed);
    benchmark::DoNotOptimize(composed.data());
  }
}
BENCHMARK(BM_full_compose)->Name("full_compose");

void BM_frame_copy(benchmark::State& state) {
  const size_t bytes = static_cast<size_t>(kFrameWidth) * kFrameHeight * 3;
  std::vector<uint8_t> from(bytes, 1);
  std::vector<uint8_t> to(bytes, 0);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), bytes);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_frame_copy)->Name("frame_copy");

// A full-screen window's pixels on a 1920 x 1080 screen, 32 bits each.
struct FullScreen {
  static constexpr int kWidth = 1920;
  static constexpr int kHeight = 1080;
  View view = FittedView(kFrameWidth, kFrameHeight, kWidth, kHeight);
  std::vector<uint8_t> pixels = std::vector<uint8_t>(size_t{kWidth} * kHeight * 4);

  void Draw(const Bitmap& frame, const Rect& window_rect) {
    DrawScaled(frame, view, window_rect, WindowPixels{pixels.data(), kWidth * 4, kWidth, kHeight});
  }
};

void BM_scaled_expose(benchmark::State& state) {
  RunningWindow w;
  FullScreen screen;
  for (auto _ : state) {
    screen.Draw(w.form->Frame(), Rect{0, 0, FullScreen::kWidth, FullScreen::kHeight});
    benchmark::DoNotOptimize(screen.pixels.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_scaled_expose)->Name("scaled_expose");

void BM_scaled_tick(benchmark::State& state) {
  RunningWindow w;
  // The rectangles each tick of a pulse cycle composes, taken first so only drawing is timed.
  std::vector<std::vector<Rect>> ticks(kCycleTicks);
  w.form->Button5Click();
  for (std::vector<Rect>& composed : ticks) {
    w.host->Advance(200);
    composed = w.host->TakeComposedRects();
  }
  FullScreen screen;
  double drawn = 0;  // window pixels a cycle draws, to show against the screen's
  for (const std::vector<Rect>& composed : ticks) {
    for (const Rect& r : composed) {
      drawn += WindowRectOf(screen.view, r).Area();
    }
  }
  state.counters["screen_share"] =
      drawn / ticks.size() / (FullScreen::kWidth * FullScreen::kHeight);
  size_t tick = 0;
  for (auto _ : state) {
    for (const Rect& r : ticks[tick % ticks.size()]) {
      screen.Draw(w.form->Frame(), WindowRectOf(screen.view, r));
    }
    benchmark::DoNotOptimize(screen.pixels.data());
    benchmark::ClobberMemory();
    ++tick;
  }
}
BENCHMARK(BM_scaled_tick)->Name("scaled_tick");

// Prints the usual table and remembers each benchmark's times per iteration, one per
// repetition.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration && run.iterations > 0) {
        times_[run.run_name.function_name].push_back(run.GetAdjustedCPUTime());
      }
    }
  }
  // The median and the fastest of the repetitions; zero when the benchmark did not run.
  double Median(const std::string& name) const { return Pick(name, false); }
  double Fastest(const std::string& name) const { return Pick(name, true); }

 private:
  double Pick(const std::string& name, bool fastest) const {
    const auto it = times_.find(name);
    if (it == times_.end() || it->second.empty()) {
      return 0.0;
    }
    std::vector<double> t = it->second;
    std::sort(t.begin(), t.end());
    return fastest ? t.front() : t[t.size() / 2];
  }

  std::map<std::string, std::vector<double>> times_;
};

void PrintRatio(const RatioReporter& r, const char* name) {
  const double copy_median = r.Median("frame_copy");
  const double copy_fastest = r.Fastest("frame_copy");
  if (copy_median > 0 && r.Median(name) > 0) {
    std::printf("%-13s / frame_copy = %.2f (median of repetitions), %.2f (fastest)\n", name,
                r.Median(name) / copy_median, r.Fastest(name) / copy_fastest);
  }
}

}  // namespace
}  // namespace monostabil

int main(int argc, char** argv) {
  // A busy machine slows some stretches of a run more than others: each benchmark is
  // repeated, the repetitions of all of them interleaved at random, so that the ratios
  // compare times taken under the same conditions. Options given on the command line win.
  std::vector<char*> args(argv, argv + argc);
  std::string repetitions = "--benchmark_repetitions=9";
  std::string interleave = "--benchmark_enable_random_interleaving=true";
  std::string min_time = "--benchmark_min_time=0.2";
  args.insert(args.begin() + 1, {repetitions.data(), interleave.data(), min_time.data()});
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  monostabil::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\n");
  monostabil::PrintRatio(reporter, "window_tick");
  monostabil::PrintRatio(reporter, "full_compose");
  benchmark::Shutdown();
  return 0;
}
