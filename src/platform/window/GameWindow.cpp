// The frame loop: events, canvas sizes, the engine tick, the camera, the
// renderer's CPU part, this frame's draw, the screenshot and the swap; on a
// software rasteriser the swap of the frame before comes ahead of the draw.
#include "platform/window/GameWindow.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include "platform/ads/AdProvider.h"
#include "platform/app/AppServices.h"
#include "platform/game_services/GameServices.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/Joystick.h"
#include "platform/render/PngFile.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/window/FrameClock.h"
#include "platform/window/FrameTimes.h"
#include "platform/window/InputRouter.h"
#include "platform/window/OverlayInputGate.h"
#include "platform/window/ServiceOverlay.h"

namespace ww {
namespace {

constexpr float kFixedStep = 1.0f / 60.0f;
constexpr float kMaxStep = 0.1f;
constexpr double kIdleWait = 0.1;  // seconds between wake-ups while out of focus
constexpr int kMostStepsPerFrame = 4;  // a slow frame lets the game fall behind rather than pile up
constexpr float kJoystickRadius = 80.0f;  // window units; scaled to pixels on high-DPI screens

double msSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

GameWindow::GameWindow(Engine& engine, Joystick& joystick, AppServices& app)
    : engine_(engine), joystick_(joystick), app_(app) {}

GameWindow::~GameWindow() {
  if (window_) window_->setListener(nullptr);
  gate_.reset();
  overlay_.reset();
  input_.reset();
  renderer_.reset();  // needs the context, so before the window goes
  window_.reset();
}

bool GameWindow::open(const WindowConfig& config, std::string& error) {
  window_ = Window::open(config, error);
  if (!window_) return false;
  renderer_ = std::make_unique<Renderer>([window = window_.get()] { return window->openSharedContext(); });
  renderer_->setQualityLevel(app_.qualityLevel());
  renderer_->followQualityLevel(app_.qualityLevelChanged);
  input_ = std::make_unique<InputRouter>(engine_, joystick_);
  overlay_ = std::make_unique<ServiceOverlay>(engine_.system<AdProvider>(), engine_.service<GameServices>(), &app_);
  gate_ = std::make_unique<OverlayInputGate>(*overlay_, *input_);
  window_->setListener(gate_.get());
  JoystickConfig stick = joystick_.config();
  stick.radius = kJoystickRadius * window_->pixelRatio();
  joystick_.setConfig(stick);
  return true;
}

void GameWindow::sizeCanvases(const Engine& engine, int width, int height) {
  for (Canvas* canvas : Canvas::onIn(engine))
    canvas->setScreenSize(static_cast<float>(width), static_cast<float>(height));
}

bool GameWindow::saveScreenshot(const std::string& path) const {
  std::vector<uint8_t> pixels;
  int width = 0, height = 0;
  if (!renderer_->readPixels(pixels, width, height) || !PngFile::write(path, width, height, pixels)) {
    log::error("could not write the screenshot to '" + path + "'");
    return false;
  }
  return true;
}

WindowListener* GameWindow::listener() { return gate_.get(); }

bool GameWindow::rendererReady(std::string& error) const {
  if (!renderer_) return false;
  if (renderer_->ready()) return true;
  error = "the renderer could not start: " + renderer_->error();
  return false;
}

void GameWindow::step(float seconds, StepDriver* driver) {
  if (driver) {
    driver->beforeStep();
    if (driver->finished()) return;
  }
  engine_.tick(seconds);
  if (driver) driver->afterStep();
  cameraFollow_.update(engine_, engine_.time().delta());
}

int GameWindow::stepsFor(const GameWindowRun& run, float realSeconds, float& stepSeconds) {
  if (run.fixedStep) {
    stepSeconds = kFixedStep;
    return std::max(1, run.stepsPerFrame);
  }
  if (!run.stepsAtRealTime) {
    stepSeconds = realSeconds;
    return realSeconds > 0 ? 1 : 0;
  }
  stepSeconds = kFixedStep;
  owedSeconds_ = std::min(owedSeconds_ + realSeconds, kFixedStep * kMostStepsPerFrame);
  int steps = 0;
  while (owedSeconds_ >= kFixedStep * 0.999f) {
    owedSeconds_ -= kFixedStep;
    ++steps;
  }
  return steps;
}

struct GameWindow::LoopState {
  explicit LoopState(bool focusedAtStart) : clock(kMaxStep), focused(focusedAtStart) {}
  FrameClock clock;
  std::unique_ptr<FrameTimes> times;  // only when the benchmark asks for them
  bool focused;
  int frame = 0;
  int exitCode = 0;
  bool drawnUnshown = false;  // a frame handed to the driver, to be shown once the next one is prepared
};

int GameWindow::run(const GameWindowRun& options) {
  std::string error;
  if (!window_ || !rendererReady(error)) {
    log::error(error);
    return 1;
  }
  owedSeconds_ = 0;
  auto state = std::make_shared<LoopState>(window_->focused());
  if (FrameTimes::requested()) state->times = std::make_unique<FrameTimes>();
  if (FrameTimes::passesRequested()) renderer_->setPassTiming(true);
  window_->runFrames([this, options, state] {
    if (frame(options, *state)) return true;
    if (options.ended) options.ended(state->exitCode);
    return false;
  });
  return state->exitCode;
}

bool GameWindow::frame(const GameWindowRun& options, LoopState& state) {
  if (window_->closeRequested()) return endRun(state);
  const auto frameStart = std::chrono::steady_clock::now();
  if (state.times) state.times->frameStarted(window_->seconds());
  ++state.frame;
  if (state.clock.paused() && !options.fixedStep) window_->waitEvents(kIdleWait);
  else window_->pollEvents();
  const double eventsMs = msSince(frameStart);
  if (window_->focused() != state.focused) {
    state.focused = window_->focused();
    state.clock.setPaused(!state.focused);
    focusChanged.emit(state.focused);
  }
  const int width = window_->framebufferWidth(), height = window_->framebufferHeight();
  const float realStep = state.clock.tick(window_->seconds());
  float stepSeconds = 0;
  const int steps = stepsFor(options, realStep, stepSeconds);
  const auto canvasStart = std::chrono::steady_clock::now();
  sizeCanvases(engine_, width, height);
  const double canvasMs = msSince(canvasStart);
  const auto tickStart = std::chrono::steady_clock::now();
  for (int i = 0; i < steps && !(options.driver && options.driver->finished()); ++i) step(stepSeconds, options.driver);
  const double tickMs = msSince(tickStart);
  sizeCanvases(engine_, width, height);  // a scene loaded by this tick draws at the right size too
  overlay_->update(width, height);
  gate_->frame();
  // On a software rasteriser this frame's CPU part runs while the driver
  // still draws the frame before; then that frame is shown and this one
  // handed over, to be drawn while the next frame's events, tick and CPU
  // part run. A GPU draws on its own: there each frame is shown as soon as
  // it is handed over, a frame sooner.
  const bool overlapped = renderer_->drawsOnCpu();
  const auto renderStart = std::chrono::steady_clock::now();
  renderer_->prepare(engine_, {width, height, steps > 0 ? stepSeconds * static_cast<float>(steps) : 0.0f, &joystick_,
                               &overlay_->shapes()});
  const auto shownStart = std::chrono::steady_clock::now();
  if (overlapped && state.drawnUnshown) window_->swapBuffers();
  const double swapMs = msSince(shownStart);
  renderer_->draw();
  state.drawnUnshown = true;
  if (state.times) {
    state.times->workDone({0, msSince(frameStart) - swapMs, tickMs, renderer_->stats().gatherCpuMs,
                           msSince(renderStart) - swapMs, eventsMs, canvasMs, renderer_->stats().passes});
    const std::string firstFrame = state.times->sceneDrawn(engine_.activeSceneName(), window_->seconds());
    if (!firstFrame.empty()) std::printf("%s\n", firstFrame.c_str());
  }
  const bool last = (options.frames > 0 && state.frame >= options.frames) || (options.driver && options.driver->finished());
  if (last) {
    renderer_->showLatest();  // the run ends on its own last view, for the screenshot and whoever reads it back
    if (!options.screenshotPath.empty() && !saveScreenshot(options.screenshotPath)) state.exitCode = 1;
    return endRun(state);
  }
  if (!overlapped) {
    window_->swapBuffers();
    state.drawnUnshown = false;
  }
  return true;
}

bool GameWindow::endRun(LoopState& state) {
  if (state.times) {  // the last frame is left out: its time would hold the screenshot's readback
    std::printf("%s\n", state.times->reportLine().c_str());
    std::fflush(stdout);
    state.times.reset();
  }
  return false;
}

}  // namespace ww
