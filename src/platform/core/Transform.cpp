// Transform math: local TRS composed up the parent chain.
#include "platform/core/Transform.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/GameObject.h"

namespace ww {
namespace {

// Converts between local and world placement by walking the parent chain when asked; no world
// value is stored. World setters undo the parent's placement and go through the local setters,
// which stamp the change. Rotation lives in a quaternion, with the last angles set kept beside it
// until a rotation is set another way.
float wrapDegrees(float d) {
  float w = std::fmod(d, 360.0f);
  if (w < 0) w += 360.0f;
  // A tiny negative such as -0.000001 plus 360 rounds to 360 in float, which must read as 0.
  if (w >= 360.0f) w -= 360.0f;
  return w;
}

Vec3 wrapAll(Vec3 v) { return {wrapDegrees(v.x), wrapDegrees(v.y), wrapDegrees(v.z)}; }

}  // namespace

Transform* Transform::parent() const {
  GameObject* p = owner_->parent();
  return p ? &p->transform() : nullptr;
}

Quat Transform::fromEuler(Vec3 degrees) {
  const Vec3 r = glm::radians(degrees);
  const Quat qx = glm::angleAxis(r.x, Vec3(1, 0, 0));
  const Quat qy = glm::angleAxis(r.y, Vec3(0, 1, 0));
  const Quat qz = glm::angleAxis(r.z, Vec3(0, 0, 1));
  return qy * qx * qz;
}

Vec3 Transform::toEuler(Quat q) {
  // R = Ry * Rx * Rz; glm matrices are indexed [column][row].
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  const float m12 = m[2][1], m02 = m[2][0], m22 = m[2][2], m10 = m[0][1], m11 = m[1][1];
  // Rounding can push the sine just past 1, where asin gives NaN.
  const float sx = glm::clamp(-m12, -1.0f, 1.0f);
  float x = std::asin(sx), y, z;
  if (std::abs(sx) < 0.99999f) {
    y = std::atan2(m02, m22);
    z = std::atan2(m10, m11);
  } else {  // looking straight up or down: fold roll into yaw
    // At 90 degrees of pitch only yaw minus roll can be told: angles (90, 30, 10) come back as
    // (90, 20, 0).
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  return wrapAll(glm::degrees(Vec3(x, y, z)));
}

void Transform::setLocalRotation(Quat q) {
  localRotation_ = glm::normalize(q);
  hintValid_ = false;
  markChanged();
}

Vec3 Transform::localEulerAngles() const {
  return hintValid_ ? eulerHint_ : toEuler(localRotation_);
}

void Transform::setLocalEulerAngles(Vec3 degrees) {
  localRotation_ = fromEuler(degrees);
  // Kept because toEuler may pick another triple for the same rotation: (100, 0, 0) would come
  // back as (80, 180, 180).
  eulerHint_ = wrapAll(degrees);
  hintValid_ = true;
  markChanged();
}

Mat4 Transform::localToWorld() const {
  Mat4 local = glm::translate(Mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
               glm::scale(Mat4(1.0f), localScale_);
  const Transform* p = parent();
  return p ? p->localToWorld() * local : local;
}

Vec3 Transform::position() const {
  const Transform* p = parent();
  if (!p) return localPosition_;
  return Vec3(p->localToWorld() * Vec4(localPosition_, 1.0f));
}

void Transform::setPosition(Vec3 world) {
  const Transform* p = parent();
  setLocalPosition(p ? Vec3(glm::inverse(p->localToWorld()) * Vec4(world, 1.0f)) : world);
}

Quat Transform::rotation() const {
  const Transform* p = parent();
  return p ? p->rotation() * localRotation_ : localRotation_;
}

void Transform::setRotation(Quat world) {
  const Transform* p = parent();
  // World is parent times local, so the parent's inverse goes on the left.
  setLocalRotation(p ? glm::inverse(p->rotation()) * world : world);
}

Vec3 Transform::eulerAngles() const {
  const Transform* p = parent();
  if (!p) return localEulerAngles();
  return toEuler(rotation());
}

void Transform::setEulerAngles(Vec3 degrees) {
  const Transform* p = parent();
  if (!p) {
    setLocalEulerAngles(degrees);
    return;
  }
  setRotation(fromEuler(degrees));
}

Vec3 Transform::lossyScale() const {
  const Transform* p = parent();
  return p ? p->lossyScale() * localScale_ : localScale_;
}

void Transform::rotate(Vec3 localAxis, float degrees) {
  // Normalizing a zero axis would divide by zero and put NaN in the rotation.
  if (glm::length(localAxis) == 0.0f) return;
  // Multiplying on the right turns about the object's own axes; on the left it would use the
  // parent's.
  setLocalRotation(localRotation_ * glm::angleAxis(glm::radians(degrees), glm::normalize(localAxis)));
}

}  // namespace ww
