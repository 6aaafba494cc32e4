// Camera: matrices from the transform, and the active camera from the list
// of cameras switched on.
#include "platform/render_model/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Engine.h"

namespace ww {
namespace {

// Builds view and projection matrices from the camera's transform and settings, works out where a
// following camera should stand, and adds a fading shake to the view. The shake is stored as
// strength, length and start time, and its offset is computed from the clock on request, so the
// transform is never touched. Enabled cameras keep themselves in a list from which active() picks.
constexpr float kMinimumNearClip = 0.001f;
constexpr float kPi = 3.14159265358979f;
constexpr float kShakeHertz[3] = {23.0f, 19.0f, 29.0f};  // a different beat per axis, so it never reads as a line
constexpr float kShakeNormal = 0.651f;  // 1 / |(1, 0.6, 1)|: the strength bounds the whole offset

}  // namespace

void Camera::setClipPlanes(float nearClip, float farClip) {
  nearClip_ = nearClip > kMinimumNearClip ? nearClip : kMinimumNearClip;
  // Uses the near plane just limited, so near 5 with far 2 becomes 5 and 10.
  farClip_ = farClip > nearClip_ ? farClip : nearClip_ * 2;
}

float Camera::followZoom() const {
  const GameObject* target = follow_.get();
  if (!target) return 1.0f;
  const float scale = std::abs(target->transform().lossyScale().x);
  // At 0.3 per scale unit, a target at scale 2 gives 1.3; the floor of 0.6 stops the camera
  // closing in on a small target.
  return std::max(0.6f, 1.0f + followZoomPerScale_ * (scale - 1.0f));
}

Vec3 Camera::followPosition() const {
  const GameObject* target = follow_.get();
  if (!target) return transform().position();
  // Yaw alone, so a target that tilts does not swing the camera up or down.
  const Quat facing = Transform::fromEuler(Vec3(0, target->transform().yaw(), 0));
  return target->transform().position() + facing * (Vec3(0, followHeight_, -followDistance_) * followZoom());
}

Vec3 Camera::followAngles() const {
  const GameObject* target = follow_.get();
  const float yaw = target ? target->transform().yaw() : transform().eulerAngles().y;
  return {transform().eulerAngles().x, yaw, 0};
}

void Camera::shake(float strength, float seconds) {
  if (!(strength > 0) || !(seconds > 0)) return;
  const double now = engine().time().time();
  const float left = shakeSeconds_ - static_cast<float>(now - shakeStart_);
  // Compares with what is left of the running shake: strength 1 over 2 seconds is worth 0.5 after
  // one, so 0.4 is ignored and 0.6 takes over.
  const float strengthNow = left > 0 ? shakeStrength_ * left / shakeSeconds_ : 0;
  if (strengthNow >= strength) return;
  shakeStrength_ = strength;
  shakeSeconds_ = seconds;
  shakeStart_ = now;
}

Vec3 Camera::shakeOffset() const {
  if (shakeStrength_ <= 0 || engine().time().timeScale() <= 0) return Vec3(0);
  const float elapsed = static_cast<float>(engine().time().time() - shakeStart_);
  if (elapsed < 0 || elapsed >= shakeSeconds_) return Vec3(0);
  const float amplitude = shakeStrength_ * (1 - elapsed / shakeSeconds_) * followZoom();
  return amplitude * kShakeNormal * Vec3(std::sin(2 * kPi * kShakeHertz[0] * elapsed), std::sin(2 * kPi * kShakeHertz[1] * elapsed + 1.3f) * 0.6f,
                          std::sin(2 * kPi * kShakeHertz[2] * elapsed + 2.1f));
}

Mat4 Camera::viewMatrix() const {
  const Vec3 eye = transform().position() + shakeOffset();
  // Eye and look-at point shift together, so a shake moves the view without turning it.
  return glm::lookAt(eye, eye + transform().forward(), transform().up());
}

Mat4 Camera::projectionMatrix(float aspect) const {
  const float safeAspect = aspect > 0 ? aspect : 1;
  const float nearClip = nearClip_ > kMinimumNearClip ? nearClip_ : kMinimumNearClip;
  const float farClip = farClip_ > nearClip ? farClip_ : nearClip * 2;
  return glm::perspective(glm::radians(fieldOfView_), safeAspect, nearClip, farClip);
}

Camera::Camera() {
  static uint64_t madeSoFar = 0;
  made_ = madeSoFar++;
}

// The list must not keep a destroyed camera, since active() reads every entry.
Camera::~Camera() { SwitchedOn::leave(*this); }

void Camera::onEnable() { SwitchedOn::join(*this, Engine::of(engine())); }
void Camera::onDisable() { SwitchedOn::leave(*this); }

Camera* Camera::active(const GameEngine& engine) {
  Camera* first = nullptr;
  for (Camera* camera : SwitchedOn::of(Engine::of(engine)))
    if (!first || camera->made_ < first->made_) first = camera;
  return first;
}

}  // namespace ww
