// Pass laps: glFinish, then the steady clock.
#include "platform/render/backend/GlPassClock.h"

#include <GLES3/gl3.h>

namespace ww::gl {

void GlPassClock::start() {
  if (!on_) return;
  glFinish();
  last_ = std::chrono::steady_clock::now();
}

void GlPassClock::lap(double& intoMs) {
  if (!on_) return;
  glFinish();
  const auto now = std::chrono::steady_clock::now();
  intoMs += std::chrono::duration<double, std::milli>(now - last_).count();
  last_ = now;
}

}  // namespace ww::gl
