// Physics on the frame loop: moving volumes follow transforms, then the step
// and the delivery of enters to both objects.
#include "platform/physics/PhysicsSystem.h"

#include <algorithm>

namespace ww {

// Ties scene colliders to volumes in the physics world: each volume carries its collider's address
// as the user tag, and the collider keeps the volume's id. A fixed step copies the transforms of
// moving colliders into the world, steps it, then uses the tag to turn enter events back into
// component calls. Trigger, body and static flags are read once on adding, since the world has no
// setter for them.
void PhysicsSystem::addCollider(Collider& collider) {
  VolumeDesc desc;
  desc.shape = collider.worldShape();
  desc.pose = {collider.worldCenter(), collider.transform().yaw()};
  desc.user = &collider;
  desc.isTrigger = collider.isTrigger;
  desc.hasBody = collider.gameObject().getComponent<Rigidbody>() != nullptr;
  desc.isStatic = !collider.isMoving();
  collider.volume_ = world_.add(desc);
  if (!desc.isStatic && !collider.volume_.isNull()) movers_.push_back(&collider);
}

// A mover needs no placing here, because syncMovers sets its pose before the next step.
void PhysicsSystem::setColliderEnabled(Collider& collider, bool enabled) {
  if (enabled && !collider.isMoving())  // a static may have been placed elsewhere while off
    world_.setPose(collider.volume_, {collider.worldCenter(), collider.transform().yaw()});
  world_.setEnabled(collider.volume_, enabled);
}

void PhysicsSystem::removeCollider(Collider& collider) {
  world_.remove(collider.volume_);
  collider.volume_ = {};
  // movers_ holds raw pointers that syncMovers follows, so the collider must leave the list while
  // it is still alive. For a static this erases nothing.
  std::erase(movers_, &collider);
}

void PhysicsSystem::syncMovers() {
  for (Collider* c : movers_) {
    if (!world_.isEnabled(c->volume_)) continue;
    world_.setPose(c->volume_, {c->worldCenter(), c->transform().yaw()});
    world_.setShape(c->volume_, c->worldShape());
  }
}

void PhysicsSystem::fixedStep(Engine&) {
  syncMovers();
  // Handlers may add or remove volumes; work on a copy of this step's events.
  const std::vector<ContactEvent> events = world_.step();
  for (const ContactEvent& e : events) deliver(e);
}

void PhysicsSystem::deliver(const ContactEvent& event) {
  const bool trigger = event.kind == ContactKind::TriggerEnter;
  const bool collision = event.kind == ContactKind::CollisionEnter;
  if (!trigger && !collision) return;
  // A volume removed by an earlier handler has a stale id and gives null here, which ends its
  // remaining events.
  auto* a = static_cast<Collider*>(world_.user(event.a));
  auto* b = static_cast<Collider*>(world_.user(event.b));
  if (!a || !b) return;
  // From here on a and b are not touched again: handlers run below, and the Refs are tested before
  // each use.
  Ref<GameObject> objectA(&a->gameObject()), objectB(&b->gameObject());
  auto notify = [&](Ref<GameObject>& self, VolumeId selfVolume, Ref<GameObject>& other, VolumeId otherVolume) {
    if (!self || !other || !world_.isEnabled(selfVolume) || !world_.isEnabled(otherVolume)) return;
    // Copy: a handler may add components.
    std::vector<Ref<Component>> components;
    for (auto& c : self->components()) components.emplace_back(c.get());
    for (Ref<Component>& c : components) {
      if (!c || !c->isActiveAndEnabled() || !other) continue;
      // Tested again for each component, because the handler just run may have switched off either
      // volume.
      if (!world_.isEnabled(selfVolume) || !world_.isEnabled(otherVolume)) return;
      if (trigger) c->onTriggerEnter(*other);
      else c->onCollisionEnter(*other);
    }
  };
  notify(objectA, event.a, objectB, event.b);
  notify(objectB, event.b, objectA, event.a);
}

std::vector<Collider*> PhysicsSystem::overlapSphere(Vec3 centre, float radius) const {
  std::vector<Collider*> found;
  world_.overlapSphere(centre, radius, [&](VolumeId id) {
    if (auto* c = static_cast<Collider*>(world_.user(id))) found.push_back(c);
  });
  return found;
}

}  // namespace ww
