// What a camera can see, as the six planes of its view-projection, and the
// cheap test the batcher culls with: does a sphere reach inside.
#pragma once
#include <array>

#include "platform/core/Math.h"

namespace ww {

class ViewVolume {
 public:
  explicit ViewVolume(const Mat4& viewProjection);
  bool reaches(Vec3 center, float radius) const;

 private:
  std::array<Vec4, 6> planes_;  // inside where dot(plane.xyz, p) + plane.w >= 0, xyz unit length
};

}  // namespace ww
