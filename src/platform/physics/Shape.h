// The shape of a volume, in its own frame, centred on its pose's position.
// Box: half extents along its local x, y, z (turned by the pose's yaw).
// Sphere: radius. Cylinder: upright, radius and half height along +y.
#pragma once
#include <cstdint>
#include <glm/vec3.hpp>

namespace ww {

enum class ShapeKind : std::uint8_t { Box, Sphere, Cylinder };

struct Shape {
  ShapeKind kind = ShapeKind::Sphere;
  glm::vec3 halfExtents{0.5f};  // Box only
  float radius = 0.5f;          // Sphere and Cylinder
  float halfHeight = 0.5f;      // Cylinder only

  static Shape box(glm::vec3 halfExtents);
  static Shape sphere(float radius);
  static Shape cylinder(float radius, float halfHeight);

  bool isValid() const;  // the sizes its kind uses are finite and >= 0
};

}  // namespace ww
