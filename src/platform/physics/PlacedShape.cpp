// Exact overlap tests for every pair of upright shapes. All of them work on
// the offset between the two centres, so precision depends on how far apart
// the shapes are, not on how far from the origin the map reaches. Boxes and
// cylinders are prisms along y: they overlap exactly when their y spans meet
// and their footprints (rotated rectangle, circle) meet in x/z.
#include "platform/physics/PlacedShape.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace ww {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr float kSlop = PlacedShape::kContactSlop;

// Quarter turns come out exact, so boxes turned by 90 degrees touch exactly.
void yawCosSin(float degrees, float& cosine, float& sine) {
  double turn = std::fmod(static_cast<double>(degrees), 360.0);
  if (turn < 0.0) turn += 360.0;
  if (turn == 0.0) { cosine = 1.0f; sine = 0.0f; return; }
  if (turn == 90.0) { cosine = 0.0f; sine = 1.0f; return; }
  if (turn == 180.0) { cosine = -1.0f; sine = 0.0f; return; }
  if (turn == 270.0) { cosine = 0.0f; sine = -1.0f; return; }
  const double radians = turn * kPi / 180.0;
  cosine = static_cast<float>(std::cos(radians));
  sine = static_cast<float>(std::sin(radians));
}

bool spansMeet(float centreOffset, float halfSpanSum) {
  return std::fabs(centreOffset) <= halfSpanSum + kSlop;
}

bool withinRadius(float distanceSquared, float radius) {
  const float reach = radius + kSlop;
  return distanceSquared <= reach * reach;
}

// A world offset in x/z seen in the box's own frame.
void toBoxFrame(const PlacedShape& box, glm::vec3 offset, float& localX, float& localZ) {
  localX = offset.x * box.cosYaw() - offset.z * box.sinYaw();
  localZ = offset.x * box.sinYaw() + offset.z * box.cosYaw();
}

// Squared distance in x/z from a point (box frame) to the box's footprint.
float footprintDistanceSquared(const PlacedShape& box, float localX, float localZ) {
  const glm::vec3 half = box.shape().halfExtents;
  const float outX = localX - std::clamp(localX, -half.x, half.x);
  const float outZ = localZ - std::clamp(localZ, -half.z, half.z);
  return outX * outX + outZ * outZ;
}

struct Axis2 {
  float x;
  float z;
};

float dot(Axis2 u, Axis2 v) { return u.x * v.x + u.z * v.z; }

// Separating axes on the two rotated footprints, plus the y spans.
bool boxBox(const PlacedShape& a, const PlacedShape& b) {
  const glm::vec3 offset = b.position() - a.position();
  const glm::vec3 halfA = a.shape().halfExtents;
  const glm::vec3 halfB = b.shape().halfExtents;
  if (!spansMeet(offset.y, halfA.y + halfB.y)) return false;
  const Axis2 axes[4] = {{a.cosYaw(), -a.sinYaw()},
                         {a.sinYaw(), a.cosYaw()},
                         {b.cosYaw(), -b.sinYaw()},
                         {b.sinYaw(), b.cosYaw()}};
  const Axis2 centres{offset.x, offset.z};
  for (const Axis2& axis : axes) {
    const float reachA =
        halfA.x * std::fabs(dot(axis, axes[0])) + halfA.z * std::fabs(dot(axis, axes[1]));
    const float reachB =
        halfB.x * std::fabs(dot(axis, axes[2])) + halfB.z * std::fabs(dot(axis, axes[3]));
    if (std::fabs(dot(axis, centres)) > reachA + reachB + kSlop) return false;
  }
  return true;
}

bool boxSphere(const PlacedShape& box, const PlacedShape& sphere) {
  const glm::vec3 offset = sphere.position() - box.position();
  float localX = 0.0f;
  float localZ = 0.0f;
  toBoxFrame(box, offset, localX, localZ);
  const float halfY = box.shape().halfExtents.y;
  const float outY = offset.y - std::clamp(offset.y, -halfY, halfY);
  const float distanceSquared = footprintDistanceSquared(box, localX, localZ) + outY * outY;
  return withinRadius(distanceSquared, sphere.shape().radius);
}

bool boxCylinder(const PlacedShape& box, const PlacedShape& cylinder) {
  const glm::vec3 offset = cylinder.position() - box.position();
  if (!spansMeet(offset.y, box.shape().halfExtents.y + cylinder.shape().halfHeight)) return false;
  float localX = 0.0f;
  float localZ = 0.0f;
  toBoxFrame(box, offset, localX, localZ);
  return withinRadius(footprintDistanceSquared(box, localX, localZ), cylinder.shape().radius);
}

bool sphereSphere(const PlacedShape& a, const PlacedShape& b) {
  const glm::vec3 offset = b.position() - a.position();
  const float distanceSquared = offset.x * offset.x + offset.y * offset.y + offset.z * offset.z;
  return withinRadius(distanceSquared, a.shape().radius + b.shape().radius);
}

// Closest point of the cylinder to the sphere's centre: radial and vertical
// overshoot are independent because the cylinder is upright.
bool sphereCylinder(const PlacedShape& sphere, const PlacedShape& cylinder) {
  const glm::vec3 offset = sphere.position() - cylinder.position();
  const float radial = std::sqrt(offset.x * offset.x + offset.z * offset.z);
  const float outRadial = std::max(radial - cylinder.shape().radius, 0.0f);
  const float outY = std::max(std::fabs(offset.y) - cylinder.shape().halfHeight, 0.0f);
  return withinRadius(outRadial * outRadial + outY * outY, sphere.shape().radius);
}

bool cylinderCylinder(const PlacedShape& a, const PlacedShape& b) {
  const glm::vec3 offset = b.position() - a.position();
  if (!spansMeet(offset.y, a.shape().halfHeight + b.shape().halfHeight)) return false;
  return withinRadius(offset.x * offset.x + offset.z * offset.z,
                      a.shape().radius + b.shape().radius);
}

// How far the shape reaches from its centre along world x, y and z.
glm::vec3 reachOf(const PlacedShape& placed) {
  const Shape& shape = placed.shape();
  switch (shape.kind) {
    case ShapeKind::Box: {
      const float c = std::fabs(placed.cosYaw());
      const float s = std::fabs(placed.sinYaw());
      const glm::vec3 half = shape.halfExtents;
      return {half.x * c + half.z * s, half.y, half.x * s + half.z * c};
    }
    case ShapeKind::Sphere:
      return glm::vec3(shape.radius);
    case ShapeKind::Cylinder:
      return {shape.radius, shape.halfHeight, shape.radius};
  }
  return glm::vec3(0.0f);
}

}  // namespace

PlacedShape::PlacedShape(const Shape& shape, const Pose& pose)
    : shape_(shape), position_(pose.position) {
  yawCosSin(pose.yawDegrees, cosYaw_, sinYaw_);
}

Aabb PlacedShape::bounds() const {
  const glm::vec3 reach = reachOf(*this);
  // Float rounding of the world coordinates grows with their size; a few
  // units in the last place of the largest term keep the box conservative.
  const float largest = std::max({std::fabs(position_.x), std::fabs(position_.y),
                                  std::fabs(position_.z), reach.x, reach.y, reach.z});
  const glm::vec3 margin(kSlop + largest * 1e-6f);
  return {position_ - reach - margin, position_ + reach + margin};
}

bool PlacedShape::overlaps(const PlacedShape& other) const {
  const PlacedShape* first = this;
  const PlacedShape* second = &other;
  if (second->shape_.kind < first->shape_.kind) std::swap(first, second);
  const ShapeKind kindA = first->shape_.kind;
  const ShapeKind kindB = second->shape_.kind;
  if (kindA == ShapeKind::Box) {
    if (kindB == ShapeKind::Box) return boxBox(*first, *second);
    if (kindB == ShapeKind::Sphere) return boxSphere(*first, *second);
    return boxCylinder(*first, *second);
  }
  if (kindA == ShapeKind::Sphere) {
    if (kindB == ShapeKind::Sphere) return sphereSphere(*first, *second);
    return sphereCylinder(*first, *second);
  }
  return cylinderCylinder(*first, *second);
}

}  // namespace ww
