// What a camera can see, as the six planes of its view-projection, and the
// cheap tests the batcher culls and picks shapes with: does a sphere reach
// inside, and how much of the view's height a length spans there.
#pragma once
#include <array>

#include "platform/core/Math.h"

namespace ww {

class ViewVolume {
 public:
  explicit ViewVolume(const Mat4& viewProjection);
  bool reaches(Vec3 center, float radius) const;
  // The share of the view's height (1 the whole height) that `length` spans
  // at the nearest depth of the sphere round `center`; a huge number when
  // that sphere reaches the eye.
  float shareOfHeight(Vec3 center, float radius, float length) const;

 private:
  std::array<Vec4, 6> planes_;  // inside where dot(plane.xyz, p) + plane.w >= 0, xyz unit length
  Vec4 depthRow_{0, 0, 0, 1};   // clip w: the depth along the view (1 throughout for an orthographic one)
  float heightScale_ = 1;       // clip y per unit of view height, so the view's height is 2 w / heightScale_
};

}  // namespace ww
