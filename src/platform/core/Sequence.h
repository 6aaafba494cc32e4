// Timed sequences: coroutines that a component starts and the engine resumes
// on the frame loop. Inside one, `co_await seconds(0.9f)` waits 0.9 s of
// scaled time (standing still while the game is paused) and
// `co_await nextFrame()` waits one frame. A sequence runs synchronously up to
// its first wait when started, and ends early when its component's object is
// deactivated or destroyed.
#pragma once
#include <cstdint>
#include <exception>

#include "platform/core/coro.h"

namespace ww {

class Engine;

class Sequence {
 public:
  struct promise_type {
    Engine* engine = nullptr;
    double resumeAt = 0;        // scaled time at which a seconds-wait ends
    uint64_t resumeFrame = 0;   // frame from which a frame-wait ends
    bool waitsForTime = false;

    Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = coro::coroutine_handle<promise_type>;

  Sequence() = default;
  Sequence(Sequence&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
  Sequence& operator=(Sequence&& other) noexcept;
  Sequence(const Sequence&) = delete;
  ~Sequence();

  Handle release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }

 private:
  explicit Sequence(Handle h) : handle_(h) {}
  Handle handle_{};
};

struct WaitSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

struct WaitNextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

inline WaitSeconds seconds(float s) { return {s}; }  // scaled seconds
inline WaitNextFrame nextFrame() { return {}; }

}  // namespace ww
