// Collider components: the scene-facing side of the physics world. A collider
// gives its object a volume (box, sphere, upright cylinder, or a box fitted
// to a primitive mesh) and the object's components then receive
// onTriggerEnter / onCollisionEnter. Disabling the collider component takes
// it out of every contact at once.
//
// Colliders are static unless the object carries a Rigidbody or the collider
// is marked `moves`: static volumes take their pose once when enabled, moving
// ones follow their transform (position, yaw, scale) at every physics step.
#pragma once
#include "platform/core/Component.h"
#include "platform/physics/Shape.h"
#include "platform/physics/VolumeId.h"

namespace ww {

class PhysicsSystem;

class Collider : public Component {
 public:
  bool isTrigger = false;
  bool moves = false;
  Vec3 center{0.0f};  // offset in the object's frame, scaled with it

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

  bool isMoving() const;                  // moves, or a Rigidbody on the object
  VolumeId volume() const { return volume_; }
  virtual Shape worldShape() const = 0;   // the shape at the object's current scale
  Vec3 worldCenter() const;

 private:
  friend class PhysicsSystem;
  PhysicsSystem* system_ = nullptr;
  VolumeId volume_;
};

class BoxCollider : public Collider {
 public:
  Vec3 size{1.0f};
  Shape worldShape() const override;
};

class SphereCollider : public Collider {
 public:
  float radius = 0.5f;
  Shape worldShape() const override;
};

class CylinderCollider : public Collider {
 public:
  float radius = 0.5f;
  float height = 2.0f;
  Shape worldShape() const override;
};

// A collider shaped by the object's mesh: our meshes are unit primitives, so
// the fitted shape is the box of the mesh's bounds, `size` when a mesh is
// larger than the unit cube.
class MeshCollider : public BoxCollider {};

// Marks an object as a moving physical body: its colliders follow it and
// its solid colliders report collisions with other solid colliders.
class Rigidbody : public Component {
 public:
  bool isKinematic = true;  // nothing here integrates forces; bodies are placed by code
};

void registerPhysicsComponents();

}  // namespace ww
