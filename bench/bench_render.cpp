// Drawing cost of a city (the City map, else a generated grid of 3,000
// meshes) at 1280x720: median frame time at each quality level, one draw per
// object at Medium, and MegaCity, each as a ratio to a floor measured in the
// same run (no camera: the clear, the HUD and the swap), the paths taking
// turns in rounds; each pass is also timed on its own, and the swap after
// them (the hand-over to the display), and the CPU per frame of the loop's
// thread and of the renderer's scene thread, on a software rasteriser
// (where the driver shades vertices and sets up triangles). Also the CPU gather
// of 30,000 renderers, searched each frame against the list they keep.
// --shots=DIR writes the scene at each level as PNGs instead; --scene=NAME
// measures another scene; --paths=floor,low,medium,high,one,serial,mega,bot keeps
// only those (and the floor), --rounds=N takes fewer rounds. Frames run as
// the game's loop runs them: the tick and the renderer's CPU part while the
// driver draws the frame before, then that frame's swap and this one's
// draw (on the software rasteriser the view a frame ahead of the window);
// `serial` is Medium with each frame drawn in order and shown before the
// next tick. On City a bot match is one more path: the bot
// plays 45 s undrawn first, then each frame is its turn, the tick and the
// draw, a grown tornado among flying wreckage. Needs a display; without one it runs itself
// again under xvfb-run.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/GameSetup.h"
#include "platform/core/Engine.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/render/MeshBatcher.h"
#include "platform/render/PngFile.h"
#include "platform/render/Renderer.h"
#include "platform/render/ShadowHulls.h"
#include "platform/render/StillCasters.h"
#include "platform/render_model/Camera.h"
#include "platform/render_model/MeshRenderer.h"
#include "platform/window/CameraFollow.h"
#include "platform/window/GameWindow.h"
#include "platform/window/Window.h"
#include "runner/MatchBot.h"

namespace {

using namespace ww;

int g_rounds = 30;  // --rounds=N for a quicker look
// Enough for the targets to be made and warm and for the still casters to
// settle into the ground-shadow cache again (the paths' turns switch scenes,
// which a game does not do every few frames).
constexpr int kWarmFramesPerRound = 14;
constexpr int kFramesPerRound = 20;      // 600 frames a path in all
constexpr int kTimedFramesPerRound = 4;  // then drawn again with every pass waited for
constexpr int kGatherRenderers = 30000;
constexpr const char* kChildMark = "WW_BENCH_UNDER_XVFB";
const char* const kLevelNames[] = {"Low", "Medium", "High"};

constexpr int kLanes = 9;  // the renderer's passes, then the swap
const char* const kLaneNames[kLanes] = {"clear", "gather (CPU)", "shadow", "opaque", "blended",
                                        "particles", "stretch", "UI", "present (swap)"};

void passValues(const PassTimes& p, double swapMs, double (&values)[kLanes]) {
  const double all[kLanes] = {p.clearMs, p.gatherMs, p.shadowMs, p.opaqueMs, p.blendedMs, p.particlesMs, p.stretchMs, p.uiMs, swapMs};
  std::copy(all, all + kLanes, values);
}

// One way of drawing the frame, measured over the rounds.
struct Path {
  std::string label;
  std::string scene;
  int level = 1;
  bool instanced = true;
  bool floor = false;  // no camera: the clear, the HUD and the swap only
  bool bot = false;    // the bot plays the match while it is drawn
  bool serial = false; // each frame shown before the next is prepared: no overlap of CPU and driver
  std::string key;     // its name for --paths
  double medianMs = 0;
  double cpuMsPerFrame = 0;  // the process's CPU time (every driver thread), per frame
  double threadMsPerFrame = 0;  // the calling thread's alone (with the game's tick)
  double sceneThreadMsPerFrame = 0;  // the scene's own thread, where it has one
  double drawCalls = 0;
  size_t meshes = 0;
  double particles = 0;      // drawn per frame, on average
  double cacheDraws = 0;     // frames that built the ground-shadow cache again, of every hundred
  double cacheMs = 0;        // the CPU's time for one such build, on average
  double passes[kLanes] = {};  // medians with each pass waited for, then the swap
};
std::vector<Path> g_paths;
double g_searchNs = 0, g_listNs = 0;
std::string g_wantedScene = "City";
std::string g_wantedPaths;  // --paths=floor,low,medium,high,one,serial,mega,bot: only these (the floor always)

double processCpuMs() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3; };
  return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// The calling thread's own CPU time: the loop's thread (the tick, the
// gather, the stretch and the UI, and the scene's passes where the renderer
// has no scene thread of its own).
double threadCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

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

constexpr int kMatchLeadInFrames = 2700;  // the countdown and 41 s of wrecking, played undrawn

struct Stage {
  struct Scene {
    std::unique_ptr<Game> game;
    CameraFollow follow;
    std::unique_ptr<MatchBot> bot;
  };
  MemoryPreferenceStore store;
  std::map<std::string, Scene> scenes;  // one running game per scene measured
  std::unique_ptr<Window> window;
  std::unique_ptr<Renderer> renderer;
  Scene* current = nullptr;
  double swapMs = 0;  // the last frame's swap: with the passes waited for, the hand-over to the display alone

  bool open() {
    std::string error;
    WindowConfig config;
    config.vsync = false;  // measure drawing, not the monitor
    window = Window::open(config, error);
    if (!window) {
      std::fprintf(stderr, "bench_render: %s\n", error.c_str());
      return false;
    }
    renderer = std::make_unique<Renderer>([this] { return window->openSharedContext(); });
    if (!renderer->ready()) {
      std::fprintf(stderr, "bench_render: %s\n", renderer->error().c_str());
      return false;
    }
    renderer->setQualityLevel(1);
    return true;
  }

  // The named scene's game (a generated grid when the game has no such
  // scene), started and past its first frames when first shown.
  // With `bot`, a game of its own where the bot plays, past its lead-in.
  Game& show(const std::string& name, bool bot = false) {
    auto [found, made] = scenes.try_emplace(bot ? name + " (bot)" : name);
    current = &found->second;
    if (made) {
      GameConfig gameConfig;
      gameConfig.seed = 7;
      current->game = std::make_unique<Game>(store, gameConfig);
      Engine& engine = current->game->engine();
      if (!engine.hasScene(name) || !engine.loadSceneNow(name)) buildGrid(engine);
      step();
      if (bot && MatchBot::canPlay(engine)) current->bot = std::make_unique<MatchBot>(engine);
      for (int i = 0; i < (current->bot ? kMatchLeadInFrames : 30); ++i) step();
    }
    return *current->game;
  }

  void step() {
    MatchBot* bot = current->bot && !current->bot->over() ? current->bot.get() : nullptr;
    if (bot) bot->steer();
    current->game->engine().tick(1.0f / 60.0f);
    if (bot) bot->observe();
    current->follow.update(current->game->engine(), 1.0f / 60.0f);
  }

  void showCameras(bool shown) {
    for (Camera* camera : current->game->engine().findAll<Camera>()) camera->setEnabled(shown);
  }

  // The CPU's part of a frame: what is seen, grouped, and the UI.
  void prepare() {
    const int width = window->framebufferWidth(), height = window->framebufferHeight();
    Game& game = *current->game;
    GameWindow::sizeCanvases(game.engine(), width, height);
    renderer->prepare(game.engine(), {width, height, 1.0f / 60.0f, &game.joystick()});
  }

  // One frame as the game's loop takes it: the tick (unless `tick` is
  // false), this frame's CPU part while the driver finishes the frame
  // before, that frame shown (the swap waits for its drawing), this one
  // handed to the driver. `serial` shows each frame before the next tick
  // instead, with nothing overlapped.
  double frameMs(bool tick = true) {
    const auto start = std::chrono::steady_clock::now();
    if (tick) step();
    prepare();
    if (!serial) present();
    renderer->draw();
    if (serial) present();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }

  // The frame drawn last put on the window, the swap's time kept.
  void present() {
    const auto start = std::chrono::steady_clock::now();
    window->swapBuffers();
    swapMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    window->pollEvents();
  }

  bool serial = false;  // each frame drawn in order and shown before the next tick
};

Stage* g_stage = nullptr;

// What one path gathers over the rounds.
struct PathSamples {
  std::vector<double> frameMs;
  double cpuMs = 0, threadMs = 0, sceneThreadMs = 0, calls = 0, particles = 0, cacheDraws = 0, cacheMs = 0;
  std::vector<double> passLanes[kLanes];
};

void takeRound(Stage& stage, Path& path, PathSamples& samples) {
  stage.show(path.scene, path.bot);
  stage.renderer->setQualityLevel(path.level);
  stage.renderer->setInstancing(path.instanced);
  stage.serial = path.serial;
  stage.renderer->setSceneAhead(!path.serial);
  if (path.floor) stage.showCameras(false);
  for (int i = 0; i < kWarmFramesPerRound; ++i) stage.frameMs(false);  // the level's targets made and warm
  const double cpuBefore = processCpuMs();
  const double threadBefore = threadCpuMs();
  for (int i = 0; i < kFramesPerRound; ++i) {
    samples.frameMs.push_back(stage.frameMs());
    samples.calls += static_cast<double>(stage.renderer->stats().drawCalls);
    samples.sceneThreadMs += stage.renderer->stats().sceneThreadCpuMs;
    samples.particles += static_cast<double>(stage.renderer->stats().particles);
    samples.cacheDraws += stage.renderer->stats().shadowCacheDrawn ? 1 : 0;
    samples.cacheMs += stage.renderer->stats().shadowCacheCpuMs;
  }
  samples.cpuMs += processCpuMs() - cpuBefore;
  samples.threadMs += threadCpuMs() - threadBefore;
  path.meshes = stage.renderer->stats().meshInstances;
  stage.renderer->setPassTiming(true);
  for (int i = 0; i < kTimedFramesPerRound; ++i) {
    stage.frameMs();
    double values[kLanes];
    passValues(stage.renderer->stats().passes, stage.swapMs, values);
    for (int lane = 0; lane < kLanes; ++lane) samples.passLanes[lane].push_back(values[lane]);
  }
  stage.renderer->setPassTiming(false);
  if (path.floor) stage.showCameras(true);
  stage.renderer->setInstancing(true);
  stage.serial = false;
  stage.renderer->setSceneAhead(true);
}

void summarise(Path& path, const PathSamples& samples) {
  const double frames = static_cast<double>(std::max<size_t>(samples.frameMs.size(), 1));
  path.medianMs = median(samples.frameMs);
  path.cpuMsPerFrame = samples.cpuMs / frames;
  path.threadMsPerFrame = samples.threadMs / frames;
  path.sceneThreadMsPerFrame = samples.sceneThreadMs / frames;
  path.drawCalls = samples.calls / frames;
  path.particles = samples.particles / frames;
  path.cacheDraws = 100 * samples.cacheDraws / frames;
  path.cacheMs = samples.cacheDraws > 0 ? samples.cacheMs / samples.cacheDraws : 0;
  for (int lane = 0; lane < kLanes; ++lane) path.passes[lane] = median(samples.passLanes[lane]);
}

// Every path takes a short turn each round, so a busy machine slows them
// all alike and the ratios hold.
void BM_FramesInRounds(benchmark::State& state) {
  if (!g_stage) {
    state.SkipWithError("no window");
    return;
  }
  for (auto _ : state) {
    std::vector<PathSamples> samples(g_paths.size());
    for (int round = 0; round < g_rounds; ++round)
      for (size_t i = 0; i < g_paths.size(); ++i) takeRound(*g_stage, g_paths[i], samples[i]);
    for (size_t i = 0; i < g_paths.size(); ++i) summarise(g_paths[i], samples[i]);
  }
}

void addPath(std::string key, std::string label, std::string scene, int level, bool instanced, bool floor,
             bool bot = false, bool serial = false) {
  if (!floor && !g_wantedPaths.empty() && ("," + g_wantedPaths + ",").find("," + key + ",") == std::string::npos) return;
  Path path;
  path.key = std::move(key);
  path.label = std::move(label);
  path.scene = std::move(scene);
  path.level = level;
  path.instanced = instanced;
  path.floor = floor;
  path.bot = bot;
  path.serial = serial;
  g_paths.push_back(path);
}

void registerPaths(const std::string& scene) {
  const char* const keys[] = {"low", "medium", "high"};
  addPath("floor", "floor: clear, HUD, swap", scene, 1, true, true);
  for (int level = 0; level < 3; ++level) addPath(keys[level], kLevelNames[level], scene, level, true, false);
  addPath("one", "Medium, one draw per object", scene, 1, false, false);
  addPath("serial", "Medium, nothing overlapped", scene, 1, true, false, false, true);
  if (scene == "City") addPath("mega", "MegaCity Medium", "MegaCity", 1, true, false);
  if (scene == "City") addPath("bot", "Medium, bot match", "City", 1, true, false, true);
  benchmark::RegisterBenchmark("BM_FramesInRounds", BM_FramesInRounds)->Iterations(1)->Unit(benchmark::kSecond);
}

const Path* findPath(const std::string& label) {
  for (const Path& path : g_paths)
    if (path.label == label) return &path;
  return nullptr;
}

void printFrames() {
  const Path* floor = findPath("floor: clear, HUD, swap");
  if (!floor || floor->medianMs <= 0) return;
  std::printf("\n%s at 1280x720, %d frames a path in %d interleaved rounds; ratios against the floor of this run\n",
              g_wantedScene.c_str(), g_rounds * kFramesPerRound, g_rounds);
  std::printf("  %-30s %9s %8s %13s %7s %7s %11s %7s %14s\n", "path", "median ms", "x floor", "CPU ms/frame",
              "loop", "scene", "draw calls", "meshes", "shadow cache");
  for (const Path& p : g_paths)
    std::printf("  %-30s %9.2f %8.2f %13.1f %7.1f %7.1f %11.0f %7zu %5.1f%% %4.1fms\n", p.label.c_str(), p.medianMs,
                p.medianMs / floor->medianMs, p.cpuMsPerFrame, p.threadMsPerFrame, p.sceneThreadMsPerFrame, p.drawCalls,
                p.meshes, p.cacheDraws, p.cacheMs);
  std::printf("  (loop: the loop's thread's CPU per frame, the tick included; scene: the scene's own drawing thread's, "
              "on a software rasteriser; the rest of the CPU is the driver's pixel threads)\n");
  std::printf("  (shadow cache: the share of frames that built the still casters' shadows again, and the CPU's time "
              "for each)\n");
  const Path* medium = findPath("Medium");
  const Path* oneByOne = findPath("Medium, one draw per object");
  const Path* mega = findPath("MegaCity Medium");
  if (medium && oneByOne && medium->medianMs > 0)
    std::printf("  one draw per object takes %.2fx the time of instanced\n", oneByOne->medianMs / medium->medianMs);
  if (medium && mega && medium->medianMs > 0)
    std::printf("  MegaCity takes %.2fx the time of City at Medium\n", mega->medianMs / medium->medianMs);
  const Path* match = findPath("Medium, bot match");
  if (medium && match && medium->medianMs > 0)
    std::printf("  the bot match (grown tornado, wreckage swept round it: %.0f particles a frame against %.0f) takes "
                "%.2fx the time of the still City at Medium\n",
                match->particles, medium->particles, match->medianMs / medium->medianMs);
}

void printPasses() {
  std::printf("\nper pass, median ms over %d frames with each pass waited for (the waits add a little)\n", g_rounds * kTimedFramesPerRound);
  std::printf("  %-16s", "pass");
  for (const Path& p : g_paths)
    if (p.instanced) std::printf(" %10.10s", p.label.c_str());
  std::printf("\n");
  for (int lane = 0; lane < kLanes; ++lane) {
    std::printf("  %-16s", kLaneNames[lane]);
    for (const Path& p : g_paths)
      if (p.instanced) std::printf(" %10.2f", p.passes[lane]);
    std::printf("\n");
  }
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

// The list the renderers keep of themselves, as the renderer reads it.
void BM_GatherFromKeptList(benchmark::State& state) {
  GatherScene scene;
  for (auto _ : state) {
    scene.batcher.build(MeshRenderer::shownIn(scene.engine), scene.view, 1.0f / 60, scene.batches);
    benchmark::DoNotOptimize(scene.batches.visible);
  }
}

// The same gather at Medium, every caster seen by the shadow cache's
// bookkeeping (the grid stands still: all of them settled and cached).
const GroundRegion kGridRegion{{100, 75}, 150};
const Vec3 kGridSun = glm::normalize(Vec3(0.45f, 1.0f, -0.6f));

void BM_GatherSeeingStillCasters(benchmark::State& state) {
  GatherScene scene;
  StillCasters still;
  scene.view.stillCasters = &still;
  const std::vector<MeshRenderer*>& shown = MeshRenderer::shownIn(scene.engine);
  StillCasters::KindLists cached;
  for (uint32_t frame = 0; frame <= StillCasters::kSettleFrames; ++frame) {
    still.beginFrame(kGridRegion, kGridSun, 0.02f, shown);
    scene.batcher.build(shown, scene.view, 1.0f / 60, scene.batches);
  }
  still.commitCache(cached);  // as the renderer would: from here on every caster is in the cache
  for (auto _ : state) {
    still.beginFrame(kGridRegion, kGridSun, 0.02f, shown);
    scene.batcher.build(shown, scene.view, 1.0f / 60, scene.batches);
    benchmark::DoNotOptimize(still.stale());
  }
}

// Building the cache for all 30,000 settled casters: their outlines worked
// out from nothing (range 0), or again with every outline already known
// (range 1: a rebuild after one caster went).
void BM_StillShadowOutlines(benchmark::State& state) {
  GatherScene scene;
  StillCasters still;
  scene.view.stillCasters = &still;
  const std::vector<MeshRenderer*>& shown = MeshRenderer::shownIn(scene.engine);
  for (uint32_t frame = 0; frame <= StillCasters::kSettleFrames; ++frame) {
    still.beginFrame(kGridRegion, kGridSun, 0.02f, shown);
    scene.batcher.build(shown, scene.view, 1.0f / 60, scene.batches);
  }
  StillCasters::KindLists casters;
  still.commitCache(casters);
  ShadowHulls hulls;
  ShadowGeometry geometry;
  const bool known = state.range(0) == 1;
  if (known) hulls.build(casters, kGridSun, 0.02f, geometry);
  for (auto _ : state) {
    if (!known) hulls = ShadowHulls();
    hulls.build(casters, kGridSun, 0.02f, geometry);
    benchmark::DoNotOptimize(geometry.points.data());
  }
  state.counters["casters"] = static_cast<double>(still.cachedCount());
  state.counters["triangles"] = static_cast<double>(geometry.triangleCount());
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

// --shots=DIR: the benchmark's scene at each quality level, as PNGs, instead of timings.
std::string shotsDirectory(int& argc, char** argv) {
  const std::string flag = "--shots=";
  std::string directory;
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.rfind(flag, 0) == 0) directory = arg.substr(flag.size());
    else if (arg.rfind("--scene=", 0) == 0) g_wantedScene = arg.substr(8);
    else if (arg.rfind("--paths=", 0) == 0) g_wantedPaths = arg.substr(8);
    else if (arg.rfind("--rounds=", 0) == 0) g_rounds = std::max(1, std::atoi(arg.c_str() + 9));
    else argv[kept++] = argv[i];
  }
  argc = kept;
  return directory;
}

int writeShots(Stage& stage, const std::string& directory) {
  const char* names[] = {"low", "medium", "high"};
  stage.show(g_wantedScene);
  for (int level = 0; level < 3; ++level) {
    stage.renderer->setQualityLevel(level);
    stage.frameMs(false);
    stage.frameMs(false);
    stage.renderer->showLatest();
    std::vector<uint8_t> pixels;
    int width = 0, height = 0;
    const std::string path = directory + "/" + g_wantedScene + "-" + names[level] + ".png";
    if (!stage.renderer->readPixels(pixels, width, height) || !PngFile::write(path, width, height, pixels)) {
      std::fprintf(stderr, "bench_render: could not write %s\n", path.c_str());
      return 1;
    }
    std::printf("%s\n", path.c_str());
  }
  return 0;
}

}  // namespace

BENCHMARK(BM_GatherBySearch)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GatherFromKeptList)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GatherSeeingStillCasters)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StillShadowOutlines)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
  reexecUnderVirtualDisplay(argc, argv);
  const std::string shots = shotsDirectory(argc, argv);
  benchmark::Initialize(&argc, argv);
  Stage stage;
  if (stage.open()) g_stage = &stage;
  if (!shots.empty()) return g_stage ? writeShots(stage, shots) : 1;
  registerPaths(g_wantedScene);
  SideBySide reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  g_stage = nullptr;
  printFrames();
  printPasses();
  if (g_listNs > 0)
    std::printf("\ngather of %d renderers: search %.0f us, kept list %.0f us (search costs %.2fx)\n", kGatherRenderers,
                g_searchNs / 1e3, g_listNs / 1e3, g_searchNs / g_listNs);
  return 0;
}
