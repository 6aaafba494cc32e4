// The particle pass's instance list: budget, path, colour and size per
// live particle, capped in total.
#include "platform/render/ParticleBatcher.h"

#include <algorithm>
#include <cmath>

#include "platform/render/ParticlePath.h"
#include "platform/render_model/ParticleSystem.h"

namespace ww {
namespace {

constexpr uint32_t kBudgetChannel = 7;
constexpr uint32_t kColourChannel = 6;
constexpr float kGrowthOverLife = 0.6f;

uint8_t toByte(float unit) { return static_cast<uint8_t>(std::lround(std::clamp(unit, 0.0f, 1.0f) * 255.0f)); }

Color lerp(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

bool ParticleBatcher::withinBudget(uint64_t serial, float budget) {
  if (budget >= 1) return true;
  return ParticlePath::fraction(serial, kBudgetChannel) < budget;
}

const GameObject* ParticleBatcher::targetOf(const ParticleSystem& system) const {
  if (GameObject* attractor = system.attractor()) return attractor;
  return system.attractsToFollowTarget() ? followTarget_ : nullptr;
}

void ParticleBatcher::build(const std::vector<ParticleSystem*>& systems, float budget,
                            std::vector<ParticleInstance>& out) const {
  out.clear();
  size_t attractedDrawn = 0;
  for (const ParticleSystem* system : systems) {
    if (!system->isActiveAndEnabled() || system->particleCount() == 0) continue;
    const GameObject* target = targetOf(*system);
    if (system->attracted() && attractedDrawn >= attractedCap_) continue;
    const Mat4 toWorld = system->transform().localToWorld();
    const Vec3 scale = system->transform().lossyScale();
    const float sizeScale = (std::abs(scale.x) + std::abs(scale.y) + std::abs(scale.z)) / 3.0f;
    const ParticleShapeSettings shape{system->shape(), system->shapeAngle(), system->shapeRadius(), system->speed()};
    const ParticleOrbit orbit = system->orbit();
    const Vec3 targetAt = target ? target->transform().position() : Vec3(0);
    const float targetScale = target ? target->transform().lossyScale().x : 1;
    const float lifetime = system->lifetime();
    for (size_t i = 0; i < static_cast<size_t>(system->particleCount()); ++i) {
      if (out.size() >= kMaxParticles) return;
      if (system->attracted() && attractedDrawn >= attractedCap_) break;
      const uint64_t serial = system->particleSerial(i);
      if (!withinBudget(serial, budget)) continue;
      const float age = system->particleAge(i);
      const float life = lifetime > 0 ? std::clamp(age / lifetime, 0.0f, 1.0f) : 1.0f;
      const bool secondary = system->hasSecondaryColor() && ParticlePath::fraction(serial, kColourChannel) < 0.5f;
      const Color c = lerp(secondary ? system->secondaryColor() : system->color(), system->endColor(), life);
      ParticleInstance instance;
      instance.position = Vec3(toWorld * Vec4(ParticlePath::localPosition(shape, serial, age), 1));
      float swell = 1;
      if (target) {
        const Vec3 riding = targetAt + ParticlePath::orbitOffset(orbit, serial, age, life, targetScale);
        const float pull = ParticlePath::pullShare(orbit.pullSeconds, age);
        instance.position += (riding - instance.position) * pull;
        swell = 1 + pull * (std::sqrt(std::max(1.0f, std::abs(targetScale))) - 1);
      }
      if (system->attracted()) ++attractedDrawn;
      instance.size = system->startSize() * (1 + kGrowthOverLife * life) * sizeScale * swell;
      instance.color[0] = toByte(c.r);
      instance.color[1] = toByte(c.g);
      instance.color[2] = toByte(c.b);
      instance.color[3] = toByte(c.a);
      out.push_back(instance);
    }
  }
}

}  // namespace ww
