// Where an object is: position, rotation and scale relative to its parent,
// with world-space accessors. Euler angles are degrees, applied z, then x,
// then y (yaw last), each read back in [0, 360). A rotation set from angles
// reads back exactly those angles until something turns the object.
#pragma once
#include <cstdint>

#include "platform/core/Math.h"

namespace ww {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) { markChanged(); }

  GameObject& gameObject() const { return *owner_; }
  Transform* parent() const;

  // Local (relative to the parent).
  Vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vec3 p) {
    localPosition_ = p;
    markChanged();
  }
  Quat localRotation() const { return localRotation_; }
  void setLocalRotation(Quat q);
  Vec3 localScale() const { return localScale_; }
  void setLocalScale(Vec3 s) {
    localScale_ = s;
    markChanged();
  }
  Vec3 localEulerAngles() const;
  void setLocalEulerAngles(Vec3 degrees);

  // World.
  Vec3 position() const;
  void setPosition(Vec3 world);
  Quat rotation() const;
  void setRotation(Quat world);
  Vec3 eulerAngles() const;              // world angles in degrees, each in [0, 360)
  void setEulerAngles(Vec3 degrees);     // world rotation from angles
  float yaw() const { return eulerAngles().y; }  // rotation about +y in [0, 360)
  Vec3 lossyScale() const;               // product of the scales up the chain
  Mat4 localToWorld() const;

  Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }
  Vec3 right() const { return rotation() * Vec3(1, 0, 0); }
  Vec3 up() const { return rotation() * Vec3(0, 1, 0); }

  void translate(Vec3 worldDelta) { setPosition(position() + worldDelta); }
  void rotate(Vec3 localAxis, float degrees);  // about an axis of the object's own frame

  // When this transform last changed, on a clock every transform shares:
  // anything worked out from the chain up to the root at clock reading T
  // still holds while no transform on it has changed after T.
  uint64_t changedAt() const { return changedAt_; }
  static uint64_t clockNow() { return clock_; }
  void markChanged() { changedAt_ = ++clock_; }  // also for a new parent

  static Quat fromEuler(Vec3 degrees);
  static Vec3 toEuler(Quat q);  // degrees, each in [0, 360)

 private:
  GameObject* owner_;
  Vec3 localPosition_{0.0f};
  Quat localRotation_{1, 0, 0, 0};
  Vec3 localScale_{1.0f};
  Vec3 eulerHint_{0.0f};   // the angles last set, valid while hintValid_
  bool hintValid_ = true;
  uint64_t changedAt_ = 0;
  static inline uint64_t clock_ = 0;  // the engine changes transforms on one thread
};

}  // namespace ww
