// Collider components and their registration.
#include "platform/physics/Collider.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/PhysicsSystem.h"

namespace ww {
namespace {

// Uses magnitudes, so a mirrored scale such as (1, -3, 2) gives 3.
float maxAbs(Vec3 v) { return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)}); }

}  // namespace

// The first enable finds the physics system and registers the collider; later ones find volume_
// set and only switch that volume back on. Without a physics system the collider stays inert, and
// the next enable looks again.
void Collider::onEnable() {
  if (!system_) system_ = Engine::of(engine()).system<PhysicsSystem>();
  if (!system_) return;
  if (volume_.isNull())
    system_->addCollider(*this);
  else
    system_->setColliderEnabled(*this, true);
}

// The volume is switched off but kept, so enabling again doesn't register a second one.
void Collider::onDisable() {
  if (system_ && !volume_.isNull()) system_->setColliderEnabled(*this, false);
}

// A collider that was never enabled has no system or volume, and so nothing to remove.
void Collider::onDestroy() {
  if (system_ && !volume_.isNull()) system_->removeCollider(*this);
}

bool Collider::isMoving() const { return moves || gameObject().getComponent<Rigidbody>() != nullptr; }

Vec3 Collider::worldCenter() const {
  const Transform& t = transform();
  // Without an offset the matrix product would only yield the position. Otherwise w = 1 makes the
  // translation count along with rotation and scale.
  if (center == Vec3(0.0f)) return t.position();
  return Vec3(t.localToWorld() * Vec4(center, 1.0f));
}

Shape BoxCollider::worldShape() const {
  const Vec3 scale = glm::abs(transform().lossyScale());
  // size holds full edge lengths and the box takes half extents: size 2 at scale -3 gives 3.
  return Shape::box(size * 0.5f * scale);
}

// A sphere can't stretch, so the largest axis decides: radius 0.5 at scale (1, -3, 2) becomes 1.5.
Shape SphereCollider::worldShape() const { return Shape::sphere(radius * maxAbs(transform().lossyScale())); }

Shape CylinderCollider::worldShape() const {
  const Vec3 scale = glm::abs(transform().lossyScale());
  // The round section takes the wider of x and z: at scale (2, 3, 1) the defaults give radius 1
  // and half height 3.
  return Shape::cylinder(radius * std::max(scale.x, scale.z), height * 0.5f * scale.y);
}

// Each collider type lists the shared Collider fields itself, so a field added to the base needs a
// line in all four entries.
void registerPhysicsComponents() {
  auto& registry = TypeRegistry::global();
  registry.add<BoxCollider>("BoxCollider")
      .field("isTrigger", &BoxCollider::isTrigger)
      .field("moves", &BoxCollider::moves)
      .field("center", &BoxCollider::center)
      .field("size", &BoxCollider::size);
  registry.add<MeshCollider>("MeshCollider")
      .field("isTrigger", &MeshCollider::isTrigger)
      .field("moves", &MeshCollider::moves)
      .field("center", &MeshCollider::center)
      .field("size", &MeshCollider::size);
  registry.add<SphereCollider>("SphereCollider")
      .field("isTrigger", &SphereCollider::isTrigger)
      .field("moves", &SphereCollider::moves)
      .field("center", &SphereCollider::center)
      .field("radius", &SphereCollider::radius);
  registry.add<CylinderCollider>("CylinderCollider")
      .field("isTrigger", &CylinderCollider::isTrigger)
      .field("moves", &CylinderCollider::moves)
      .field("center", &CylinderCollider::center)
      .field("radius", &CylinderCollider::radius)
      .field("height", &CylinderCollider::height);
  registry.add<Rigidbody>("Rigidbody").field("isKinematic", &Rigidbody::isKinematic);
}

}  // namespace ww
