// Drawing cost of a city (the City map, else a generated grid of 3,000
// meshes) at 1280x720, Medium quality, 600 frames instanced against one
// draw per object: median frame time and draw calls per frame; then a bot
// match on City (a grown tornado among flying wreckage, each frame the
// bot's turn, the tick and the draw) against the same instanced frame. Also the
// CPU gather of 30,000 renderers, searched each frame against a kept list.
// Needs a display; without one it runs itself again under xvfb-run.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/GameSetup.h"
#include "platform/core/Engine.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/render/MeshBatcher.h"
#include "platform/render/Renderer.h"
#include "platform/render_model/Camera.h"
#include "platform/render_model/MeshRenderer.h"
#include "platform/window/CameraFollow.h"
#include "platform/window/GameWindow.h"
#include "platform/window/Window.h"
#include "match/PlayerTornado.h"
#include "runner/MatchBot.h"

namespace {

using namespace ww;

constexpr int kFrames = 600;
constexpr int kGatherRenderers = 30000;
constexpr const char* kChildMark = "WW_BENCH_UNDER_XVFB";

struct FrameFigures {
  double medianMs = 0;
  double drawCalls = 0;
  size_t meshes = 0;
};
FrameFigures g_instanced, g_oneByOne;
constexpr int kMatchLeadInFrames = 2700;  // played undrawn first: the countdown and 41 s of wrecking
struct MatchFigures {
  double medianMs = 0;
  double particles = 0;  // drawn per frame, on average
  double percent = 0;    // wrecked by the end
  float tornadoScale = 0;
  bool played = false;
};
MatchFigures g_match;
double g_searchNs = 0, g_listNs = 0;
std::string g_sceneName;

// A grid of blocks: buildings with windows, roofs, trees, cars, lamps.
void buildGrid(Engine& engine) {
  GameObject& camera = engine.createObject("camera");
  camera.transform().setPosition({0, 60, -90});
  camera.transform().setEulerAngles({35, 0, 0});
  camera.addComponent<Camera>();
  MeshRenderer& ground = engine.createObject("ground").addComponent<MeshRenderer>();
  ground.setMesh(MeshKind::plane);
  ground.setMeshScale({400, 1, 400});
  ground.setColor({0.35f, 0.36f, 0.38f, 1});
  ground.setCastsShadows(false);
  const MeshKind kinds[] = {MeshKind::box, MeshKind::cylinder, MeshKind::sphere, MeshKind::cone, MeshKind::roofPrism};
  for (int i = 0; i < 3000; ++i) {
    GameObject& object = engine.createObject("prop");
    object.transform().setPosition({static_cast<float>(i % 60) * 6 - 180, 0, static_cast<float>(i / 60) * 6 - 150});
    MeshRenderer& r = object.addComponent<MeshRenderer>();
    r.setMesh(kinds[i % 5]);
    const float height = 1.0f + static_cast<float>((i * 7) % 13);
    r.setMeshOffset({0, height / 2, 0});
    r.setMeshScale({3, height, 3});
    r.setColor({0.4f + 0.1f * static_cast<float>(i % 6), 0.5f, 0.6f, 1});
    if (i % 5 == 0) r.setDetail("windows");
  }
}

struct Stage {
  MemoryPreferenceStore store;
  std::unique_ptr<Game> game;
  std::unique_ptr<Window> window;
  std::unique_ptr<Renderer> renderer;
  CameraFollow follow;

  bool open() {
    std::string error;
    WindowConfig config;
    config.vsync = false;  // measure drawing, not the monitor
    window = Window::open(config, error);
    if (!window) {
      std::fprintf(stderr, "bench_render: %s\n", error.c_str());
      return false;
    }
    renderer = std::make_unique<Renderer>();
    if (!renderer->ready()) {
      std::fprintf(stderr, "bench_render: %s\n", renderer->error().c_str());
      return false;
    }
    renderer->setQualityLevel(1);
    GameConfig gameConfig;
    gameConfig.seed = 7;
    game = std::make_unique<Game>(store, gameConfig);
    if (game->engine().hasScene("City") && game->engine().loadSceneNow("City")) {
      g_sceneName = "City";
    } else {
      buildGrid(game->engine());
      g_sceneName = "generated grid";
    }
    for (int i = 0; i < 30; ++i) step();  // past the first frames' start-up work
    return true;
  }

  void step() {
    game->engine().tick(1.0f / 60.0f);
    follow.update(game->engine(), 1.0f / 60.0f);
  }

  // One frame drawn and shown (the swap waits for the drawing to finish).
  double frameMs() {
    const int width = window->framebufferWidth(), height = window->framebufferHeight();
    GameWindow::sizeCanvases(game->engine(), width, height);
    const auto start = std::chrono::steady_clock::now();
    renderer->render(game->engine(), {width, height, 1.0f / 60.0f, &game->joystick()});
    window->swapBuffers();
    const auto end = std::chrono::steady_clock::now();
    window->pollEvents();
    return std::chrono::duration<double, std::milli>(end - start).count();
  }
};

Stage* g_stage = nullptr;

void runFrames(benchmark::State& state, bool instanced, FrameFigures& figures) {
  if (!g_stage) {
    state.SkipWithError("no window");
    return;
  }
  g_stage->renderer->setInstancing(instanced);
  std::vector<double> times;
  double calls = 0;
  for (auto _ : state) {
    g_stage->step();
    const double ms = g_stage->frameMs();
    state.SetIterationTime(ms / 1000.0);
    times.push_back(ms);
    calls += static_cast<double>(g_stage->renderer->stats().drawCalls);
  }
  std::sort(times.begin(), times.end());
  figures.medianMs = times.empty() ? 0 : times[times.size() / 2];
  figures.drawCalls = times.empty() ? 0 : calls / static_cast<double>(times.size());
  figures.meshes = g_stage->renderer->stats().meshInstances;
  state.counters["median_ms"] = figures.medianMs;
  state.counters["draw_calls"] = figures.drawCalls;
  state.counters["meshes"] = static_cast<double>(figures.meshes);
}

void BM_FrameInstanced(benchmark::State& state) { runFrames(state, true, g_instanced); }
void BM_FrameOneDrawPerObject(benchmark::State& state) { runFrames(state, false, g_oneByOne); }

// A bot match on City at Medium: the lead-in is played without drawing, then
// each measured frame is the bot's turn, one tick and one drawn frame (only
// the drawing is timed, as above).
void BM_FrameBotMatch(benchmark::State& state) {
  if (!g_stage || g_sceneName != "City") {
    state.SkipWithError("no window or no City scene");
    return;
  }
  Stage& stage = *g_stage;
  Engine& engine = stage.game->engine();
  stage.renderer->setInstancing(true);
  if (!engine.loadSceneNow("City") || !MatchBot::canPlay(engine)) {
    state.SkipWithError("City holds no match to play");
    return;
  }
  stage.step();
  MatchBot bot(engine);
  const auto play = [&] {
    if (!bot.over()) bot.steer();
    stage.step();
    if (!bot.over()) bot.observe();
  };
  for (int i = 0; i < kMatchLeadInFrames; ++i) play();
  std::vector<double> times;
  double particles = 0;
  for (auto _ : state) {
    play();
    const double ms = stage.frameMs();
    state.SetIterationTime(ms / 1000.0);
    times.push_back(ms);
    particles += static_cast<double>(stage.renderer->stats().particles);
  }
  std::sort(times.begin(), times.end());
  g_match.medianMs = times.empty() ? 0 : times[times.size() / 2];
  g_match.particles = times.empty() ? 0 : particles / static_cast<double>(times.size());
  g_match.percent = bot.result().value("percent", 0.0);
  if (PlayerTornado* tornado = engine.findFirst<PlayerTornado>()) g_match.tornadoScale = tornado->transform().localScale().x;
  g_match.played = true;
  state.counters["median_ms"] = g_match.medianMs;
  state.counters["particles"] = g_match.particles;
}

// ---- the gather of 30,000 renderers ----

struct GatherScene {
  Engine engine;
  MeshBatcher batcher;
  MeshBatches batches;
  BatchView view;
  GatherScene() {
    for (int i = 0; i < kGatherRenderers; ++i) {
      GameObject& object = engine.createObject("prop");
      object.transform().setPosition({static_cast<float>(i % 200), 0, static_cast<float>(i / 200)});
      object.addComponent<MeshRenderer>().setMesh(i % 2 ? MeshKind::box : MeshKind::cylinder);
    }
    view.eye = Vec3(0, 50, -50);
  }
};

void BM_GatherBySearch(benchmark::State& state) {
  GatherScene scene;
  for (auto _ : state) {
    scene.batcher.build(scene.engine.findAll<MeshRenderer>(), scene.view, 1.0f / 60, scene.batches);
    benchmark::DoNotOptimize(scene.batches.visible);
  }
  g_searchNs = 0;
}

void BM_GatherFromKeptList(benchmark::State& state) {
  GatherScene scene;
  const std::vector<MeshRenderer*> kept = scene.engine.findAll<MeshRenderer>();
  for (auto _ : state) {
    scene.batcher.build(kept, scene.view, 1.0f / 60, scene.batches);
    benchmark::DoNotOptimize(scene.batches.visible);
  }
}

class SideBySide : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      const double ns = r.GetAdjustedRealTime() * (r.time_unit == benchmark::kMicrosecond ? 1e3 : r.time_unit == benchmark::kMillisecond ? 1e6 : 1.0);
      if (r.benchmark_name().find("GatherBySearch") != std::string::npos) g_searchNs = ns;
      if (r.benchmark_name().find("GatherFromKeptList") != std::string::npos) g_listNs = ns;
    }
  }
};

// Without a display, the benchmark runs itself again under xvfb-run.
void reexecUnderVirtualDisplay(int argc, char** argv) {
  const char* display = std::getenv("DISPLAY");
  if ((display && *display) || std::getenv(kChildMark)) return;
  std::string self(4096, '\0');
  const ssize_t length = readlink("/proc/self/exe", self.data(), self.size() - 1);
  if (length <= 0) return;
  self.resize(static_cast<size_t>(length));
  std::vector<std::string> args = {"xvfb-run", "-a", "-s", "-screen 0 1920x1080x24", self};
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  std::vector<char*> raw;
  for (std::string& a : args) raw.push_back(a.data());
  raw.push_back(nullptr);
  setenv(kChildMark, "1", 1);
  execvp("xvfb-run", raw.data());
  std::fprintf(stderr, "bench_render: no display and no xvfb-run; frame benchmarks are skipped\n");
}

}  // namespace

BENCHMARK(BM_FrameInstanced)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameOneDrawPerObject)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameBotMatch)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GatherBySearch)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GatherFromKeptList)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
  reexecUnderVirtualDisplay(argc, argv);
  benchmark::Initialize(&argc, argv);
  Stage stage;
  if (stage.open()) g_stage = &stage;
  SideBySide reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  g_stage = nullptr;
  std::printf("\nscene: %s, %zu meshes drawn, 1280x720, Medium quality, %d frames each\n", g_sceneName.c_str(),
              g_instanced.meshes, kFrames);
  std::printf("  instanced:       median %.2f ms/frame, %.0f draw calls/frame\n", g_instanced.medianMs, g_instanced.drawCalls);
  std::printf("  one per object:  median %.2f ms/frame, %.0f draw calls/frame\n", g_oneByOne.medianMs, g_oneByOne.drawCalls);
  if (g_instanced.medianMs > 0)
    std::printf("  one per object takes %.2fx the time of instanced\n", g_oneByOne.medianMs / g_instanced.medianMs);
  if (g_match.played && g_instanced.medianMs > 0)
    std::printf("  bot match:       median %.2f ms/frame, %.0f particles/frame, tornado at %.2f, %.2f%% wrecked; "
                "%.2fx the still city's frame\n",
                g_match.medianMs, g_match.particles, g_match.tornadoScale, g_match.percent,
                g_match.medianMs / g_instanced.medianMs);
  if (g_listNs > 0)
    std::printf("gather of %d renderers: search %.0f us, kept list %.0f us (search costs %.2fx)\n", kGatherRenderers,
                g_searchNs / 1e3, g_listNs / 1e3, g_searchNs / g_listNs);
  return 0;
}
