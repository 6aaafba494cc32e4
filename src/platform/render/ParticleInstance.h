// One camera-facing particle quad as the GPU reads it: world centre, size
// in world units, and its colour at its age (RGBA bytes).
#pragma once
#include <cstdint>

#include "platform/core/Math.h"

namespace ww {

struct ParticleInstance {
  Vec3 position;
  float size;
  uint8_t color[4];
};

static_assert(sizeof(ParticleInstance) == 20, "the particle attribute layout assumes 20 bytes");

}  // namespace ww
