// Turns live particles into billboard instances: each emitter's share of
// particles under the quality budget (the same particles every frame, picked
// by serial, so a lower budget thins a system without flicker), placed on
// their paths in world space, coloured from start to end colour over life.
#pragma once
#include <vector>

#include "platform/render/ParticleInstance.h"

namespace ww {

class ParticleSystem;

class ParticleBatcher {
 public:
  static constexpr size_t kMaxParticles = 60000;  // across all emitters, whatever the scene asks

  static bool withinBudget(uint64_t serial, float budget);
  void build(const std::vector<ParticleSystem*>& systems, float budget, std::vector<ParticleInstance>& out) const;
};

}  // namespace ww
