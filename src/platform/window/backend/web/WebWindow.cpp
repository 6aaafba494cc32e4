// The browser side of the window: a WebGL 2 context on the page's #canvas,
// kept at the size the page lays it out at times the device pixel ratio
// (so resizes, turns of the phone and zoom follow by themselves), mouse,
// touch (each finger its own pointer), keys, the first standard gamepad,
// focus (the page shown, focused and not on a phone held upright, which the
// page asks to turn), and the page's frames driving the loop.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/window/Window.h"

namespace ww {

struct Window::Native {
  EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = 0;
  WindowListener* listener = nullptr;
  bool focused = true;        // what the game was last told
  bool windowFocused = true;  // the browser window's own focus
  bool closeRequested = false;
  bool mouseDown = false;
  int width = 0, height = 0;  // canvas pixels
  float pixelRatio = 1;
  float lastStickX = 0, lastStickY = 0;
  std::function<bool()> frame;
};

namespace {

constexpr const char* kCanvas = "#canvas";
constexpr std::int64_t kMousePointer = 0;
constexpr std::int64_t kFirstTouchPointer = 1;  // touch identifiers start at 0; the mouse has 0

// clang-format off
EM_JS(int, pageHidden, (), { return document.hidden ? 1 : 0; });
// The game is laid out for landscape: a phone held upright holds it still (page.js shows why).
EM_JS(int, pageTurnedAway, (), { return window.whirlwindTurnedAway && window.whirlwindTurnedAway() ? 1 : 0; });
EM_JS(int, pageFullscreen, (), { return document.fullscreenElement ? 1 : 0; });
EM_JS(void, switchPageFullscreen, (), {
  if (document.fullscreenElement) document.exitFullscreen().catch(() => {});
  else if (document.documentElement.requestFullscreen) document.documentElement.requestFullscreen().catch(() => {});
});
// The page learns that the game's frames have ended (a scripted run, a screenshot's last frame).
EM_JS(void, tellPageFramesEnded, (), {
  if (typeof Module !== "undefined" && Module.onFramesEnded) Module.onFramesEnded();
});
// clang-format on

Window::Native& nativeOf(void* userData) { return *static_cast<Window::Native*>(userData); }

// The canvas follows its laid-out size in device pixels.
void followLayout(Window::Native& native) {
  double cssWidth = 0, cssHeight = 0;
  emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
  native.pixelRatio = static_cast<float>(emscripten_get_device_pixel_ratio());
  if (native.pixelRatio <= 0) native.pixelRatio = 1;
  const int width = std::max(1, static_cast<int>(std::lround(cssWidth * native.pixelRatio)));
  const int height = std::max(1, static_cast<int>(std::lround(cssHeight * native.pixelRatio)));
  if (width == native.width && height == native.height) return;
  native.width = width;
  native.height = height;
  emscripten_set_canvas_element_size(kCanvas, width, height);
}

Vec2 toPixels(const Window::Native& native, long cssX, long cssY) {
  return {static_cast<float>(cssX) * native.pixelRatio, static_cast<float>(cssY) * native.pixelRatio};
}

EM_BOOL onMouse(int type, const EmscriptenMouseEvent* event, void* userData) {
  Window::Native& native = nativeOf(userData);
  if (!native.listener) return EM_FALSE;
  const Vec2 at = toPixels(native, event->targetX, event->targetY);
  if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
    native.listener->pointerMove(kMousePointer, at);
    return EM_FALSE;
  }
  if (event->button != 0) return EM_FALSE;
  if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) {
    native.mouseDown = true;
    native.listener->pointerDown(kMousePointer, at);
  } else if (type == EMSCRIPTEN_EVENT_MOUSEUP && native.mouseDown) {
    native.mouseDown = false;
    native.listener->pointerUp(kMousePointer, at);
  }
  return EM_TRUE;
}

// Handled here, so the browser neither scrolls nor sends the same press again as a mouse.
EM_BOOL onTouch(int type, const EmscriptenTouchEvent* event, void* userData) {
  Window::Native& native = nativeOf(userData);
  if (!native.listener) return EM_TRUE;
  for (int i = 0; i < event->numTouches; ++i) {
    const EmscriptenTouchPoint& touch = event->touches[i];
    if (!touch.isChanged) continue;
    const std::int64_t pointer = kFirstTouchPointer + touch.identifier;
    const Vec2 at = toPixels(native, touch.targetX, touch.targetY);
    if (type == EMSCRIPTEN_EVENT_TOUCHSTART) native.listener->pointerDown(pointer, at);
    else if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) native.listener->pointerMove(pointer, at);
    else native.listener->pointerUp(pointer, at);
  }
  return EM_TRUE;
}

bool keyFor(const char* code, WindowKey& out) {
  static constexpr struct {
    const char* code;
    WindowKey key;
  } kKeys[] = {{"KeyW", WindowKey::w},        {"KeyA", WindowKey::a},          {"KeyS", WindowKey::s},
               {"KeyD", WindowKey::d},        {"ArrowUp", WindowKey::up},      {"ArrowDown", WindowKey::down},
               {"ArrowLeft", WindowKey::left}, {"ArrowRight", WindowKey::right}, {"Escape", WindowKey::escape}};
  for (const auto& entry : kKeys)
    if (std::strcmp(code, entry.code) == 0) {
      out = entry.key;
      return true;
    }
  return false;
}

EM_BOOL onKey(int type, const EmscriptenKeyboardEvent* event, void* userData) {
  Window::Native& native = nativeOf(userData);
  if (event->repeat) return EM_TRUE;
  if (std::strcmp(event->code, "F11") == 0) {
    if (type == EMSCRIPTEN_EVENT_KEYDOWN) switchPageFullscreen();
    return EM_TRUE;
  }
  WindowKey ours;
  if (!keyFor(event->code, ours)) return EM_FALSE;
  if (native.listener) native.listener->key(ours, type == EMSCRIPTEN_EVENT_KEYDOWN);
  return EM_TRUE;
}

void setFocused(Window::Native& native, bool focused) {
  if (focused == native.focused) return;
  native.focused = focused;
  if (!focused && native.mouseDown) {
    native.mouseDown = false;
    if (native.listener) native.listener->pointerUp(kMousePointer, {});
  }
  if (native.listener) native.listener->focusChanged(focused);
}

// The game plays only while the page is shown, focused and turned the right way.
bool pagePlayable(const Window::Native& native) { return native.windowFocused && !pageHidden() && !pageTurnedAway(); }

EM_BOOL onVisibility(int, const EmscriptenVisibilityChangeEvent*, void* userData) {
  setFocused(nativeOf(userData), pagePlayable(nativeOf(userData)));
  return EM_FALSE;
}

EM_BOOL onWindowFocus(int type, const EmscriptenFocusEvent*, void* userData) {
  Window::Native& native = nativeOf(userData);
  native.windowFocused = type == EMSCRIPTEN_EVENT_FOCUS;
  setFocused(native, pagePlayable(native));
  return EM_FALSE;
}

void pollGamepad(Window::Native& native) {
  float x = 0, y = 0;
  if (emscripten_sample_gamepad_data() == EMSCRIPTEN_RESULT_SUCCESS) {
    const int count = emscripten_get_num_gamepads();
    for (int pad = 0; pad < count; ++pad) {
      EmscriptenGamepadEvent state;
      if (emscripten_get_gamepad_status(pad, &state) != EMSCRIPTEN_RESULT_SUCCESS) continue;
      if (!state.connected || state.numAxes < 2 || std::strcmp(state.mapping, "standard") != 0) continue;
      x = static_cast<float>(state.axis[0]);
      y = static_cast<float>(state.axis[1]);
      break;
    }
  }
  if (x == native.lastStickX && y == native.lastStickY) return;
  native.lastStickX = x;
  native.lastStickY = y;
  if (native.listener) native.listener->gamepadStick(x, y);
}

void runOneFrame(void* userData) {
  Window::Native& native = nativeOf(userData);
  if (native.frame()) return;
  emscripten_cancel_main_loop();
  tellPageFramesEnded();
}

void listen(Window::Native* native) {
  emscripten_set_mousedown_callback(kCanvas, native, EM_FALSE, onMouse);
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, native, EM_FALSE, onMouse);
  emscripten_set_mousemove_callback(kCanvas, native, EM_FALSE, onMouse);
  emscripten_set_touchstart_callback(kCanvas, native, EM_FALSE, onTouch);
  emscripten_set_touchmove_callback(kCanvas, native, EM_FALSE, onTouch);
  emscripten_set_touchend_callback(kCanvas, native, EM_FALSE, onTouch);
  emscripten_set_touchcancel_callback(kCanvas, native, EM_FALSE, onTouch);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, native, EM_FALSE, onKey);
  emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, native, EM_FALSE, onKey);
  emscripten_set_visibilitychange_callback(native, EM_FALSE, onVisibility);
  emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, native, EM_FALSE, onWindowFocus);
  emscripten_set_focus_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, native, EM_FALSE, onWindowFocus);
}

}  // namespace

std::unique_ptr<Window> Window::open(const WindowConfig&, std::string& error) {
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;
  attributes.minorVersion = 0;
  attributes.alpha = EM_FALSE;
  attributes.depth = EM_TRUE;
  attributes.stencil = EM_TRUE;
  attributes.antialias = EM_FALSE;
  const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(kCanvas, &attributes);
  if (context <= 0) {
    error = "this browser gave the page no WebGL 2 context";
    return nullptr;
  }
  emscripten_webgl_make_context_current(context);
  auto native = std::make_unique<Native>();
  native->context = context;
  native->focused = pagePlayable(*native);
  followLayout(*native);
  listen(native.get());
  return std::unique_ptr<Window>(new Window(std::move(native)));
}

Window::Window(std::unique_ptr<Native> native) : native_(std::move(native)) {}

Window::~Window() {
  emscripten_html5_remove_all_event_listeners();
  emscripten_webgl_destroy_context(native_->context);
}

void Window::setListener(WindowListener* listener) { native_->listener = listener; }

// The page delivers its events between frames; what is left is the layout,
// the phone's turn and the pad.
void Window::pollEvents() {
  followLayout(*native_);
  setFocused(*native_, pagePlayable(*native_));
  pollGamepad(*native_);
}

void Window::waitEvents(double) { pollEvents(); }  // the page's frames already pace a hidden page
std::unique_ptr<DrawingContext> Window::openSharedContext() { return nullptr; }  // one thread, one context
void Window::swapBuffers() {}                       // the browser shows the frame when it returns
bool Window::closeRequested() const { return native_->closeRequested; }
void Window::requestClose() { native_->closeRequested = true; }
int Window::framebufferWidth() const { return native_->width; }
int Window::framebufferHeight() const { return native_->height; }
float Window::pixelRatio() const { return native_->pixelRatio; }
bool Window::focused() const { return native_->focused; }
bool Window::fullscreen() const { return pageFullscreen() != 0; }
double Window::seconds() const { return emscripten_get_now() / 1000.0; }

void Window::runFrames(std::function<bool()> frame) {
  native_->frame = std::move(frame);
  emscripten_set_main_loop_arg(runOneFrame, native_.get(), 0, EM_FALSE);
}

bool Window::framesOutliveRun() { return true; }

}  // namespace ww
