// Which listener each window event goes to.
#include "platform/window/OverlayInputGate.h"

#include <algorithm>

#include "platform/window/InputRouter.h"
#include "platform/window/ServiceOverlay.h"

namespace ww {

void OverlayInputGate::frame() {
  const bool modal = overlay_.modal();
  // Only the change from not modal to modal lets go; wasModal_ keeps this from repeating on each
  // frame the overlay stays up.
  if (modal && !wasModal_) {
    game_.releaseAll();
    // gamepadStick() passes nothing on while modal, so without this zero the last tilt would stay
    // in force.
    game_.gamepadStick(0, 0);
  }
  wasModal_ = modal;
}

bool OverlayInputGate::heldByOverlay(std::int64_t pointerId) const {
  return std::find(overlayPointers_.begin(), overlayPointers_.end(), pointerId) != overlayPointers_.end();
}

void OverlayInputGate::pointerDown(std::int64_t pointerId, Vec2 pixels) {
  if (overlay_.pointerDown(pointerId, pixels)) {
    overlayPointers_.push_back(pointerId);
    return;
  }
  game_.pointerDown(pointerId, pixels);
}

void OverlayInputGate::pointerMove(std::int64_t pointerId, Vec2 pixels) {
  // A pointer that went down on a banner stays the overlay's even after sliding off it, so it
  // cannot begin to steer midway.
  if (heldByOverlay(pointerId) || overlay_.modal()) return;
  game_.pointerMove(pointerId, pixels);
}

void OverlayInputGate::pointerUp(std::int64_t pointerId, Vec2 pixels) {
  // Who took the press decides, not what is up now: a pointer pressed in the game still lifts
  // there under a modal overlay.
  if (heldByOverlay(pointerId)) {
    std::erase(overlayPointers_, pointerId);
    overlay_.pointerUp(pointerId, pixels);
    return;
  }
  game_.pointerUp(pointerId, pixels);
}

void OverlayInputGate::key(WindowKey key, bool down) {
  if (!overlay_.modal()) {
    game_.key(key, down);
    return;
  }
  if (key == WindowKey::escape && down) overlay_.escape();
  if (!down) game_.key(key, false);  // a key held before the overlay came up still lifts
}

void OverlayInputGate::gamepadStick(float x, float yDown) {
  if (overlay_.modal()) return;
  game_.gamepadStick(x, yDown);
}

void OverlayInputGate::focusChanged(bool focused) {
  // Forgets presses whose release may never arrive while out of focus.
  if (!focused) overlayPointers_.clear();
  game_.focusChanged(focused);
}

}  // namespace ww
