// Camera: matrices from the transform, and the active camera from the list
// of cameras switched on.
#include "platform/render_model/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Engine.h"

namespace ww {
namespace {

constexpr float kMinimumNearClip = 0.001f;

}  // namespace

void Camera::setClipPlanes(float nearClip, float farClip) {
  nearClip_ = nearClip > kMinimumNearClip ? nearClip : kMinimumNearClip;
  farClip_ = farClip > nearClip_ ? farClip : nearClip_ * 2;
}

float Camera::followZoom() const {
  const GameObject* target = follow_.get();
  if (!target) return 1.0f;
  const float scale = std::abs(target->transform().lossyScale().x);
  return std::max(0.6f, 1.0f + followZoomPerScale_ * (scale - 1.0f));
}

Vec3 Camera::followPosition() const {
  const GameObject* target = follow_.get();
  if (!target) return transform().position();
  const Quat facing = Transform::fromEuler(Vec3(0, target->transform().yaw(), 0));
  return target->transform().position() + facing * (Vec3(0, followHeight_, -followDistance_) * followZoom());
}

Vec3 Camera::followAngles() const {
  const GameObject* target = follow_.get();
  const float yaw = target ? target->transform().yaw() : transform().eulerAngles().y;
  return {transform().eulerAngles().x, yaw, 0};
}

Mat4 Camera::viewMatrix() const {
  const Vec3 eye = transform().position();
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

Camera::~Camera() { SwitchedOn::leave(*this); }

void Camera::onEnable() { SwitchedOn::join(*this, Engine::of(engine())); }
void Camera::onDisable() { SwitchedOn::leave(*this); }

Camera* Camera::active(const Engine& engine) {
  Camera* first = nullptr;
  for (Camera* camera : SwitchedOn::of(engine))
    if (!first || camera->made_ < first->made_) first = camera;
  return first;
}

}  // namespace ww
