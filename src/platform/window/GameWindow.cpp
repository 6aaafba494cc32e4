// The frame loop: events, canvas sizes, the engine tick, the camera, the
// draw, the screenshot and the swap, in that order.
#include "platform/window/GameWindow.h"

#include <algorithm>
#include <cstdint>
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
  renderer_ = std::make_unique<Renderer>();
  if (!renderer_->ready()) {
    error = "the renderer could not start: " + renderer_->error();
    renderer_.reset();
    window_.reset();
    return false;
  }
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
  bool focused;
  int frame = 0;
  int exitCode = 0;
};

int GameWindow::run(const GameWindowRun& options) {
  if (!window_ || !renderer_) return 1;
  owedSeconds_ = 0;
  auto state = std::make_shared<LoopState>(window_->focused());
  window_->runFrames([this, options, state] {
    if (frame(options, *state)) return true;
    if (options.ended) options.ended(state->exitCode);
    return false;
  });
  return state->exitCode;
}

bool GameWindow::frame(const GameWindowRun& options, LoopState& state) {
  if (window_->closeRequested()) return false;
  ++state.frame;
  if (state.clock.paused() && !options.fixedStep) window_->waitEvents(kIdleWait);
  else window_->pollEvents();
  if (window_->focused() != state.focused) {
    state.focused = window_->focused();
    state.clock.setPaused(!state.focused);
    focusChanged.emit(state.focused);
  }
  const int width = window_->framebufferWidth(), height = window_->framebufferHeight();
  const float realStep = state.clock.tick(window_->seconds());
  float stepSeconds = 0;
  const int steps = stepsFor(options, realStep, stepSeconds);
  sizeCanvases(engine_, width, height);
  for (int i = 0; i < steps && !(options.driver && options.driver->finished()); ++i) step(stepSeconds, options.driver);
  sizeCanvases(engine_, width, height);  // a scene loaded by this tick draws at the right size too
  overlay_->update(width, height);
  gate_->frame();
  renderer_->render(engine_, {width, height, steps > 0 ? stepSeconds * static_cast<float>(steps) : 0.0f, &joystick_,
                              &overlay_->shapes()});
  const bool last = (options.frames > 0 && state.frame >= options.frames) || (options.driver && options.driver->finished());
  if (last) {
    if (!options.screenshotPath.empty() && !saveScreenshot(options.screenshotPath)) state.exitCode = 1;
    return false;
  }
  window_->swapBuffers();
  return true;
}

}  // namespace ww
