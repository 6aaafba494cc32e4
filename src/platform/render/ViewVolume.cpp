// Planes from the rows of the view-projection matrix: each clip-space bound
// (-w <= x <= w and so on) is a plane in world space. The view's rotation
// keeps lengths, so the y row's length is the projection's vertical scale.
#include "platform/render/ViewVolume.h"

#include <glm/geometric.hpp>

namespace ww {

ViewVolume::ViewVolume(const Mat4& m) {
  const Vec4 row0(m[0][0], m[1][0], m[2][0], m[3][0]);
  const Vec4 row1(m[0][1], m[1][1], m[2][1], m[3][1]);
  const Vec4 row2(m[0][2], m[1][2], m[2][2], m[3][2]);
  const Vec4 row3(m[0][3], m[1][3], m[2][3], m[3][3]);
  planes_ = {row3 + row0, row3 - row0, row3 + row1, row3 - row1, row3 + row2, row3 - row2};
  depthRow_ = row3;
  heightScale_ = glm::length(Vec3(row1));
  for (Vec4& plane : planes_) {
    const float length = glm::length(Vec3(plane));
    if (length > 0) plane /= length;
  }
}

bool ViewVolume::reaches(Vec3 center, float radius) const {
  for (const Vec4& plane : planes_)
    if (glm::dot(Vec3(plane), center) + plane.w < -radius) return false;
  return true;
}

float ViewVolume::shareOfHeight(Vec3 center, float radius, float length) const {
  const float depth = glm::dot(Vec3(depthRow_), center) + depthRow_.w - radius * glm::length(Vec3(depthRow_));
  if (!(depth > 1e-3f)) return 1e9f;
  return length * heightScale_ / (2 * depth);
}

}  // namespace ww
