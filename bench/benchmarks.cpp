// What a tick costs, measured against the floor of copying one frame's worth of pixels.
//
//   model_tick    Tick + DeriveIndicators, averaged over whole pulse cycles
//   window_tick   one full timer event in the headless window, composing included
//   full_compose  composing the whole 609 x 577 frame from the control tree
//   frame_copy    memcpy of one 609 x 577 RGB frame
//
// Machines are noisy; the ratios printed at the end, measured in the same run, are what count.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "artwork/artwork.h"
#include "model/circuit_model.h"
#include "platform/headless/headless_host.h"
#include "toolkit/freetype/freetype_font_provider.h"
#include "window/tform1.h"

namespace monostabil {
namespace {

constexpr int kFrameWidth = 609;
constexpr int kFrameHeight = 577;
// Ticks of one pulse cycle at R3 = 300 kOhm and C = 50 uF: the trigger, 65 timing ticks and
// the recovery, with a few settled ticks before the next trigger.
constexpr int kCycleTicks = 75;

FontProvider& Fonts() {
  static std::unique_ptr<FontProvider> fonts = [] {
    std::string error;
    auto provider = CreateFreeTypeFontProvider(&error);
    if (!provider) {
      std::fprintf(stderr, "bench: %s\n", error.c_str());
      std::exit(1);
    }
    return provider;
  }();
  return *fonts;
}

const Artwork& Pictures() {
  static const Artwork artwork = DrawArtwork(Fonts());
  return artwork;
}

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
      : form(std::make_unique<TForm1>(clock, Fonts(), Pictures())),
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
    w.host->Advance(200);  // one timer event, then every invalid rectangle composed
    benchmark::DoNotOptimize(w.host->TakeComposedRects());
    ++tick;
  }
}
BENCHMARK(BM_window_tick)->Name("window_tick");

void BM_full_compose(benchmark::State& state) {
  RunningWindow w;
  for (auto _ : state) {
    w.form->InvalidateAll();
    w.form->Compose();
    benchmark::DoNotOptimize(w.form->TakeComposedRects());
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

// Prints the usual table and remembers each benchmark's time per iteration.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration && run.iterations > 0) {
        times_[run.benchmark_name()] = run.GetAdjustedCPUTime();
      }
    }
  }
  double Time(const std::string& name) const {
    const auto it = times_.find(name);
    return it == times_.end() ? 0.0 : it->second;
  }

 private:
  std::map<std::string, double> times_;
};

}  // namespace
}  // namespace monostabil

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  monostabil::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const double copy = reporter.Time("frame_copy");
  if (copy > 0) {
    std::printf("\nwindow_tick / frame_copy  = %.2f\n", reporter.Time("window_tick") / copy);
    std::printf("full_compose / frame_copy = %.2f\n", reporter.Time("full_compose") / copy);
  }
  benchmark::Shutdown();
  return 0;
}
