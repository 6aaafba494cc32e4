// Sequence plumbing: ownership of the coroutine frame and the two waits.
#include "platform/core/Sequence.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace ww {

// Owns the coroutine frame and records when it is due. A Sequence destroys the frame it still
// holds, so release() and moves empty the handle to keep a single owner. The two waits only write
// the due time or frame into the promise; an exception that escapes the coroutine is logged here
// and goes no further.
void Sequence::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    log::error(std::string("timed sequence ended by an error: ") + e.what());
  } catch (...) {
    log::error("timed sequence ended by an unknown error");
  }
}

Sequence& Sequence::operator=(Sequence&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = other.handle_;
    other.handle_ = {};
  }
  return *this;
}

Sequence::~Sequence() {
  if (handle_) handle_.destroy();
}

void WaitSeconds::await_suspend(Sequence::Handle h) const noexcept {
  auto& p = h.promise();
  p.waitsForTime = true;
  p.resumeAt = (p.engine ? p.engine->time().time() : 0.0) + static_cast<double>(seconds);
}

void WaitNextFrame::await_suspend(Sequence::Handle h) const noexcept {
  auto& p = h.promise();
  p.waitsForTime = false;
  // A wait begun in frame 10 is due from frame 11.
  p.resumeFrame = (p.engine ? p.engine->time().frameCount() : 0) + 1;
}

}  // namespace ww
