// Where a particle is in its emitter's space, from the shape settings, its
// serial and its age alone, so particles need no stored positions and never
// jump. The axis is the emitter's forward (+z). cone: out of a disc within
// the half-angle; sphere: out of a ball; funnel: up the axis, whirling round
// it on a cone that widens by the half-angle. Attracted particles blend
// from that path onto an orbit round their target, placed from the target's
// position and scale as they are now, so the orbit follows a moving target.
// Chunks also tumble about an axis of their own.
#pragma once
#include <cstdint>

#include "platform/core/Math.h"
#include "platform/render_model/ParticleOrbit.h"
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
  // How far a particle of that age has been pulled off its own path onto
  // the orbit: 0 at birth, rising smoothly to 1 after `pullSeconds`.
  static float pullShare(float pullSeconds, float age);
  // Where on its orbit a particle rides, relative to the target's position:
  // it climbs with its share of life (0 to 1) and turns with its age; the
  // orbit is narrow at the foot and widest at the top, like a funnel.
  static Vec3 orbitOffset(const ParticleOrbit& orbit, uint64_t serial, float age, float lifeShare, float targetScale);
  // A chunk's tumble at that age: a unit axis (xyz) of its own and the angle
  // turned round it (w, radians), one to three turns a second or so.
  static Vec4 tumble(uint64_t serial, float age);
  // A chunk's box proportions, longest side 1: slabs, planks and blocks.
  static Vec3 chunkProportions(uint64_t serial);
  // A stable fraction in [0, 1) for a serial and a channel (which random draw).
  static float fraction(uint64_t serial, uint32_t channel);
};

}  // namespace ww
