// The physics step on the frame loop: keeps moving colliders' volumes on
// their transforms, steps the world once per physics step, and delivers
// enters to the components of both objects (after the step, in the world's
// deterministic order; a volume switched off by an earlier handler of the
// same step gets nothing more).
// Depends on: core (engine, components), the physics world.
#pragma once
#include <vector>

#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace ww {

class PhysicsSystem : public EngineSystem {
 public:
  void fixedStep(Engine& engine) override;

  PhysicsWorld& world() { return world_; }
  void addCollider(Collider& collider);
  void setColliderEnabled(Collider& collider, bool enabled);
  void removeCollider(Collider& collider);

  // Each enabled collider overlapping the sphere (for queries such as a bot's).
  std::vector<Collider*> overlapSphere(Vec3 centre, float radius) const;

 private:
  void syncMovers();
  void deliver(const ContactEvent& event);

  PhysicsWorld world_;
  std::vector<Collider*> movers_;
};

}  // namespace ww
