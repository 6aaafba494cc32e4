// Where a particle is in its emitter's space, from the shape settings, its
// serial and its age alone, so particles need no stored positions and never
// jump. The axis is the emitter's forward (+z). cone: out of a disc within
// the half-angle; sphere: out of a ball; funnel: up the axis, whirling round
// it on a cone that widens by the half-angle.
#pragma once
#include <cstdint>

#include "platform/core/Math.h"
#include "platform/render_model/ParticleShape.h"

namespace ww {

struct ParticleShapeSettings {
  ParticleShape shape = ParticleShape::cone;
  float angleDegrees = 25;
  float radius = 0.5f;
  float speed = 2;
};

class ParticlePath {
 public:
  static Vec3 localPosition(const ParticleShapeSettings& settings, uint64_t serial, float age);
  // A stable fraction in [0, 1) for a serial and a channel (which random draw).
  static float fraction(uint64_t serial, uint32_t channel);
};

}  // namespace ww
