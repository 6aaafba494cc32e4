// The window and its OpenGL ES 3.0 context (WebGL 2 in the browser): created
// resizable, made current on open, swapped with vsync; F11 switches
// fullscreen on the window's own. Input arrives through a WindowListener
// (during pollEvents on the desktop, between frames in the browser). Sizes are
// framebuffer pixels, which differ from window units on high-DPI screens.
// Nothing of the windowing library shows here; backend/ and backend/web/ hold the two.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/render/DrawingContext.h"
#include "platform/window/WindowListener.h"

namespace ww {

struct WindowConfig {
  int width = 1280;   // window units
  int height = 720;
  std::string title = "whirlwind";
  bool vsync = true;
};

class Window {
 public:
  // Null, with the reason in error, when no window or context could be made.
  static std::unique_ptr<Window> open(const WindowConfig& config, std::string& error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  void setListener(WindowListener* listener);
  void pollEvents();                 // delivers what happened since the last call
  void waitEvents(double seconds);   // the same, sleeping until something happens or time runs out
  void swapBuffers();
  // A hidden context sharing this one's objects (null in the browser, or if
  // the driver will not make one); it must go before the window does.
  std::unique_ptr<DrawingContext> openSharedContext();

  bool closeRequested() const;
  void requestClose();
  int framebufferWidth() const;
  int framebufferHeight() const;
  float pixelRatio() const;          // framebuffer pixels per window unit
  bool focused() const;              // as last reported; true until the first loss
  bool fullscreen() const;
  double seconds() const;            // a steady clock for frame timing

  // Calls frame once per displayed frame until it returns false. On the
  // desktop this returns when the loop has ended. In the browser the page's
  // animation frames drive the loop and this returns at once: then
  // framesOutliveRun() is true and everything frame uses must stay alive.
  void runFrames(std::function<bool()> frame);
  static bool framesOutliveRun();

  struct Native;  // the backend's state

 private:
  explicit Window(std::unique_ptr<Native> native);
  std::unique_ptr<Native> native_;
};

}  // namespace ww
