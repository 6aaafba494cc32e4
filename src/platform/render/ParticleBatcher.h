// Turns live particles into the frame's instances: each emitter's share of
// particles under the quality budget (the same particles every frame, picked
// by serial, so a lower budget thins a system without flicker), placed on
// their paths in world space (attracted ones pulled onto an orbit round
// their target, swelling with the square root of the target's scale as
// they are pulled in, so pieces still read round a grown target). Soft
// particles become billboards coloured from start to end colour over life
// and growing a little; an emitter whose rate was turned below the one it
// was authored with keeps its soft particles at their start colour for
// longer before they fade, so the thinner emitter still reads about as
// dense, on the same pixels (no extra fill on a software rasteriser). Chunks become tumbling boxes that
// keep most of their colour and shrink away at the end of their life.
// Attracted particles are capped on their own as well, per frame, so a
// blast that wrecks a street at once stays within the quality level's pieces.
#pragma once
#include <vector>

#include "platform/render/ParticleFrame.h"

namespace ww {

class GameObject;
class ParticleSystem;

class ParticleBatcher {
 public:
  static constexpr size_t kMaxParticles = 60000;  // across all emitters, whatever the scene asks
  static constexpr float kMostFadeHold = 4.0f;

  static bool withinBudget(uint64_t serial, float budget);
  // How long a soft particle holds its start colour when its emitter's rate
  // was turned below the authored one: its colour runs over life^k, k being
  // the authored rate over the rate now, at most kMostFadeHold; 1 (a plain
  // fade) at the authored rate or above it.
  static float fadeHold(const ParticleSystem& system);
  // What systems that attract to the follow target ride round (the active
  // camera's follow target); none leaves them on their own paths.
  void setFollowTarget(const GameObject* target) { followTarget_ = target; }
  void setAttractedCap(size_t cap) { attractedCap_ = cap; }
  void build(const std::vector<ParticleSystem*>& systems, float budget, ParticleFrame& out) const;

 private:
  const GameObject* targetOf(const ParticleSystem& system) const;

  const GameObject* followTarget_ = nullptr;
  size_t attractedCap_ = kMaxParticles;
};

}  // namespace ww
