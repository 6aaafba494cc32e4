// Camera following: a jump for a new camera or a far target, else an
// exponential ease that is the same at any frame rate.
#include "platform/window/CameraFollow.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "platform/core/Engine.h"
#include "platform/render_model/Camera.h"

namespace ww {

void CameraFollow::update(const Engine& engine, float seconds) {
  Camera* camera = Camera::active(engine);
  if (!camera || !camera->follow()) {
    last_ = Ref<Camera>(camera);
    return;
  }
  const Vec3 target = camera->followPosition();
  const Vec3 now = camera->transform().position();
  const bool snap = last_.get() != camera || glm::length(target - now) > kSnapDistance;
  last_ = Ref<Camera>(camera);
  const Vec3 angles = camera->followAngles();
  if (camera->transform().eulerAngles() != angles) camera->transform().setEulerAngles(angles);
  if (snap) {
    camera->transform().setPosition(target);
    return;
  }
  if (!(seconds > 0)) return;
  const float share = 1.0f - std::exp(-kCatchUpPerSecond * seconds);
  camera->transform().setPosition(now + (target - now) * share);
}

}  // namespace ww
