// The first stop of window input: the platform's overlay takes what falls on
// it (every press and key while a full-screen one is up, Escape closing it),
// the rest goes on to the game's input router. When a full-screen overlay
// comes up, whatever the game held is let go, so the tornado stops.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/window/WindowListener.h"

namespace ww {

class InputRouter;
class ServiceOverlay;

class OverlayInputGate : public WindowListener {
 public:
  OverlayInputGate(ServiceOverlay& overlay, InputRouter& game) : overlay_(overlay), game_(game) {}

  // Once a frame, after the overlay's update.
  void frame();

  void pointerDown(std::int64_t pointerId, Vec2 pixels) override;
  void pointerMove(std::int64_t pointerId, Vec2 pixels) override;
  void pointerUp(std::int64_t pointerId, Vec2 pixels) override;
  void key(WindowKey key, bool down) override;
  void gamepadStick(float x, float yDown) override;
  void focusChanged(bool focused) override;

 private:
  bool heldByOverlay(std::int64_t pointerId) const;

  ServiceOverlay& overlay_;
  InputRouter& game_;
  std::vector<std::int64_t> overlayPointers_;
  bool wasModal_ = false;
};

}  // namespace ww
