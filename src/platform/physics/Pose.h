// Where a volume stands: a world position and a heading.
// Volumes stay upright, so the heading is one yaw angle about +y, in degrees,
// turning the same way as a right-handed rotation about +y (as glm::rotate).
#pragma once
#include <glm/vec3.hpp>

namespace ww {

struct Pose {
  glm::vec3 position{0.0f};
  float yawDegrees = 0.0f;
};

}  // namespace ww
