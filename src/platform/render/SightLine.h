// The segment from the camera to the player, and whether a primitive's
// bounds cross it: the test that picks which fadeable objects fade.
#pragma once
#include "platform/core/Math.h"

namespace ww {

class SightLine {
 public:
  SightLine(Vec3 eye, Vec3 target) : eye_(eye), target_(target) {}

  // Whether the unit box placed by meshToWorld (every primitive's bounds)
  // meets the segment anywhere between eye and target.
  bool blockedBy(const Mat4& meshToWorld) const;

 private:
  bool nearSegment(Vec3 center, float radius) const;
  Vec3 eye_, target_;
};

}  // namespace ww
