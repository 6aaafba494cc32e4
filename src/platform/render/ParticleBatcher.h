// Turns live particles into billboard instances: each emitter's share of
// particles under the quality budget (the same particles every frame, picked
// by serial, so a lower budget thins a system without flicker), placed on
// their paths in world space (attracted ones pulled onto an orbit round
// their target, swelling with the square root of the target's scale as
// they are pulled in, so pieces still read round a grown target), coloured
// from start to end colour over life. Attracted
// particles are capped on their own as well, per frame, so a blast that
// wrecks a street at once stays within the quality level's pieces.
#pragma once
#include <vector>

#include "platform/render/ParticleInstance.h"

namespace ww {

class GameObject;
class ParticleSystem;

class ParticleBatcher {
 public:
  static constexpr size_t kMaxParticles = 60000;  // across all emitters, whatever the scene asks

  static bool withinBudget(uint64_t serial, float budget);
  // What systems that attract to the follow target ride round (the active
  // camera's follow target); none leaves them on their own paths.
  void setFollowTarget(const GameObject* target) { followTarget_ = target; }
  void setAttractedCap(size_t cap) { attractedCap_ = cap; }
  void build(const std::vector<ParticleSystem*>& systems, float budget, std::vector<ParticleInstance>& out) const;

 private:
  const GameObject* targetOf(const ParticleSystem& system) const;

  const GameObject* followTarget_ = nullptr;
  size_t attractedCap_ = kMaxParticles;
};

}  // namespace ww
