// The particle pass's instance lists: budget, path, colour and size per
// live particle, capped in total.
#include "platform/render/ParticleBatcher.h"

#include <algorithm>
#include <cmath>

#include "platform/render/ParticlePath.h"
#include "platform/render_model/ParticleSystem.h"

namespace ww {
namespace {

// These channels must stay apart from those ParticlePath draws from (0 to 3 and 8 to 16). A shared
// one would tie the choice to the path, so that a lower budget would thin one side of a cone
// first, for instance.
constexpr uint32_t kBudgetChannel = 7;
constexpr uint32_t kColourChannel = 6;
constexpr float kGrowthOverLife = 0.6f;
constexpr float kChunkShrinkFrom = 0.75f;  // share of life after which a chunk shrinks away
constexpr float kChunkMostTint = 0.45f;    // how far a chunk turns to the end colour by its end
// A soft puff shows about this share of its quad (its edge fades out), so a
// chunk's longest side is that share of the size: the same piece, as big.
constexpr float kChunkShareOfSize = 0.55f;

uint8_t toByte(float unit) { return static_cast<uint8_t>(std::lround(std::clamp(unit, 0.0f, 1.0f) * 255.0f)); }

Color lerp(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

float smoothstep(float from, float to, float x) {
  const float t = std::clamp((x - from) / (to - from), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

void putColor(Color c, uint8_t out[4]) {
  out[0] = toByte(c.r);
  out[1] = toByte(c.g);
  out[2] = toByte(c.b);
  out[3] = toByte(c.a);
}

// What every particle of one emitter shares this frame.
struct EmitterFrame {
  Mat4 toWorld;
  float sizeScale;
  ParticleShapeSettings shape;
  ParticleOrbit orbit;
  const GameObject* target;
  // This and targetScale carry meaning only while target is set; otherwise they hold placeholders
  // that place() does not read.
  Vec3 targetAt;
  float targetScale;
  float lifetime;
  float fadeHold;
};

// One particle placed: where it is, how far through its life, its start
// colour and its size before the look's own growth.
struct PlacedParticle {
  Vec3 position;
  float life;
  Color start;
  float size;
};

// Finds the emitter's own path in world space first, then blends towards the orbit by the pull
// share, so a particle leaves its path gradually and without a jump.
PlacedParticle place(const ParticleSystem& system, const EmitterFrame& e, uint64_t serial, float age) {
  PlacedParticle p;
  // A lifetime of zero or less counts as the end of life, which also avoids the division.
  p.life = e.lifetime > 0 ? std::clamp(age / e.lifetime, 0.0f, 1.0f) : 1.0f;
  const bool secondary = system.hasSecondaryColor() && ParticlePath::fraction(serial, kColourChannel) < 0.5f;
  p.start = secondary ? system.secondaryColor() : system.color();
  p.position = Vec3(e.toWorld * Vec4(ParticlePath::localPosition(e.shape, serial, age), 1));
  float swell = 1;
  if (e.target) {
    const Vec3 riding = e.targetAt + ParticlePath::orbitOffset(e.orbit, serial, age, p.life, e.targetScale);
    const float pull = ParticlePath::pullShare(e.orbit.pullSeconds, age);
    p.position += (riding - p.position) * pull;
    // At full pull a target of scale 4 doubles the size, and at half pull it gives 1.5. Scales
    // under 1 are raised to 1, so a small target does not shrink its particles.
    swell = 1 + pull * (std::sqrt(std::max(1.0f, std::abs(e.targetScale))) - 1);
  }
  p.size = system.startSize() * e.sizeScale * swell;
  return p;
}

ParticleInstance softInstance(const ParticleSystem& system, const EmitterFrame& e, const PlacedParticle& p) {
  ParticleInstance instance;
  instance.position = p.position;
  instance.size = p.size * (1 + kGrowthOverLife * p.life);
  // A hold above 1 bends the fade towards the end of life: with 4, a particle halfway through is
  // only 0.5^4, about 6%, of the way to the end colour.
  putColor(lerp(p.start, system.endColor(), e.fadeHold > 1 ? std::pow(p.life, e.fadeHold) : p.life), instance.color);
  return instance;
}

ChunkInstance chunkInstance(const ParticleSystem& system, const PlacedParticle& p, uint64_t serial, float age) {
  ChunkInstance instance;
  instance.position = p.position;
  // Full size up to 0.75 of life, half size at 0.875 and nothing at 1.
  const float shrink = 1 - smoothstep(kChunkShrinkFrom, 1, p.life);
  instance.extents = ParticlePath::chunkProportions(serial) * (kChunkShareOfSize * p.size * shrink);
  Color c = lerp(p.start, system.endColor(), kChunkMostTint * smoothstep(0.4f, 1, p.life));
  // Chunks ignore the alpha of both colours; they leave by shrinking, not by fading.
  c.a = 1;
  putColor(c, instance.color);
  instance.tumble = ParticlePath::tumble(serial, age);
  return instance;
}

}  // namespace

bool ParticleBatcher::withinBudget(uint64_t serial, float budget) {
  if (budget >= 1) return true;
  // A serial's fraction is fixed, so one at 0.4 is kept at every budget above 0.4. Raising the
  // budget only adds particles and does not swap those already shown.
  return ParticlePath::fraction(serial, kBudgetChannel) < budget;
}

float ParticleBatcher::fadeHold(const ParticleSystem& system) {
  const float authored = system.authoredEmissionRate(), now = system.emissionRate();
  // Without a positive authored rate there is no ratio to take, so the fade stays plain.
  if (!(authored > 0) || now >= authored) return 1;
  // A stopped emitter can still have live particles; they get the longest hold, and the division
  // by zero below is avoided. Otherwise 100 authored and 40 now give 2.5, while 10 now would give
  // 10 and is capped at 4.
  if (!(now > 0)) return kMostFadeHold;
  return std::min(kMostFadeHold, authored / now);
}

const GameObject* ParticleBatcher::targetOf(const ParticleSystem& system) const {
  // The system's own attractor wins over the follow target.
  if (GameObject* attractor = system.attractor()) return attractor;
  return system.attractsToFollowTarget() ? followTarget_ : nullptr;
}

// Systems are served in list order, so earlier ones have first claim on both the total and the
// attracted cap.
void ParticleBatcher::build(const std::vector<ParticleSystem*>& systems, float budget, ParticleFrame& out) const {
  out.clear();
  size_t attractedDrawn = 0;
  for (const ParticleSystem* system : systems) {
    if (!system->isActiveAndEnabled() || system->particleCount() == 0) continue;
    // Skips the transform work for attracted systems once their cap is used up; the check inside
    // the loop stops a system that reaches it midway.
    if (system->attracted() && attractedDrawn >= attractedCap_) continue;
    EmitterFrame e;
    e.toWorld = system->transform().localToWorld();
    const Vec3 scale = system->transform().lossyScale();
    // The mean of the axis sizes, signs dropped so mirroring does not shrink particles: (2, -2, 5)
    // gives 3.
    e.sizeScale = (std::abs(scale.x) + std::abs(scale.y) + std::abs(scale.z)) / 3.0f;
    e.shape = {system->shape(), system->shapeAngle(), system->shapeRadius(), system->speed()};
    e.orbit = system->orbit();
    e.target = targetOf(*system);
    e.targetAt = e.target ? e.target->transform().position() : Vec3(0);
    e.targetScale = e.target ? e.target->transform().lossyScale().x : 1;
    e.lifetime = system->lifetime();
    e.fadeHold = fadeHold(*system);
    const bool chunks = system->look() == ParticleLook::chunk;
    for (size_t i = 0; i < static_cast<size_t>(system->particleCount()); ++i) {
      // The total cap ends the whole build, whereas the attracted cap below only leaves this
      // system, since later ones may not be attracted.
      if (out.size() >= kMaxParticles) return;
      if (system->attracted() && attractedDrawn >= attractedCap_) break;
      const uint64_t serial = system->particleSerial(i);
      // Tested before anything is counted, so particles thinned by the budget use up neither cap.
      if (!withinBudget(serial, budget)) continue;
      const float age = system->particleAge(i);
      const PlacedParticle placed = place(*system, e, serial, age);
      if (system->attracted()) ++attractedDrawn;
      if (chunks) out.chunks.push_back(chunkInstance(*system, placed, serial, age));
      else out.soft.push_back(softInstance(*system, e, placed));
    }
  }
}

}  // namespace ww
