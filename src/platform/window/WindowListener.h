// What a window reports, in our own terms: pointer presses, moves and
// releases in framebuffer pixels (y down, high-DPI already applied), the
// movement and menu keys, the first gamepad's left stick, and focus.
#pragma once
#include <cstdint>

#include "platform/core/Math.h"

namespace ww {

enum class WindowKey { w, a, s, d, up, down, left, right, escape };

class WindowListener {
 public:
  virtual ~WindowListener() = default;
  virtual void pointerDown(std::int64_t /*pointerId*/, Vec2 /*pixels*/) {}
  virtual void pointerMove(std::int64_t /*pointerId*/, Vec2 /*pixels*/) {}
  virtual void pointerUp(std::int64_t /*pointerId*/, Vec2 /*pixels*/) {}
  virtual void key(WindowKey /*key*/, bool /*down*/) {}
  virtual void gamepadStick(float /*x*/, float /*yDown*/) {}
  virtual void focusChanged(bool /*focused*/) {}
};

}  // namespace ww
