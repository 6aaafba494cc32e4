// The game in a desktop window: the window, the renderer and the frame loop
// the engine has none of. Each frame: events, canvases sized, one tick of
// clamped real time or of fixed steps (the engine's frame order, written in
// core/Engine.h; none while out of focus, which focusChanged reports so sound
// can pause), the camera after its target, the draw at the app's quality
// level with the platform's overlay (ads, game-services panels) on top, and
// the vsync-paced swap (on a software rasteriser each frame's swap once the
// next is prepared, so the CPU's work overlaps the driver's drawing); with WW_FRAME_TIMES=1 the frames' costs are printed at
// the end (FrameTimes). Depends on core, render, ui, input, app, ads, game_services.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Event.h"
#include "platform/window/CameraFollow.h"
#include "platform/window/Window.h"

namespace ww {

class AppServices;
class Engine;
class InputRouter;
class Joystick;
class OverlayInputGate;
class Renderer;
class ServiceOverlay;

// Something that plays along with the game step by step (a script, the bot,
// a recording): called around every engine tick of the run.
class StepDriver {
 public:
  virtual ~StepDriver() = default;
  virtual void beforeStep() {}
  virtual void afterStep() {}
  virtual bool finished() const { return false; }  // true ends the run after this frame
};

struct GameWindowRun {
  int frames = 0;              // 0: until the window is closed
  bool fixedStep = false;      // every frame is 1/60 s of game time, whatever the real time
  int stepsPerFrame = 1;       // with fixedStep: that many 1/60 s steps between two drawn frames
  // Fixed 1/60 s steps, as many as real time asks (at most a few a frame), so
  // a scripted run sees the same steps it would headless, at normal speed.
  bool stepsAtRealTime = false;
  StepDriver* driver = nullptr;
  std::string screenshotPath;  // the last frame as PNG ("" for none)
  // Called once when the loop ends, with run()'s code: in the browser, where
  // run() returns before the first frame, the only way to learn the end.
  std::function<void(int)> ended;
};

class GameWindow {
 public:
  GameWindow(Engine& engine, Joystick& joystick, AppServices& app);
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  // The window and its renderer; the renderer's shaders compile meanwhile
  // until rendererReady() (or run()) asks how they came out.
  bool open(const WindowConfig& config, std::string& error);
  bool rendererReady(std::string& error) const;  // false, with the error, when it failed
  // 0 when the run ended as asked; 1 when the screenshot could not be written.
  // In the browser it returns 0 at once and the page drives the frames
  // (Window::framesOutliveRun()).
  int run(const GameWindowRun& run);

  Event<bool> focusChanged;  // true when focus comes back
  Renderer* renderer() { return renderer_.get(); }
  Window* window() { return window_.get(); }
  ServiceOverlay* overlay() { return overlay_.get(); }
  WindowListener* listener();  // where window input goes first (for scripted presses)

  // Sets every canvas that is on to the framebuffer's size in pixels (one
  // coming on later takes the same size from them).
  static void sizeCanvases(const Engine& engine, int width, int height);

 private:
  struct LoopState;
  bool frame(const GameWindowRun& options, LoopState& state);  // false when the loop ends
  bool endRun(LoopState& state);  // false, after the frame times' report when they were asked for
  bool saveScreenshot(const std::string& path) const;
  void step(float seconds, StepDriver* driver);
  // The steps this frame takes: none, one of the given seconds, or as many
  // fixed ones as real time asks.
  int stepsFor(const GameWindowRun& run, float realSeconds, float& stepSeconds);

  Engine& engine_;
  Joystick& joystick_;
  AppServices& app_;
  std::unique_ptr<Window> window_;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<InputRouter> input_;
  std::unique_ptr<ServiceOverlay> overlay_;
  std::unique_ptr<OverlayInputGate> gate_;
  float owedSeconds_ = 0;
  CameraFollow cameraFollow_;
};

}  // namespace ww
