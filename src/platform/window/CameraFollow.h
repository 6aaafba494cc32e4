// Moves the active camera after its follow target, the part of the map
// camera that is not scene data: it eases towards Camera::followPosition()
// (behind and above the target) and keeps its authored rotation, so the
// scene's pitch frames the target. A camera seen for the first time, or left
// far behind (a respawn), jumps there at once.
#pragma once
#include "platform/core/Object.h"

namespace ww {

class Camera;
class Engine;

class CameraFollow {
 public:
  static constexpr float kCatchUpPerSecond = 6.0f;  // share of the gap closed, as a rate
  static constexpr float kSnapDistance = 40.0f;

  void update(const Engine& engine, float seconds);

 private:
  Ref<Camera> last_;
};

}  // namespace ww
