// Draws every particle of the frame as one instanced call of a camera-facing
// quad, soft-edged, blended, depth-tested against the scene but not writing
// depth, and fogged like the meshes.
#pragma once
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/ParticleInstance.h"
#include "platform/render/backend/GlProgram.h"

namespace ww::gl {

struct ParticleView {
  Mat4 viewProjection{1.0f};
  Vec3 cameraRight{1, 0, 0}, cameraUp{0, 1, 0}, eye{0.0f};
  Vec3 fogColor{0.0f};
  Vec2 fogRange{100, 400};
};

class GlParticlePass {
 public:
  GlParticlePass() = default;
  ~GlParticlePass();
  GlParticlePass(const GlParticlePass&) = delete;
  GlParticlePass& operator=(const GlParticlePass&) = delete;

  bool build(std::string& error);
  size_t draw(const std::vector<ParticleInstance>& particles, const ParticleView& view);  // draw calls made

 private:
  GlProgram program_;
  unsigned vertexArray_ = 0, corners_ = 0, instances_ = 0;
};

}  // namespace ww::gl
