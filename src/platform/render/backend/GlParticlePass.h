// Draws the frame's particles: the chunks first, as one instanced call of a
// small lit box, opaque and writing depth; then the soft particles as one
// instanced call of a camera-facing quad, soft-edged, blended, depth-tested
// against the scene but not writing depth. Both are fogged like the meshes.
#pragma once
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/ParticleFrame.h"
#include "platform/render/backend/GlMeshPass.h"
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

  void build();  // its programs' outcome: GlProgram::allLinked()
  size_t draw(const ParticleFrame& particles, const ParticleView& view, const SceneLight& light);  // draw calls made

 private:
  void buildQuad();
  void buildBox();
  size_t drawChunks(const std::vector<ChunkInstance>& chunks, const ParticleView& view, const SceneLight& light);
  size_t drawSoft(const std::vector<ParticleInstance>& particles, const ParticleView& view);

  GlProgram program_, chunkProgram_;
  unsigned vertexArray_ = 0, corners_ = 0, quadIndices_ = 0, instances_ = 0;
  unsigned chunkArray_ = 0, box_ = 0, boxIndices_ = 0, chunkInstances_ = 0;
};

}  // namespace ww::gl
