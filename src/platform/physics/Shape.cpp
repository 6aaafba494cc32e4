// Building and checking shapes. Zero sizes are allowed (a point, a flat
// plate); negative and non-finite ones are data faults the world refuses.
#include "platform/physics/Shape.h"

#include <cmath>

namespace ww {
namespace {

bool isSize(float value) { return std::isfinite(value) && value >= 0.0f; }

}  // namespace

Shape Shape::box(glm::vec3 halfExtents) {
  Shape shape;
  shape.kind = ShapeKind::Box;
  shape.halfExtents = halfExtents;
  return shape;
}

Shape Shape::sphere(float radius) {
  Shape shape;
  shape.kind = ShapeKind::Sphere;
  shape.radius = radius;
  return shape;
}

Shape Shape::cylinder(float radius, float halfHeight) {
  Shape shape;
  shape.kind = ShapeKind::Cylinder;
  shape.radius = radius;
  shape.halfHeight = halfHeight;
  return shape;
}

bool Shape::isValid() const {
  switch (kind) {
    case ShapeKind::Box:
      return isSize(halfExtents.x) && isSize(halfExtents.y) && isSize(halfExtents.z);
    case ShapeKind::Sphere:
      return isSize(radius);
    case ShapeKind::Cylinder:
      return isSize(radius) && isSize(halfHeight);
  }
  return false;
}

}  // namespace ww
