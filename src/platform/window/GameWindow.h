// The game in a desktop window: the window, the renderer and the frame loop
// the engine has none of. Each frame: events, canvases sized, one tick of
// clamped real time (the engine's frame order, written in core/Engine.h;
// none while out of focus, which focusChanged reports so sound can pause),
// the camera after its target, the draw at the app's quality level, the
// vsync-paced swap. Depends on core, render, ui, input, app.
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
class Renderer;

struct GameWindowRun {
  int frames = 0;              // 0: until the window is closed
  bool fixedStep = false;      // every frame is 1/60 s of game time, whatever the real time
  std::string screenshotPath;  // the last frame as PNG ("" for none)
  int drawFrom = 1;            // frames before this one are stepped but not drawn (a scripted lead-in)
  std::function<void()> beforeTick;  // a scripted player's turn before each game step (may be empty)
  std::function<void()> afterTick;   // and after it
};

class GameWindow {
 public:
  GameWindow(Engine& engine, Joystick& joystick, AppServices& app);
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  bool open(const WindowConfig& config, std::string& error);
  // 0 when the run ended as asked; 1 when the screenshot could not be written.
  int run(const GameWindowRun& run);

  Event<bool> focusChanged;  // true when focus comes back
  Renderer* renderer() { return renderer_.get(); }
  Window* window() { return window_.get(); }

  // Sets every canvas of the scene to the framebuffer's size in pixels.
  static void sizeCanvases(const Engine& engine, int width, int height);

 private:
  bool saveScreenshot(const std::string& path) const;

  Engine& engine_;
  Joystick& joystick_;
  AppServices& app_;
  std::unique_ptr<Window> window_;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<InputRouter> input_;
  CameraFollow cameraFollow_;
};

}  // namespace ww
