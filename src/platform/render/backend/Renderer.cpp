// The frame in two steps. prepare(): the CPU's gather (meshes, particles,
// shadow outlines, UI), reading the engine. draw(): the scene's passes
// (GlScenePasses), the stretch when the scene is drawn into a target, the UI
// at the window's resolution, then a flush. On a software rasteriser the
// scene is drawn on a thread and context of its own, a frame ahead of the
// window: prepare() hands it over, and draw() shows the one before.
#include "platform/render/Renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <functional>
#include <string>
#include <utility>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Engine.h"
#include "platform/core/JobThread.h"
#include "platform/input/Joystick.h"
#include "platform/render/FontFiles.h"
#include "platform/render/GlyphAtlas.h"
#include "platform/render/IconAtlas.h"
#include "platform/render/MeshBatcher.h"
#include "platform/render/ParticleBatcher.h"
#include "platform/render/ShadowHulls.h"
#include "platform/render/StillCasters.h"
#include "platform/render/UiBatcher.h"
#include "platform/render/backend/GlPassClock.h"
#include "platform/render/backend/GlPassPrimer.h"
#include "platform/render/backend/GlScenePasses.h"
#include "platform/render/backend/GlStretchPass.h"
#include "platform/render/backend/GlUiPass.h"
#include "platform/render_model/Camera.h"
#include "platform/render_model/MeshRenderer.h"
#include "platform/render_model/ParticleSystem.h"
#include "platform/ui/UiDrawList.h"

namespace ww {
namespace {

constexpr int kAtlasWidth = 2048, kAtlasHeight = 1024;
constexpr Color kNoCameraBackground{0.08f, 0.09f, 0.12f, 1};
constexpr float kGroundHeight = gl::GlScenePasses::kGroundHeight;
constexpr int kShadowMapUnit = 1;
constexpr float kFogFarthest = 420.0f;
constexpr float kFogStartShare = 0.3f;
// The still casters' shadows are cached for a square of ground this far
// each way from where it was centred (all of City, most of MegaCity), centred
// again (on a grid, so small moves keep it) once the camera's focus strays
// kCacheRecentre from its centre. New settled casters join it at most every
// kCacheRefreshFrames; a cached caster that moves or goes rebuilds it at once.
constexpr float kCacheHalfExtent = 300.0f;
constexpr float kCacheRecentre = 100.0f;
constexpr float kCacheGrid = 20.0f;
constexpr int kCacheRefreshFrames = 30;
// Latin-1's glyph fields still to bake, baked this many a frame (about 16 ms
// in a browser on a loaded machine; each frame that bakes uploads the atlas
// again): all of them within the first quarter second, while the start-up
// scene shows.
constexpr size_t kGlyphsBakedAFrame = 32;
// A priming step every this many frames, so the browser's GPU process has
// compiled one step's pipelines before the next: back to back, its queue
// held frames past the 0.1 s the game's clock counts of one, which stretched
// the start-up scene's pause.
constexpr int kFramesPerPrimingStep = 5;
// Priming pays in the browser, where SwiftShader compiles on a program's
// first draw and the menu waited for it. On the desktop's llvmpipe the
// first frames need none, and a run that primed drew every later frame
// dearer on the drawing thread (a bot match 12.8 against 16.4 ms a frame,
// still City 7.7 against 8.4; the cause is not found), so it primes only
// in the browser, where City's frames measured the same with and without.
#ifdef __EMSCRIPTEN__
constexpr bool kPrimePasses = true;
#else
constexpr bool kPrimePasses = false;
#endif
// A software rasteriser draws on the calling thread's CPU (the vertices,
// each triangle's setup) and makes the stretch's read of the scene, and the
// swap, wait until the scene is drawn. On one the scene is drawn a frame
// ahead of the window, on a thread of its own (the renderer names, as
// GL_RENDERER gives them). A browser's WebGL queues its commands without
// waiting, and has one thread: never there.
constexpr const char* kSoftwareRasterisers[] = {"llvmpipe", "softpipe", "SwiftShader", "Software Rasterizer"};
#ifdef __EMSCRIPTEN__
constexpr bool kSceneAheadPossible = false;
#else
constexpr bool kSceneAheadPossible = true;
#endif

bool softwareRasteriser() {
  const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  if (!kSceneAheadPossible || !renderer) return false;
  const std::string name(renderer);
  for (const char* software : kSoftwareRasterisers)
    if (name.find(software) != std::string::npos) return true;
  return false;
}

gl::SceneLight daylight() {
  gl::SceneLight light;
  light.sunDirection = glm::normalize(Vec3(0.45f, 1.0f, -0.6f));
  light.sunColor = Vec3(1.0f, 0.95f, 0.86f) * 0.78f;
  light.skyAmbient = Vec3(0.55f, 0.62f, 0.74f) * 0.72f;
  light.groundAmbient = Vec3(0.42f, 0.38f, 0.34f) * 0.55f;
  return light;
}

// The world is left-handed the way the game reads it (x right, y up, z ahead:
// a yaw-0 tornado pushed right moves to +x, which must show on the right),
// while Camera::viewMatrix() is a right-handed look-at that puts the
// camera's right on the left of the screen. Flipping view x puts
// Transform::right() on screen right; it also turns every triangle's screen
// winding round, which the mesh passes allow for.
Mat4 screenView(const Camera& camera) { return glm::scale(Mat4(1.0f), Vec3(-1, 1, 1)) * camera.viewMatrix(); }

// The ground point the camera looks at, or a point ahead when it looks up.
Vec3 viewFocus(const Camera& camera) {
  const Vec3 eye = camera.transform().position(), forward = camera.transform().forward();
  if (forward.y < -0.05f) return eye + forward * ((kGroundHeight - eye.y) / forward.y);
  return eye + forward * 30.0f;
}

// The camera's view of the scene as the mesh passes take it.
gl::MeshPassView meshViewOf(const Camera& camera, float aspect) {
  gl::MeshPassView view;
  view.viewProjection = camera.projectionMatrix(aspect) * screenView(camera);
  view.eye = camera.transform().position();
  view.forward = camera.transform().forward();
  const Color sky = camera.clearColor();
  view.fogColor = Vec3(sky.r, sky.g, sky.b);
  const float fogEnd = std::min(camera.farClip(), kFogFarthest);
  view.fogRange = Vec2(fogEnd * kFogStartShare, fogEnd);
  return view;
}

gl::ParticleView particleViewOf(const Camera& camera, const gl::MeshPassView& view) {
  gl::ParticleView particleView;
  particleView.viewProjection = view.viewProjection;
  const Mat4 viewToWorld = glm::inverse(screenView(camera));
  particleView.cameraRight = glm::normalize(Vec3(viewToWorld[0]));
  particleView.cameraUp = glm::normalize(Vec3(viewToWorld[1]));
  particleView.eye = view.eye;
  particleView.fogColor = view.fogColor;
  particleView.fogRange = view.fogRange;
  return particleView;
}

// Where the shadows centre: what the game has the camera follow, else the
// ground point the camera looks at.
Vec3 shadowFocus(const Camera& camera) {
  const GameObject* player = camera.follow();
  return player ? player->transform().position() : viewFocus(camera);
}

// The calling thread's own CPU time.
double threadCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Waits for a fence another context may have made (flushed there), then lets it go.
void waitFor(GLsync& fence) {
  if (!fence) return;
  while (glClientWaitSync(fence, 0, 1000000000u) == GL_TIMEOUT_EXPIRED) {
  }
  glDeleteSync(std::exchange(fence, nullptr));
}

// A scene's pass times, drawn on its own thread, added to the frame's.
void addPassTimes(PassTimes& into, const PassTimes& from) {
  into.clearMs += from.clearMs;
  into.gatherMs += from.gatherMs;
  into.shadowMs += from.shadowMs;
  into.opaqueMs += from.opaqueMs;
  into.blendedMs += from.blendedMs;
  into.particlesMs += from.particlesMs;
  into.stretchMs += from.stretchMs;
  into.uiMs += from.uiMs;
}

}  // namespace

struct Renderer::Backend {
  // The programs go to the driver here and are asked about at the first
  // ready() or frame, so a browser's GPU process compiles them while the game
  // goes on starting (the font, the first scene). The stretch sets a uniform
  // as it is built, which waits for what is queued before it: it goes first.
  // On a software rasteriser the scene's passes are made on the scene's own
  // thread and context, when the window gives one.
  explicit Backend(const DrawingContextMaker& makeContext) : glyphs(atlas), icons(atlas), ui(atlas, glyphs, icons) {
    onCpu = softwareRasteriser();
    stretch.build();
    uiPass.build();
    if (onCpu && makeContext) startSceneThread(makeContext);
    if (!passes) passes = std::make_unique<gl::GlScenePasses>();
    glFlush();
    glyphs.load(FontFiles::regular(), FontFiles::bold());
  }
  ~Backend();

  // How the programs came out, asked once (waiting for the driver if need be).
  bool finishBuild() {
    if (!asked) {
      asked = true;
      built = gl::GlProgram::allLinked(error);
    }
    return built;
  }

  // What prepare() found beyond the scene: whether and how draw() draws.
  struct PreparedFrame {
    bool drawable = false;      // built, and a window to draw into
    bool scene = false;         // a camera's view (else the clear and the UI only)
    bool scaled = false;        // the view is drawn into a target, then stretched
  };
  // A scene handed to the scene's thread: which frame holds it, and which
  // target it is drawn into.
  struct DrawnScene {
    bool made = false;
    int frame = 0, target = 0;
  };

  void startSceneThread(const DrawingContextMaker& makeContext);
  bool threaded() const { return sceneThread != nullptr; }
  void waitForSceneThread() {
    if (threaded()) sceneThread->wait();
  }
  void prepare(const Engine& engine, const RenderFrame& frame);
  void prepareScene(const Engine& engine, const Camera& camera, float seconds);
  void prepareUi(const Engine& engine, const RenderFrame& frame);
  void handOverScene();
  void drawSceneJob(int frame, int target);
  void draw();
  void drawInOrder();
  void drawThreaded();
  void showScene(const DrawnScene& scene, bool counted);
  void clearWindow();
  void drawUiAndFlush();
  void showLatest();
  bool heldSceneMatches() const;
  GroundRegion cacheRegion(const Camera& camera) const;
  bool rebuildShadowCache();
  void primeNextPass(int sceneWidth, int sceneHeight);
  gl::SceneFrame& preparing() { return frames[preparingFrame]; }

  AtlasImage atlas{kAtlasWidth, kAtlasHeight};
  GlyphAtlas glyphs;
  IconAtlas icons;
  UiBatcher ui;
  UiBatch uiBatch;
  UiDrawList drawList;
  MeshBatcher meshBatcher;
  ParticleBatcher particleBatcher;
  gl::GlUiPass uiPass;
  gl::GlStretchPass stretch;
  std::unique_ptr<gl::GlScenePasses> passes;
  // The scene's thread, its context, and the fences each target's drawing
  // ends at (made there, waited for here) and each target's stretch ends at
  // (made here, waited for there before the target is drawn into again).
  std::unique_ptr<DrawingContext> sceneContext;
  std::unique_ptr<JobThread> sceneThread;
  GLsync sceneDone[2] = {nullptr, nullptr};
  GLsync stretchDone[2] = {nullptr, nullptr};
  // Two frames take turns: one being prepared while the scene's thread draws the other.
  gl::SceneFrame frames[2];
  int preparingFrame = 0;
  int nextTarget = 0;          // where the next scene handed over is drawn
  bool onCpu = false;          // a software rasteriser, drawing on this process's threads
  bool sceneAheadAllowed = true;
  DrawnScene handed;           // the scene prepare() handed over this frame
  DrawnScene held;             // the scene drawn before it, waiting to be shown
  bool windowBehind = false;   // the window shows the scene before the one drawn last
  gl::GlPassPrimer primer;
  int framesRendered = 0;
  StillCasters stillCasters;
  StillCasters::KindLists cachedCasters;
  ShadowHulls shadowHulls;
  // The cache's outlines, built into one while a scene being drawn may read the other.
  ShadowGeometry stillShadows[2];
  int latestShadows = 0;
  bool stillShadowsOwed = false;  // built again since a scene drawn last took them
  int framesSinceCacheDrawn = 0;
  gl::SceneLight light = daylight();
  gl::GlPassClock clock;
  QualityProfile quality = QualityProfile::forLevel(1);
  FrameStats stats;
  PreparedFrame prepared;
  std::string error;
  bool asked = false, built = false;
  int width = 0, height = 0;
};

// ---- the scene's thread -----------------------------------------------------

void Renderer::Backend::startSceneThread(const DrawingContextMaker& makeContext) {
  sceneContext = makeContext();
  if (!sceneContext) return;
  sceneThread = std::make_unique<JobThread>();
  sceneThread->start([this] {
    sceneContext->makeCurrent();
    passes = std::make_unique<gl::GlScenePasses>();
    glFlush();
  });
  sceneThread->wait();
}

Renderer::Backend::~Backend() {
  if (!threaded()) return;
  sceneThread->wait();
  for (GLsync& fence : stretchDone)
    if (fence) glDeleteSync(std::exchange(fence, nullptr));
  sceneThread->start([this] {  // the passes' objects go with the context that made them
    for (GLsync& fence : sceneDone)
      if (fence) glDeleteSync(std::exchange(fence, nullptr));
    passes.reset();
    glFinish();
    sceneContext->release();
  });
  sceneThread.reset();  // waits for that job
}


// On the scene's thread: once the window's last stretch of the target is
// done with it, the frame's scene is drawn into it and a fence put after.
void Renderer::Backend::drawSceneJob(int frame, int target) {
  const double cpuBefore = threadCpuMs();
  waitFor(stretchDone[target]);
  if (sceneDone[target]) glDeleteSync(std::exchange(sceneDone[target], nullptr));  // a scene never shown
  clock.start();
  passes->draw(frames[frame], &passes->targets[target], light, clock);
  sceneDone[target] = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  glFlush();
  frames[frame].threadCpuMs = threadCpuMs() - cpuBefore;
}

// ---- the CPU's part: read the engine, no GL ---------------------------------

void Renderer::Backend::prepare(const Engine& engine, const RenderFrame& frame) {
  stats = {};
  prepared = {};
  width = frame.width;
  height = frame.height;
  if (!finishBuild() || width <= 0 || height <= 0) return;
  prepared.drawable = true;
  gl::SceneFrame& scene = preparing();
  scene.width = std::max(1, static_cast<int>(std::lround(width * quality.resolutionScale)));
  scene.height = std::max(1, static_cast<int>(std::lround(height * quality.resolutionScale)));
  const Camera* camera = Camera::active(engine);
  // Without a camera there is no scene to draw smaller: the clear goes
  // straight to the window. A scene drawn on its own thread always goes
  // into a target, at the window's size if need be.
  prepared.scaled = camera && (threaded() || scene.width != width || scene.height != height);
  if (camera) {
    prepared.scene = true;
    scene.camera = camera->made();
    scene.background = camera->clearColor();
    scene.shadows = quality.shadows;
    prepareScene(engine, *camera, frame.seconds);
  }
  if (!prepared.scaled) {
    scene.width = width;
    scene.height = height;
  }
  stats.sceneWidth = scene.width;
  stats.sceneHeight = scene.height;
  prepareUi(engine, frame);
  if (threaded() && prepared.scene) handOverScene();
}

void Renderer::Backend::prepareScene(const Engine& engine, const Camera& camera, float seconds) {
  gl::SceneFrame& scene = preparing();
  const float aspect = static_cast<float>(scene.width) / static_cast<float>(scene.height);
  scene.view = meshViewOf(camera, aspect);
  scene.particleView = particleViewOf(camera, scene.view);
  scene.shadowEye = camera.transform().position();
  scene.shadowFocus = shadowFocus(camera);
  scene.drawCalls = 0;
  scene.passes = {};

  const ViewVolume volume(scene.view.viewProjection);
  BatchView batchView;
  batchView.eye = scene.view.eye;
  batchView.volume = &volume;
  batchView.shadowsShown = quality.shadows != ShadowMode::none;
  batchView.towardsSun = light.sunDirection;
  batchView.player = camera.follow();
  if (batchView.player) batchView.playerPoint = MeshBatcher::sightPoint(*batchView.player);
  const bool cachedShadows = quality.shadows == ShadowMode::planar;
  const std::vector<MeshRenderer*>& shown = MeshRenderer::shownIn(engine);
  if (cachedShadows) {
    stillCasters.beginFrame(cacheRegion(camera), light.sunDirection, kGroundHeight, shown);
    batchView.stillCasters = &stillCasters;
  }
  const auto gatherStart = std::chrono::steady_clock::now();
  meshBatcher.build(shown, batchView, seconds, scene.batches);
  stats.meshInstances = scene.batches.visible;
  stats.fadedMeshes = scene.batches.faded;
  stats.hiddenMeshes = scene.batches.hidden;
  stats.culledMeshes = scene.batches.culled;
  particleBatcher.setFollowTarget(camera.follow());  // what wreckage is swept round
  particleBatcher.setAttractedCap(static_cast<size_t>(std::max(0, quality.attractedParticles)));
  particleBatcher.build(ParticleSystem::onIn(engine), quality.particleBudget, scene.particles);
  stats.particles = scene.particles.size();
  stats.gatherCpuMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - gatherStart).count();
  if (clock.on()) stats.passes.gatherMs += stats.gatherCpuMs;
  if (cachedShadows) {
    stats.shadowCacheDrawn = rebuildShadowCache();
    if (stats.shadowCacheDrawn) stillShadowsOwed = true;
    if (clock.on()) stats.passes.shadowMs += stats.shadowCacheCpuMs;
  }
  scene.stillShadows = &stillShadows[latestShadows];
}

// The frame just prepared goes to the scene's thread (once it has drawn the
// one before), to be drawn into the target the window is not showing; the
// next frame is prepared into the other.
void Renderer::Backend::handOverScene() {
  const int frame = preparingFrame, target = nextTarget;
  if (handed.made) held = handed;  // handed over last frame and never drawn: the latest there is
  gl::SceneFrame& scene = frames[frame];
  scene.stillShadowsBuilt = std::exchange(stillShadowsOwed, false);
  sceneThread->start([this, frame, target] { drawSceneJob(frame, target); });
  handed = {true, frame, target};
  preparingFrame = 1 - preparingFrame;
  nextTarget = 1 - nextTarget;
}


void Renderer::Backend::prepareUi(const Engine& engine, const RenderFrame& frame) {
  const auto start = std::chrono::steady_clock::now();
  glyphs.bakeAhead(kGlyphsBakedAFrame);
  drawList.rebuild(engine);
  ui.build(drawList, uiBatch);
  if (frame.joystick) ui.addJoystick(*frame.joystick, uiBatch);
  if (frame.overlay) ui.addOverlay(*frame.overlay, uiBatch);
  stats.uiTriangles = uiBatch.triangleCount();
  if (clock.on()) stats.passes.uiMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

GroundRegion Renderer::Backend::cacheRegion(const Camera& camera) const {
  const Vec3 focus = shadowFocus(camera);
  const GroundRegion& now = stillCasters.region();
  if (now.halfExtent > 0 && std::abs(focus.x - now.center.x) <= kCacheRecentre &&
      std::abs(focus.z - now.center.y) <= kCacheRecentre)
    return now;
  GroundRegion region;
  region.center = Vec2(std::round(focus.x / kCacheGrid), std::round(focus.z / kCacheGrid)) * kCacheGrid;
  region.halfExtent = kCacheHalfExtent;
  return region;
}

// After the gather: builds the cache's outlines again when it is stale, or
// when casters have settled that it lacks (the scene's draw uploads them). True when
// it was built.
bool Renderer::Backend::rebuildShadowCache() {
  ++framesSinceCacheDrawn;
  const bool joiners = stillCasters.settledOutsideCache() > 0 &&
                       (stillCasters.cachedCount() == 0 || framesSinceCacheDrawn >= kCacheRefreshFrames);
  if (!stillCasters.stale() && !joiners) return false;
  const auto start = std::chrono::steady_clock::now();
  stillCasters.commitCache(cachedCasters);
  latestShadows = 1 - latestShadows;  // the other may be drawn from on the scene's thread
  shadowHulls.build(cachedCasters, light.sunDirection, kGroundHeight, stillShadows[latestShadows]);
  stats.shadowCacheCpuMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  framesSinceCacheDrawn = 0;
  return true;
}

// ---- the GPU's part: what was prepared, handed over -------------------------

void Renderer::Backend::draw() {
  if (!prepared.drawable) return;
  ++framesRendered;
  if (threaded()) drawThreaded();
  else drawInOrder();
}

// The frame's scene drawn, stretched when it went into a target, and its UI
// over it, in that order, on this thread.
void Renderer::Backend::drawInOrder() {
  windowBehind = false;
  gl::SceneFrame& scene = preparing();
  gl::GlSceneTarget* target = prepared.scaled ? &passes->targets[0] : nullptr;
  // A scene target that cannot be made leaves the scene drawn at the window's size.
  if (target && !target->bind(scene.width, scene.height)) {
    target = nullptr;
    scene.width = stats.sceneWidth = width;
    scene.height = stats.sceneHeight = height;
  }
  // From the second frame on, so the first is not held up by it.
  const bool primingFrame = framesRendered > 1 && (framesRendered - 2) % kFramesPerPrimingStep == 0;
  if (kPrimePasses && prepared.scene && primingFrame && !primer.done()) primeNextPass(scene.width, scene.height);
  clock.start();
  if (prepared.scene) {
    scene.stillShadowsBuilt = std::exchange(stillShadowsOwed, false);
    passes->draw(scene, target, light, clock);
    stats.drawCalls += scene.drawCalls;
    addPassTimes(stats.passes, scene.passes);
  } else {
    clearWindow();
    clock.lap(stats.passes.clearMs);
  }
  if (target) stretch.draw(*target, width, height, quality.smoothStretch);
  clock.lap(stats.passes.stretchMs);
  drawUiAndFlush();
}

// The scene's thread draws each scene a frame ahead: the window gets the
// scene drawn last frame, stretched, under this frame's UI, while the scene
// prepare() handed over is drawn. After a scene load, a camera change or a
// new size, and with the passes timed, the frame waits for its own scene.
void Renderer::Backend::drawThreaded() {
  if (!prepared.scene) {
    clearWindow();
    drawUiAndFlush();
    held = handed = {};
    windowBehind = false;
    return;
  }
  const bool ahead = sceneAheadAllowed && !clock.on() && heldSceneMatches();
  if (!ahead) sceneThread->wait();
  showScene(ahead ? held : handed, true);
  windowBehind = ahead;
  held = handed;
  handed = {};
}

// A scene drawn on the scene's thread, once it is done, stretched onto the
// window under this frame's UI; the fence after them lets the scene's
// thread draw into the target again.
void Renderer::Backend::showScene(const DrawnScene& scene, bool counted) {
  waitFor(sceneDone[scene.target]);
  const gl::SceneFrame& drawn = frames[scene.frame];
  if (counted) {
    stats.sceneThreadCpuMs = drawn.threadCpuMs;
    stats.drawCalls += drawn.drawCalls;
    addPassTimes(stats.passes, drawn.passes);
  }
  const bool resized = drawn.width != width || drawn.height != height;
  stretch.draw(passes->targets[scene.target], width, height, quality.smoothStretch && resized);
  clock.lap(stats.passes.stretchMs);
  drawUiAndFlush();
  if (stretchDone[scene.target]) glDeleteSync(stretchDone[scene.target]);
  stretchDone[scene.target] = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  glFlush();
}

void Renderer::Backend::clearWindow() {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, width, height);
  glDepthMask(GL_TRUE);
  glStencilMask(0xFF);
  glClearColor(kNoCameraBackground.r, kNoCameraBackground.g, kNoCameraBackground.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void Renderer::Backend::drawUiAndFlush() {
  stats.drawCalls += uiPass.draw(uiBatch, atlas, width, height);
  // Started now, the driver draws while the caller goes on to the next frame.
  glFlush();
  clock.lap(stats.passes.uiMs);
}

// Only a scene of the same view at the same size stands in for this frame's.
bool Renderer::Backend::heldSceneMatches() const {
  if (!held.made || !handed.made) return false;
  const gl::SceneFrame &before = frames[held.frame], &now = frames[handed.frame];
  return before.camera == now.camera && before.width == now.width && before.height == now.height;
}

// The window again from the scene drawn last, when it shows the one before:
// for a picture read back, or a run's last frame.
void Renderer::Backend::showLatest() {
  if (!windowBehind) return;
  sceneThread->wait();
  showScene(held, false);
  windowBehind = false;
}

void Renderer::Backend::primeNextPass(int sceneWidth, int sceneHeight) {
  gl::GlSceneTarget* target = prepared.scaled ? &passes->targets[0] : nullptr;
  gl::PrimedPasses primed{passes->meshes, passes->particles, uiPass, passes->groundShadows, passes->shadowMap, atlas,
                          stillShadows[latestShadows]};
  gl::PrimingView view;
  view.meshes = preparing().view;
  view.particles = preparing().particleView;
  view.light = light;
  view.shadows = quality.shadows;
  view.groundHeight = kGroundHeight;
  view.shadowMapUnit = kShadowMapUnit;
  view.windowWidth = width;
  view.windowHeight = height;
  view.bindScene = [target, sceneWidth, sceneHeight] {
    if (!target || !target->bind(sceneWidth, sceneHeight)) glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, sceneWidth, sceneHeight);
  };
  view.bindScene();
  primer.primeNext(primed, view);
}

// ---- the public door --------------------------------------------------------

Renderer::Renderer(const DrawingContextMaker& makeSceneContext) : backend_(std::make_unique<Backend>(makeSceneContext)) {}

Renderer::~Renderer() {
  if (followed_) followed_->unsubscribe(followToken_);
}

bool Renderer::ready() const { return backend_->finishBuild(); }
const std::string& Renderer::error() const { return backend_->error; }

void Renderer::setQualityLevel(int level) { backend_->quality = QualityProfile::forLevel(level); }
const QualityProfile& Renderer::quality() const { return backend_->quality; }

void Renderer::followQualityLevel(Event<int>& changed) {
  if (followed_) followed_->unsubscribe(followToken_);
  followed_ = &changed;
  followToken_ = changed.subscribe([this](int level) { setQualityLevel(level); });
}

void Renderer::setInstancing(bool instanced) {
  backend_->waitForSceneThread();
  backend_->passes->meshes.setInstancing(instanced);
}
void Renderer::setPassTiming(bool timed) {
  backend_->waitForSceneThread();
  backend_->clock.setOn(timed);
}
void Renderer::setSceneAhead(bool allowed) { backend_->sceneAheadAllowed = allowed; }
bool Renderer::drawsSceneAhead() const { return backend_->threaded() && backend_->sceneAheadAllowed; }
bool Renderer::drawsOnCpu() const { return backend_->onCpu; }

void Renderer::prepare(const Engine& engine, const RenderFrame& frame) { backend_->prepare(engine, frame); }
void Renderer::draw() { backend_->draw(); }
void Renderer::showLatest() { backend_->showLatest(); }
void Renderer::render(const Engine& engine, const RenderFrame& frame) {
  prepare(engine, frame);
  draw();
  showLatest();
}
const FrameStats& Renderer::stats() const { return backend_->stats; }

bool Renderer::readPixels(std::vector<uint8_t>& rgba, int& width, int& height) const {
  width = backend_->width;
  height = backend_->height;
  if (width <= 0 || height <= 0) return false;
  const size_t rowBytes = static_cast<size_t>(width) * 4;
  std::vector<uint8_t> bottomUp(rowBytes * static_cast<size_t>(height));
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  if (glGetError() != GL_NO_ERROR) return false;
  rgba.resize(bottomUp.size());
  for (int row = 0; row < height; ++row)
    std::copy_n(&bottomUp[static_cast<size_t>(height - 1 - row) * rowBytes], rowBytes, &rgba[static_cast<size_t>(row) * rowBytes]);
  for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;  // the window's alpha means nothing on screen
  return true;
}

}  // namespace ww
