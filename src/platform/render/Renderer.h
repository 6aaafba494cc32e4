// The game's drawing behind one door: the active camera's view (instanced
// primitives, sun, sky light, shadows, fog, fading of what hides the player,
// particle billboards), then the UI and the floating joystick, at the
// quality level last given. Needs a current OpenGL ES 3.0 context while it
// lives; nothing of GL shows here. Depends on core, ui, render_model, input.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/render/DrawingContext.h"
#include "platform/render/FrameStats.h"
#include "platform/render/QualityProfile.h"

namespace ww {

class Engine;
class Joystick;
class UiOverlay;

struct RenderFrame {
  int width = 0, height = 0;          // the window's framebuffer, pixels
  float seconds = 0;                  // real time since the last frame (fades ease by it)
  const Joystick* joystick = nullptr; // drawn when it shows; null draws none
  const UiOverlay* overlay = nullptr; // the platform's own screens, over everything; may be null
};

class Renderer {
 public:
  // Hands the GPU side to the driver; check ready(). On a software
  // rasteriser the scene is drawn on a thread of its own, in a context the
  // maker gives (sharing the caller's), when it gives one.
  explicit Renderer(const DrawingContextMaker& makeSceneContext = {});
  ~Renderer();  // leaves any followed quality event
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Whether the GPU side was built: the first call waits for the driver's
  // shader compiles, so it is best asked as late as the start-up allows.
  bool ready() const;
  const std::string& error() const;  // why it is not ready

  void setQualityLevel(int level);   // the app's level: 0 Low, 1 Medium, 2 High
  const QualityProfile& quality() const;
  // Keeps the quality in step with a level-change event (the app's
  // qualityLevelChanged), which must outlive this renderer.
  void followQualityLevel(Event<int>& changed);

  // Off draws every object with a draw call of its own: the benchmark's baseline.
  void setInstancing(bool instanced);
  // On, each pass is waited for and timed into stats().passes. The waits
  // stall the GPU's pipeline, so this is for the benchmark only.
  void setPassTiming(bool timed);
  // Off, every frame is drawn in order even on a software rasteriser (see
  // draw()): the benchmark's baseline. Passes timed are always in order.
  void setSceneAhead(bool allowed);
  bool drawsSceneAhead() const;
  // Whether the driver is a software rasteriser drawing on this process's
  // threads, where the caller gains by overlapping its own work with the
  // drawing (never in the browser, where another process draws).
  bool drawsOnCpu() const;

  // A frame in two steps, so a caller can do the next frame's CPU work
  // while the driver still draws the last one (the window's loop: tick,
  // prepare, show the frame before, draw). prepare() reads the engine and
  // does the CPU's part: what is seen and how it is grouped, the UI's
  // triangles; with a scene thread it then hands the scene to it, to be
  // drawn while the caller goes on. draw() hands the rest to the GPU and
  // starts it drawing, without waiting; it reads nothing of the engine.
  void prepare(const Engine& engine, const RenderFrame& frame);
  void draw();
  // On a software rasteriser (which makes the scene's stretch wait for its
  // drawing) draw() shows the view prepared the frame before under this
  // frame's UI, while this frame's view is drawn for the next; elsewhere,
  // and after a scene load, camera change or resize, each frame is its own.
  // showLatest() puts the view drawn last on the window (before a picture
  // is read back, or at the end of a run). render() is all three in a row.
  void showLatest();
  void render(const Engine& engine, const RenderFrame& frame);
  const FrameStats& stats() const;

  // The frame just drawn (before it is shown), RGBA rows from the top.
  bool readPixels(std::vector<uint8_t>& rgba, int& width, int& height) const;

 private:
  struct Backend;
  std::unique_ptr<Backend> backend_;
  Event<int>* followed_ = nullptr;
  Event<int>::Token followToken_ = 0;
};

}  // namespace ww
