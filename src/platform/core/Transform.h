// Where an object is: position, rotation and scale relative to its parent,
// with world-space accessors. Euler angles are degrees, applied z, then x,
// then y (yaw last), each read back in [0, 360). A rotation set from angles
// reads back exactly those angles until something turns the object.
#pragma once
#include "platform/core/Math.h"

namespace ww {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}

  GameObject& gameObject() const { return *owner_; }
  Transform* parent() const;

  // Local (relative to the parent).
  Vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vec3 p) { localPosition_ = p; }
  Quat localRotation() const { return localRotation_; }
  void setLocalRotation(Quat q);
  Vec3 localScale() const { return localScale_; }
  void setLocalScale(Vec3 s) { localScale_ = s; }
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

  static Quat fromEuler(Vec3 degrees);
  static Vec3 toEuler(Quat q);  // degrees, each in [0, 360)

 private:
  GameObject* owner_;
  Vec3 localPosition_{0.0f};
  Quat localRotation_{1, 0, 0, 0};
  Vec3 localScale_{1.0f};
  Vec3 eulerHint_{0.0f};   // the angles last set, valid while hintValid_
  bool hintValid_ = true;
};

}  // namespace ww
