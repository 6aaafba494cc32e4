// Frame-loop cost with 10,000 idle components (components that override no
// per-frame hook, as most objects of a city map are): our engine's tick
// against a baseline loop that calls every component's update each frame,
// which is what a frame loop without the idle-hook skip would do.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "platform/core/Engine.h"

namespace {

constexpr int kComponents = 10000;

struct Idle : ww::Component {};

struct BaselineComponent {
  virtual ~BaselineComponent() = default;
  virtual void update();
  virtual void fixedUpdate();
  virtual void lateUpdate();
  bool enabled = true, active = true;
};
// Out of line and not inlinable, as a real component's hooks would be.
__attribute__((noinline)) void BaselineComponent::update() { benchmark::ClobberMemory(); }
__attribute__((noinline)) void BaselineComponent::fixedUpdate() { benchmark::ClobberMemory(); }
__attribute__((noinline)) void BaselineComponent::lateUpdate() { benchmark::ClobberMemory(); }

double g_oursNs = 0, g_baselineNs = 0;

void BM_OurFrame(benchmark::State& state) {
  ww::Engine engine;
  for (int i = 0; i < kComponents; ++i) engine.createObject("o").addComponent<Idle>();
  engine.tick(1.0f / 60.0f);  // first frame: starts, and idle hooks drop out
  for (auto _ : state) engine.tick(1.0f / 60.0f);
  state.counters["ns_per_frame"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_BaselineFrame(benchmark::State& state) {
  std::vector<std::unique_ptr<BaselineComponent>> all;
  for (int i = 0; i < kComponents; ++i) all.push_back(std::make_unique<BaselineComponent>());
  benchmark::DoNotOptimize(all.data());
  int fixedCounter = 0;
  for (auto _ : state) {
    // 60 Hz frames with a 50 Hz physics step: 5 steps every 6 frames.
    if (++fixedCounter % 6 != 0)
      for (auto& c : all)
        if (c->enabled && c->active) c->fixedUpdate();
    for (auto& c : all) {
      benchmark::DoNotOptimize(c.get());
      if (c->enabled && c->active) c->update();
    }
    for (auto& c : all)
      if (c->enabled && c->active) c->lateUpdate();
    benchmark::ClobberMemory();
  }
  state.counters["ns_per_frame"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_OurFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BaselineFrame)->Unit(benchmark::kMicrosecond);

// Prints the two figures side by side after the table.
class SideBySide : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      const double ns = r.GetAdjustedRealTime() * (r.time_unit == benchmark::kMicrosecond ? 1000.0 : 1.0);
      if (r.benchmark_name().find("Our") != std::string::npos) g_oursNs = ns;
      else g_baselineNs = ns;
    }
  }
};

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  SideBySide reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  if (g_oursNs > 0 && g_baselineNs > 0)
    std::printf("frame components=%d ours_us=%.2f baseline_us=%.2f ratio=%.3f\n", kComponents, g_oursNs / 1000.0,
                g_baselineNs / 1000.0, g_oursNs / g_baselineNs);
  benchmark::Shutdown();
  return 0;
}
