// An axis-aligned bounding box in world space, used by the broadphase.
// Closed on every side, so boxes that share a face overlap, as shapes do.
#pragma once
#include <glm/vec3.hpp>

namespace ww {

struct Aabb {
  glm::vec3 min{0.0f};
  glm::vec3 max{0.0f};

  bool overlapsXZ(const Aabb& other) const {
    return min.x <= other.max.x && other.min.x <= max.x && min.z <= other.max.z &&
           other.min.z <= max.z;
  }
  bool overlapsY(const Aabb& other) const { return min.y <= other.max.y && other.min.y <= max.y; }
  bool overlaps(const Aabb& other) const { return overlapsXZ(other) && overlapsY(other); }
};

}  // namespace ww
