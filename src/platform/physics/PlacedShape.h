// A shape standing at a pose: its world bounds and the exact overlap test
// between any two placed shapes (box, sphere, upright cylinder, any yaw).
// Touching counts as overlapping: two shapes overlap when the gap between them
// is at most kContactSlop, so a contact on the boundary survives the rounding
// of sines and cosines of the yaw.
#pragma once
#include <glm/vec3.hpp>

#include "platform/physics/Aabb.h"
#include "platform/physics/Pose.h"
#include "platform/physics/Shape.h"

namespace ww {

class PlacedShape {
 public:
  static constexpr float kContactSlop = 1e-4f;  // metres; a gap this small still touches

  PlacedShape() = default;
  PlacedShape(const Shape& shape, const Pose& pose);

  const Shape& shape() const { return shape_; }
  glm::vec3 position() const { return position_; }
  float cosYaw() const { return cosYaw_; }
  float sinYaw() const { return sinYaw_; }

  // Contains every point that overlaps() could count, slop and rounding included.
  Aabb bounds() const;
  // Exact and symmetric: a.overlaps(b) == b.overlaps(a) bit for bit.
  bool overlaps(const PlacedShape& other) const;

 private:
  Shape shape_;
  glm::vec3 position_{0.0f};
  float cosYaw_ = 1.0f;
  float sinYaw_ = 0.0f;
};

}  // namespace ww
