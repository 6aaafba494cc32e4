// Segment against box: a bounding-sphere reject first (most of a city is
// nowhere near the line), then the exact slab test in the mesh's own space.
#include "platform/render/SightLine.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

namespace ww {

bool SightLine::nearSegment(Vec3 center, float radius) const {
  const Vec3 along = target_ - eye_;
  const float lengthSquared = glm::dot(along, along);
  const float t = lengthSquared > 0 ? std::clamp(glm::dot(center - eye_, along) / lengthSquared, 0.0f, 1.0f) : 0.0f;
  const Vec3 closest = eye_ + along * t;
  const Vec3 gap = center - closest;
  return glm::dot(gap, gap) <= radius * radius;
}

bool SightLine::blockedBy(const Mat4& m) const {
  const Vec3 center(m[3]);
  const float halfDiagonal =
      0.5f * std::sqrt(glm::dot(Vec3(m[0]), Vec3(m[0])) + glm::dot(Vec3(m[1]), Vec3(m[1])) + glm::dot(Vec3(m[2]), Vec3(m[2])));
  if (!nearSegment(center, halfDiagonal)) return false;
  const float det = glm::determinant(Mat4(m));
  if (!(std::abs(det) > 1e-12f)) return false;  // a flattened mesh hides nothing
  const Mat4 toLocal = glm::inverse(m);
  const Vec3 from(toLocal * Vec4(eye_, 1)), to(toLocal * Vec4(target_, 1));
  const Vec3 dir = to - from;
  float enter = 0, exit = 1;
  for (int axis = 0; axis < 3; ++axis) {
    if (std::abs(dir[axis]) < 1e-9f) {
      if (from[axis] < -0.5f || from[axis] > 0.5f) return false;
      continue;
    }
    float t0 = (-0.5f - from[axis]) / dir[axis], t1 = (0.5f - from[axis]) / dir[axis];
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    exit = std::min(exit, t1);
    if (enter > exit) return false;
  }
  return true;
}

}  // namespace ww
