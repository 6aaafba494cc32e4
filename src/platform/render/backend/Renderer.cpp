// The frame in two steps. prepare(): the CPU's gather (meshes, particles,
// shadow outlines, UI), reading the engine. draw(): the GPU passes (sun
// depth, opaque, ground shadows, blended, particles), the stretch when the
// scene is drawn smaller, the UI at the window's resolution, then a flush;
// on a software rasteriser the view is drawn a frame ahead of the window.
#include "platform/render/Renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Engine.h"
#include "platform/input/Joystick.h"
#include "platform/render/FontFiles.h"
#include "platform/render/GlyphAtlas.h"
#include "platform/render/IconAtlas.h"
#include "platform/render/MeshBatcher.h"
#include "platform/render/ParticleBatcher.h"
#include "platform/render/ShadowHulls.h"
#include "platform/render/StillCasters.h"
#include "platform/render/UiBatcher.h"
#include "platform/render/backend/GlGroundShadows.h"
#include "platform/render/backend/GlMeshPass.h"
#include "platform/render/backend/GlParticlePass.h"
#include "platform/render/backend/GlPassClock.h"
#include "platform/render/backend/GlPassPrimer.h"
#include "platform/render/backend/GlSceneTarget.h"
#include "platform/render/backend/GlShadowMap.h"
#include "platform/render/backend/GlUiPass.h"
#include "platform/render_model/Camera.h"
#include "platform/render_model/MeshRenderer.h"
#include "platform/render_model/ParticleSystem.h"
#include "platform/ui/UiDrawList.h"

namespace ww {
namespace {

constexpr int kAtlasWidth = 2048, kAtlasHeight = 1024;
constexpr Color kNoCameraBackground{0.08f, 0.09f, 0.12f, 1};
constexpr float kGroundHeight = 0.02f;
constexpr float kFogFarthest = 420.0f;
constexpr float kFogStartShare = 0.3f;
constexpr int kShadowMapUnit = 1;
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
// A software rasteriser makes the stretch's read of the scene wait, on the
// drawing thread, until the scene is drawn. On one the scene is drawn a
// frame ahead of the window (the renderer names, as GL_RENDERER gives them).
// A browser's WebGL queues its commands without waiting, so never there.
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

}  // namespace

struct Renderer::Backend {
  // The programs go to the driver here and are asked about at the first
  // ready() or frame, so a browser's GPU process compiles them while the game
  // goes on starting (the font, the first scene). The scene target sets a
  // uniform as it is built, which waits for what is queued before it: it goes first.
  Backend() : glyphs(atlas), icons(atlas), ui(atlas, glyphs, icons) {
    sceneAhead = softwareRasteriser();
    for (gl::GlSceneTarget& target : sceneTargets) target.build();
    meshPass.build();
    particlePass.build();
    uiPass.build();
    groundShadows.build();
    glFlush();
    glyphs.load(FontFiles::regular(), FontFiles::bold());
  }

  // How the programs came out, asked once (waiting for the driver if need be).
  bool finishBuild() {
    if (!asked) {
      asked = true;
      built = gl::GlProgram::allLinked(error);
    }
    return built;
  }

  // What prepare() found and draw() hands to the GPU: everything the passes
  // take beyond the batches, so draw() reads nothing of the engine.
  struct PreparedFrame {
    bool drawable = false;      // built, and a window to draw into
    uint64_t camera = 0;        // which camera's view (Camera::made())
    bool scene = false;         // a camera's view (else the clear and the UI only)
    bool scaled = false;        // the view is drawn smaller, then stretched
    int sceneWidth = 0, sceneHeight = 0;
    Color background = kNoCameraBackground;
    gl::MeshPassView view;
    gl::ParticleView particleView;
    Vec3 shadowEye{0.0f}, shadowFocus{0.0f};  // where the sun's depth map centres (High)
  };

  void prepare(const Engine& engine, const RenderFrame& frame);
  void prepareScene(const Engine& engine, const Camera& camera, float seconds);
  void prepareUi(const Engine& engine, const RenderFrame& frame);
  void draw();
  void drawInOrder();
  void drawSceneAhead();
  void clearScene();
  void composeWindow(gl::GlSceneTarget& scene);
  void showLatest();
  bool heldSceneMatches() const;
  gl::GlSceneTarget& targetDrawn() { return sceneTargets[drawnTarget]; }
  void sceneDrawnInto();
  void drawScene();
  gl::MeshPassView shadowPass(gl::MeshPassView view);
  GroundRegion cacheRegion(const Camera& camera) const;
  bool rebuildShadowCache();
  void bindScene(int sceneWidth, int sceneHeight);
  void primeNextPass(int sceneWidth, int sceneHeight);

  AtlasImage atlas{kAtlasWidth, kAtlasHeight};
  GlyphAtlas glyphs;
  IconAtlas icons;
  UiBatcher ui;
  UiBatch uiBatch;
  UiDrawList drawList;
  MeshBatcher meshBatcher;
  MeshBatches batches;
  ParticleBatcher particleBatcher;
  ParticleFrame particles;
  gl::GlMeshPass meshPass;
  gl::GlParticlePass particlePass;
  gl::GlUiPass uiPass;
  // The scene's targets: the first, and on a software rasteriser the second
  // the next frame's scene goes into while the first is stretched.
  gl::GlSceneTarget sceneTargets[2];
  int drawnTarget = 0;        // where this frame's scene goes
  bool sceneAhead = false;    // draws each scene a frame ahead of the window
  bool sceneAheadAllowed = true;
  // The scene drawn last into the other target, waiting to be shown: for
  // which camera and at what size.
  struct HeldScene {
    bool held = false;
    uint64_t camera = 0;
    int width = 0, height = 0;
  } heldScene;
  bool windowBehind = false;  // the window shows the scene before the one drawn last
  gl::GlShadowMap shadowMap;
  gl::GlGroundShadows groundShadows;
  gl::GlPassPrimer primer;
  int framesRendered = 0;
  StillCasters stillCasters;
  StillCasters::KindLists cachedCasters;
  ShadowHulls shadowHulls;
  ShadowGeometry stillShadows;
  int framesSinceCacheDrawn = 0;
  gl::SceneLight light = daylight();
  gl::GlPassClock clock;
  QualityProfile quality = QualityProfile::forLevel(1);
  FrameStats stats;
  PreparedFrame prepared;
  bool shadowUploadOwed = false;  // the cached ground shadows were built again since draw() last uploaded them
  std::string error;
  bool asked = false, built = false;
  bool scaledTarget = false;
  int width = 0, height = 0;
};

// ---- the CPU's part: read the engine, no GL ---------------------------------

void Renderer::Backend::prepare(const Engine& engine, const RenderFrame& frame) {
  stats = {};
  prepared = {};
  width = frame.width;
  height = frame.height;
  if (!finishBuild() || width <= 0 || height <= 0) return;
  prepared.drawable = true;
  prepared.sceneWidth = std::max(1, static_cast<int>(std::lround(width * quality.resolutionScale)));
  prepared.sceneHeight = std::max(1, static_cast<int>(std::lround(height * quality.resolutionScale)));
  const Camera* camera = Camera::active(engine);
  // Without a camera there is no scene to draw smaller: the clear goes straight to the window.
  prepared.scaled = camera && (prepared.sceneWidth != width || prepared.sceneHeight != height);
  if (camera) {
    prepared.scene = true;
    prepared.camera = camera->made();
    prepared.background = camera->clearColor();
    prepareScene(engine, *camera, frame.seconds);
  }
  prepareUi(engine, frame);
}

void Renderer::Backend::prepareScene(const Engine& engine, const Camera& camera, float seconds) {
  const float aspect = static_cast<float>(prepared.sceneWidth) / static_cast<float>(prepared.sceneHeight);
  prepared.view = meshViewOf(camera, aspect);
  prepared.particleView = particleViewOf(camera, prepared.view);
  prepared.shadowEye = camera.transform().position();
  prepared.shadowFocus = shadowFocus(camera);

  const ViewVolume volume(prepared.view.viewProjection);
  BatchView batchView;
  batchView.eye = prepared.view.eye;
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
  meshBatcher.build(shown, batchView, seconds, batches);
  stats.meshInstances = batches.visible;
  stats.fadedMeshes = batches.faded;
  stats.hiddenMeshes = batches.hidden;
  stats.culledMeshes = batches.culled;
  particleBatcher.setFollowTarget(camera.follow());  // what wreckage is swept round
  particleBatcher.setAttractedCap(static_cast<size_t>(std::max(0, quality.attractedParticles)));
  particleBatcher.build(ParticleSystem::onIn(engine), quality.particleBudget, particles);
  stats.particles = particles.size();
  stats.gatherCpuMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - gatherStart).count();
  if (clock.on()) stats.passes.gatherMs += stats.gatherCpuMs;
  if (cachedShadows) {
    stats.shadowCacheDrawn = rebuildShadowCache();
    if (stats.shadowCacheDrawn) shadowUploadOwed = true;
    if (clock.on()) stats.passes.shadowMs += stats.shadowCacheCpuMs;
  }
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
// when casters have settled that it lacks (draw() uploads them). True when
// it was built.
bool Renderer::Backend::rebuildShadowCache() {
  ++framesSinceCacheDrawn;
  const bool joiners = stillCasters.settledOutsideCache() > 0 &&
                       (stillCasters.cachedCount() == 0 || framesSinceCacheDrawn >= kCacheRefreshFrames);
  if (!stillCasters.stale() && !joiners) return false;
  const auto start = std::chrono::steady_clock::now();
  stillCasters.commitCache(cachedCasters);
  shadowHulls.build(cachedCasters, light.sunDirection, kGroundHeight, stillShadows);
  stats.shadowCacheCpuMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  framesSinceCacheDrawn = 0;
  return true;
}

// ---- the GPU's part: what was prepared, handed over -------------------------

void Renderer::Backend::draw() {
  if (!prepared.drawable) return;
  ++framesRendered;
  windowBehind = false;
  if (sceneAhead && sceneAheadAllowed && prepared.scaled && heldSceneMatches() && !clock.on()) drawSceneAhead();
  else drawInOrder();
}

// The frame's scene drawn, stretched, and its UI over it, in that order.
void Renderer::Backend::drawInOrder() {
  // A scene target that cannot be made leaves the scene drawn at the window's size.
  scaledTarget = prepared.scaled && targetDrawn().bind(prepared.sceneWidth, prepared.sceneHeight);
  if (!scaledTarget) glBindFramebuffer(GL_FRAMEBUFFER, 0);
  stats.sceneWidth = scaledTarget ? prepared.sceneWidth : width;
  stats.sceneHeight = scaledTarget ? prepared.sceneHeight : height;
  // From the second frame on, so the first is not held up by it.
  const bool primingFrame = framesRendered > 1 && (framesRendered - 2) % kFramesPerPrimingStep == 0;
  if (kPrimePasses && prepared.scene && primingFrame && !primer.done())
    primeNextPass(stats.sceneWidth, stats.sceneHeight);
  clock.start();

  clearScene();
  clock.lap(stats.passes.clearMs);
  if (prepared.scene) drawScene();
  if (scaledTarget) targetDrawn().presentTo(width, height, quality.smoothStretch);
  clock.lap(stats.passes.stretchMs);

  stats.drawCalls += uiPass.draw(uiBatch, atlas, width, height);
  // Started now, the driver draws while the caller goes on to the next frame.
  glFlush();
  clock.lap(stats.passes.uiMs);
  if (scaledTarget) sceneDrawnInto();
  else heldScene.held = false;
}

// On a software rasteriser: the window gets the scene drawn last frame,
// stretched, under this frame's UI; then this frame's scene goes into the
// other target, and the driver's threads draw it while the next frame is
// prepared and this one is shown, so no stretch waits for its scene. The
// view reaches the screen a frame after the UI drawn over it.
void Renderer::Backend::drawSceneAhead() {
  composeWindow(sceneTargets[1 - drawnTarget]);
  glFlush();
  scaledTarget = targetDrawn().bind(prepared.sceneWidth, prepared.sceneHeight);
  if (!scaledTarget) {  // no target to hold it: this frame's scene straight onto the window after all
    drawInOrder();
    return;
  }
  stats.sceneWidth = prepared.sceneWidth;
  stats.sceneHeight = prepared.sceneHeight;
  clearScene();
  drawScene();
  glFlush();
  sceneDrawnInto();
  windowBehind = true;
}

// The bound target cleared to the camera's sky, at the scene's size.
void Renderer::Backend::clearScene() {
  const Color background = prepared.background;
  glViewport(0, 0, stats.sceneWidth, stats.sceneHeight);
  glDepthMask(GL_TRUE);
  glStencilMask(0xFF);
  glClearColor(background.r, background.g, background.b, 1);
  glClearDepthf(1);
  glClearStencil(0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

// The window: a drawn scene stretched over it, and this frame's UI.
void Renderer::Backend::composeWindow(gl::GlSceneTarget& scene) {
  scene.presentTo(width, height, quality.smoothStretch);
  stats.drawCalls += uiPass.draw(uiBatch, atlas, width, height);
}

// The scene just drawn into its target is held there for the next frame to
// show; the one after it goes into the other target.
void Renderer::Backend::sceneDrawnInto() {
  heldScene = {true, prepared.camera, prepared.sceneWidth, prepared.sceneHeight};
  if (sceneAhead) drawnTarget = 1 - drawnTarget;
}

// Only a scene of the same view at the same size stands in for this frame's:
// after a scene load, a camera change or a new size the frame draws in order.
bool Renderer::Backend::heldSceneMatches() const {
  return heldScene.held && prepared.scene && heldScene.camera == prepared.camera &&
         heldScene.width == prepared.sceneWidth && heldScene.height == prepared.sceneHeight;
}

// The window again from the scene drawn last, when it shows the one before:
// for a picture read back, or a run's last frame.
void Renderer::Backend::showLatest() {
  if (!windowBehind) return;
  composeWindow(sceneTargets[1 - drawnTarget]);
  windowBehind = false;
}

gl::MeshPassView Renderer::Backend::shadowPass(gl::MeshPassView view) {
  const Vec3 eye = prepared.shadowEye, focus = prepared.shadowFocus;
  const float extent = std::clamp(glm::length(focus - eye) * 2.5f, 40.0f, 200.0f);
  const Vec3 up = std::abs(light.sunDirection.y) > 0.99f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
  const Mat4 lightView = glm::lookAt(focus + light.sunDirection * 400.0f, focus, up);
  const Mat4 lightProjection = glm::ortho(-extent, extent, -extent, extent, 1.0f, 900.0f);
  const Mat4 lightViewProjection = lightProjection * lightView;
  if (!shadowMap.beginDepthPass()) return view;
  stats.drawCalls += meshPass.drawDepth(batches, lightViewProjection, light.sunDirection);
  const Mat4 toTexture = glm::translate(Mat4(1.0f), Vec3(0.5f)) * glm::scale(Mat4(1.0f), Vec3(0.5f));
  view.mappedShadows = true;
  view.shadowMatrix = toTexture * lightViewProjection;
  view.shadowTexel = 1.0f / static_cast<float>(shadowMap.size());
  view.shadowNormalOffset = 1.5f * (2 * extent) / static_cast<float>(shadowMap.size());
  return view;
}

void Renderer::Backend::bindScene(int sceneWidth, int sceneHeight) {
  if (scaledTarget) targetDrawn().bind(sceneWidth, sceneHeight);
  else glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, sceneWidth, sceneHeight);
}

void Renderer::Backend::primeNextPass(int sceneWidth, int sceneHeight) {
  gl::PrimedPasses passes{meshPass, particlePass, uiPass, groundShadows, shadowMap, atlas, stillShadows};
  gl::PrimingView view;
  view.meshes = prepared.view;
  view.particles = prepared.particleView;
  view.light = light;
  view.shadows = quality.shadows;
  view.groundHeight = kGroundHeight;
  view.shadowMapUnit = kShadowMapUnit;
  view.windowWidth = width;
  view.windowHeight = height;
  view.bindScene = [this, sceneWidth, sceneHeight] { bindScene(sceneWidth, sceneHeight); };
  bindScene(sceneWidth, sceneHeight);
  primer.primeNext(passes, view);
}

void Renderer::Backend::drawScene() {
  const int sceneWidth = stats.sceneWidth, sceneHeight = stats.sceneHeight;
  gl::MeshPassView view = prepared.view;
  if (shadowUploadOwed) {
    groundShadows.upload(stillShadows);
    shadowUploadOwed = false;
    clock.lap(stats.passes.shadowMs);
  }
  meshPass.upload(batches);
  clock.lap(stats.passes.gatherMs);

  if (quality.shadows == ShadowMode::mapped) {
    view = shadowPass(view);
    bindScene(sceneWidth, sceneHeight);
    clock.lap(stats.passes.shadowMs);
  }
  shadowMap.bindForSampling(kShadowMapUnit);
  stats.drawCalls += meshPass.drawOpaque(batches, view, light);
  // The stretch onto the window waits for the scene's drawing: started now,
  // the opaque pass is drawn while the CPU sets up the ground shadows and
  // the rest (a bot match 0.85-0.9x). Without ground shadows (Low) the rest
  // is set up sooner than the flush wakes the driver's threads (0.2 ms), and
  // a frame drawn straight to the window (High) has no wait to shorten.
  if (scaledTarget && quality.shadows == ShadowMode::planar) glFlush();
  clock.lap(stats.passes.opaqueMs);
  if (quality.shadows == ShadowMode::planar) {
    groundShadows.show(stillShadows, ViewVolume(view.viewProjection), kGroundHeight);
    stats.drawCalls += meshPass.drawPlanarShadows(batches, view, light, kGroundHeight, &groundShadows);
    clock.lap(stats.passes.shadowMs);
  }
  stats.drawCalls += meshPass.drawBlended(batches, view, light);
  clock.lap(stats.passes.blendedMs);

  stats.drawCalls += particlePass.draw(particles, prepared.particleView, light);
  clock.lap(stats.passes.particlesMs);
}

// ---- the public door --------------------------------------------------------

Renderer::Renderer() : backend_(std::make_unique<Backend>()) {}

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

void Renderer::setInstancing(bool instanced) { backend_->meshPass.setInstancing(instanced); }
void Renderer::setPassTiming(bool timed) { backend_->clock.setOn(timed); }
void Renderer::setSceneAhead(bool allowed) { backend_->sceneAheadAllowed = allowed; }
bool Renderer::drawsSceneAhead() const { return backend_->sceneAhead && backend_->sceneAheadAllowed; }
bool Renderer::drawsOnCpu() const { return backend_->sceneAhead; }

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
