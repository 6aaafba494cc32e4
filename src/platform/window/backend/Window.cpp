// The GLFW side of the window: context hints for GLES 3.0 (the desktop's
// own context API first, EGL when it has none to give), callbacks
// turned into WindowListener calls (cursor positions scaled to framebuffer
// pixels), the gamepad polled each frame, and the fullscreen switch.
#include "platform/window/Window.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include <cmath>

#include "platform/core/Log.h"

namespace ww {

// Keeps one GLFW window's state in a heap object that the GLFW callbacks reach through the
// window's user pointer, since they are plain functions without a this. Events flow from
// glfwPollEvents or the timed wait into the callbacks and on to the listener; the stick has no
// callback, so it is sampled after each of those calls. Opening starts GLFW, makes the context
// current and registers the callbacks last, and destruction undoes this in reverse. The context
// API that worked is remembered so that shared contexts are made the same way.
struct Window::Native {
  GLFWwindow* handle = nullptr;
  int contextApi = GLFW_NATIVE_CONTEXT_API;
  WindowListener* listener = nullptr;
  bool focused = true;
  // True from a delivered pointerDown until its pointerUp, so a release without a reported press
  // is dropped.
  bool mouseDown = false;
  bool fullscreen = false;
  // Position and size in window units to return to; meaningful only while fullscreen is true.
  int windowedX = 0, windowedY = 0, windowedWidth = 0, windowedHeight = 0;
  // The stick position last recorded, kept so that an unchanged stick is not reported again.
  float lastStickX = 0, lastStickY = 0;
};

namespace {

constexpr std::int64_t kMousePointer = 0;

Window::Native& nativeOf(GLFWwindow* handle) { return *static_cast<Window::Native*>(glfwGetWindowUserPointer(handle)); }

// Scales by framebuffer size over window size, each axis on its own: in a 1280x720 window with a
// 2560x1440 framebuffer, (100, 50) becomes (200, 100). A zero window size gives a scale of 1
// instead of a division by zero.
Vec2 toPixels(GLFWwindow* handle, double x, double y) {
  int windowWidth = 0, windowHeight = 0, pixelWidth = 0, pixelHeight = 0;
  glfwGetWindowSize(handle, &windowWidth, &windowHeight);
  glfwGetFramebufferSize(handle, &pixelWidth, &pixelHeight);
  const float sx = windowWidth > 0 ? static_cast<float>(pixelWidth) / windowWidth : 1.0f;
  const float sy = windowHeight > 0 ? static_cast<float>(pixelHeight) / windowHeight : 1.0f;
  return {static_cast<float>(x) * sx, static_cast<float>(y) * sy};
}

Vec2 cursorPixels(GLFWwindow* handle) {
  double x = 0, y = 0;
  glfwGetCursorPos(handle, &x, &y);
  return toPixels(handle, x, y);
}

// Returns false for keys the game does not use and then leaves out unset, so callers must test the
// result before reading it.
bool keyFor(int glfwKey, WindowKey& out) {
  switch (glfwKey) {
    case GLFW_KEY_W: out = WindowKey::w; return true;
    case GLFW_KEY_A: out = WindowKey::a; return true;
    case GLFW_KEY_S: out = WindowKey::s; return true;
    case GLFW_KEY_D: out = WindowKey::d; return true;
    case GLFW_KEY_UP: out = WindowKey::up; return true;
    case GLFW_KEY_DOWN: out = WindowKey::down; return true;
    case GLFW_KEY_LEFT: out = WindowKey::left; return true;
    case GLFW_KEY_RIGHT: out = WindowKey::right; return true;
    case GLFW_KEY_ESCAPE: out = WindowKey::escape; return true;
    default: return false;
  }
}

void onMouseButton(GLFWwindow* handle, int button, int action, int /*mods*/) {
  Window::Native& native = nativeOf(handle);
  if (button != GLFW_MOUSE_BUTTON_LEFT || !native.listener) return;
  const Vec2 at = cursorPixels(handle);
  if (action == GLFW_PRESS) {
    native.mouseDown = true;
    native.listener->pointerDown(kMousePointer, at);
  } else if (action == GLFW_RELEASE && native.mouseDown) {
    native.mouseDown = false;
    native.listener->pointerUp(kMousePointer, at);
  }
}

void onCursor(GLFWwindow* handle, double x, double y) {
  Window::Native& native = nativeOf(handle);
  if (native.listener) native.listener->pointerMove(kMousePointer, toPixels(handle, x, y));
}

void onFocus(GLFWwindow* handle, int focused) {
  Window::Native& native = nativeOf(handle);
  native.focused = focused == GLFW_TRUE;
  // A button held while focus goes would otherwise stay down for the listener. The release is sent
  // before focusChanged, and clearing mouseDown makes onMouseButton ignore a later release of the
  // same press.
  if (!native.focused && native.mouseDown) {
    native.mouseDown = false;
    if (native.listener) native.listener->pointerUp(kMousePointer, cursorPixels(handle));
  }
  if (native.listener) native.listener->focusChanged(native.focused);
}

void onError(int code, const char* description) {
  log::error("window: " + std::string(description ? description : "unknown error") + " (" + std::to_string(code) + ")");
}

void pollGamepad(Window::Native& native) {
  // Zero stands when no gamepad answers, so unplugging one with the stick pushed reports a return
  // to the centre.
  float x = 0, y = 0;
  for (int pad = GLFW_JOYSTICK_1; pad <= GLFW_JOYSTICK_LAST; ++pad) {
    GLFWgamepadstate state;
    if (!glfwJoystickIsGamepad(pad) || !glfwGetGamepadState(pad, &state)) continue;
    x = state.axes[GLFW_GAMEPAD_AXIS_LEFT_X];
    y = state.axes[GLFW_GAMEPAD_AXIS_LEFT_Y];
    break;
  }
  // Exact comparison is enough here: it only filters out repeats, and any real movement passes,
  // however small.
  if (x == native.lastStickX && y == native.lastStickY) return;
  native.lastStickX = x;
  native.lastStickY = y;
  if (native.listener) native.listener->gamepadStick(x, y);
}

void switchFullscreen(Window::Native& native) {
  GLFWwindow* handle = native.handle;
  if (native.fullscreen) {
    glfwSetWindowMonitor(handle, nullptr, native.windowedX, native.windowedY, native.windowedWidth,
                         native.windowedHeight, GLFW_DONT_CARE);
    native.fullscreen = false;
    return;
  }
  GLFWmonitor* monitor = glfwGetPrimaryMonitor();
  // The monitor's current mode is reused below, so going fullscreen keeps the desktop's resolution
  // and refresh rate. Without a monitor or mode the window stays as it is.
  const GLFWvidmode* mode = monitor ? glfwGetVideoMode(monitor) : nullptr;
  if (!mode) return;
  // Must be read before the switch; afterwards the window's position and size are those of the
  // fullscreen window.
  glfwGetWindowPos(handle, &native.windowedX, &native.windowedY);
  glfwGetWindowSize(handle, &native.windowedWidth, &native.windowedHeight);
  glfwSetWindowMonitor(handle, monitor, 0, 0, mode->width, mode->height, mode->refreshRate);
  native.fullscreen = true;
}

void onKey(GLFWwindow* handle, int key, int /*scancode*/, int action, int /*mods*/) {
  // Holding a key yields one down and one up for the listener, and a held F11 toggles once.
  if (action == GLFW_REPEAT) return;
  Window::Native& native = nativeOf(handle);
  if (key == GLFW_KEY_F11) {
    if (action == GLFW_PRESS) switchFullscreen(native);
    return;
  }
  WindowKey ours;
  if (native.listener && keyFor(key, ours)) native.listener->key(ours, action == GLFW_PRESS);
}

// A GLES 3.0 window through one context API, or null. `quiet` keeps a
// failure out of the log: there is another API to try.
// The next window's context: GLES 3.0 through the given API.
void hintContext(int contextApi) {
  // Hints persist between window creations, so they are reset first; callers add their own hints
  // after this call, or they would be lost.
  glfwDefaultWindowHints();
  glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
  glfwWindowHint(GLFW_CONTEXT_CREATION_API, contextApi);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
}

GLFWwindow* createWindow(const WindowConfig& config, int contextApi, bool quiet) {
  hintContext(contextApi);
  glfwWindowHint(GLFW_RESIZABLE, GLFW_TRUE);
  // On a scaled monitor the window grows with the content scale: at 1.5, a width of 1280 is
  // created as 1920 where window units are pixels.
  glfwWindowHint(GLFW_SCALE_TO_MONITOR, GLFW_TRUE);
  glfwWindowHint(GLFW_DEPTH_BITS, 24);
  glfwWindowHint(GLFW_STENCIL_BITS, 8);
  if (quiet) glfwSetErrorCallback(nullptr);
  GLFWwindow* handle = glfwCreateWindow(config.width, config.height, config.title.c_str(), nullptr, nullptr);
  // Restored whether or not creation succeeded, so later errors are logged again.
  glfwSetErrorCallback(onError);
  return handle;
}

}  // namespace

namespace {

// A hidden window whose context shares the given one's objects: it draws
// only into framebuffers of its own, so it has no depth or stencil.
class SharedContext : public DrawingContext {
 public:
  explicit SharedContext(GLFWwindow* handle) : handle_(handle) {}
  ~SharedContext() override { glfwDestroyWindow(handle_); }
  void makeCurrent() override { glfwMakeContextCurrent(handle_); }
  void release() override { glfwMakeContextCurrent(nullptr); }

 private:
  GLFWwindow* handle_;
};

}  // namespace

// The native API comes first: on X11 that is GLX, whose software path hands
// each frame to the display through shared memory, where EGL's X11 path
// sends it down the socket (about 5 ms of a 1280x720 frame on Mesa's
// software rasteriser). On Wayland the native API is EGL itself.
std::unique_ptr<Window> Window::open(const WindowConfig& config, std::string& error) {
  // Set before glfwInit, which GLFW permits, so that a failed start is logged too.
  glfwSetErrorCallback(onError);
  if (!glfwInit()) {
    error = "the windowing system could not start (no display?)";
    return nullptr;
  }
  int contextApi = GLFW_NATIVE_CONTEXT_API;
  GLFWwindow* handle = createWindow(config, contextApi, true);
  if (!handle) handle = createWindow(config, contextApi = GLFW_EGL_CONTEXT_API, false);
  if (!handle) {
    error = "no window with an OpenGL ES 3.0 context could be made";
    glfwTerminate();
    return nullptr;
  }
  auto native = std::make_unique<Native>();
  native->handle = handle;
  native->contextApi = contextApi;
  // The callbacks dereference this pointer, so it is set before they are registered. Moving the
  // unique_ptr into the Window later leaves the object's address unchanged.
  glfwSetWindowUserPointer(handle, native.get());
  glfwMakeContextCurrent(handle);
  // Acts on the current context, so it has to follow glfwMakeContextCurrent.
  glfwSwapInterval(config.vsync ? 1 : 0);
  glfwSetKeyCallback(handle, onKey);
  glfwSetMouseButtonCallback(handle, onMouseButton);
  glfwSetCursorPosCallback(handle, onCursor);
  glfwSetWindowFocusCallback(handle, onFocus);
  return std::unique_ptr<Window>(new Window(std::move(native)));
}

Window::Window(std::unique_ptr<Native> native) : native_(std::move(native)) {}

// native_ is freed only after this body, so callbacks still find their state while the window is
// destroyed. glfwTerminate ends GLFW for the whole process.
Window::~Window() {
  glfwDestroyWindow(native_->handle);
  glfwTerminate();
}

// The pointer is not owned: pass null before the listener is destroyed, because the callbacks use
// it directly.
void Window::setListener(WindowListener* listener) { native_->listener = listener; }

void Window::pollEvents() {
  glfwPollEvents();
  pollGamepad(*native_);
}

void Window::waitEvents(double seconds) {
  // GLFW requires a timeout that is not negative; zero or less becomes a plain poll. Stick
  // movement does not end the wait and is seen only once it returns.
  glfwWaitEventsTimeout(seconds > 0 ? seconds : 0);
  pollGamepad(*native_);
}

void Window::swapBuffers() { glfwSwapBuffers(native_->handle); }

std::unique_ptr<DrawingContext> Window::openSharedContext() {
  // Sharing needs both contexts to come from the same creation API, hence the one that open()
  // settled on.
  hintContext(native_->contextApi);
  glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
  glfwWindowHint(GLFW_DEPTH_BITS, 0);
  glfwWindowHint(GLFW_STENCIL_BITS, 0);
  GLFWwindow* hidden = glfwCreateWindow(1, 1, "", nullptr, native_->handle);
  if (!hidden) return nullptr;
  return std::make_unique<SharedContext>(hidden);
}
bool Window::closeRequested() const { return glfwWindowShouldClose(native_->handle) == GLFW_TRUE; }
void Window::requestClose() { glfwSetWindowShouldClose(native_->handle, GLFW_TRUE); }

int Window::framebufferWidth() const {
  int width = 0, height = 0;
  glfwGetFramebufferSize(native_->handle, &width, &height);
  return width;
}

int Window::framebufferHeight() const {
  int width = 0, height = 0;
  glfwGetFramebufferSize(native_->handle, &width, &height);
  return height;
}

// Taken from the widths alone: 2560 framebuffer pixels over 1280 window units give 2. A zero width
// gives 1.
float Window::pixelRatio() const {
  int windowWidth = 0, windowHeight = 0;
  glfwGetWindowSize(native_->handle, &windowWidth, &windowHeight);
  return windowWidth > 0 ? static_cast<float>(framebufferWidth()) / static_cast<float>(windowWidth) : 1.0f;
}

bool Window::focused() const { return native_->focused; }
bool Window::fullscreen() const { return native_->fullscreen; }
double Window::seconds() const { return glfwGetTime(); }

// Nothing here polls, swaps or checks closeRequested(); frame has to do so itself and return false
// to end the loop.
void Window::runFrames(std::function<bool()> frame) {
  while (frame()) {
  }
}

bool Window::framesOutliveRun() { return false; }

}  // namespace ww
