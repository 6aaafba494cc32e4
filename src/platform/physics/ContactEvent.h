// One change of contact between two volumes, produced by PhysicsWorld::step().
// Trigger kinds: at least one of the two is a trigger. Collision kinds: both
// are solid colliders and at least one carries a body.
#pragma once
#include <cstdint>

#include "platform/physics/VolumeId.h"

namespace ww {

enum class ContactKind : std::uint8_t { TriggerEnter, TriggerExit, CollisionEnter, CollisionExit };

struct ContactEvent {
  ContactKind kind = ContactKind::TriggerEnter;
  VolumeId a;  // the one in the lower slot: a.index < b.index
  VolumeId b;

  friend bool operator==(const ContactEvent& x, const ContactEvent& y) {
    return x.kind == y.kind && x.a == y.a && x.b == y.b;
  }
};

}  // namespace ww
