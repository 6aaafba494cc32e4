// The cached ground shadows for the Medium quality level: the still
// casters' shadow outlines (ShadowHulls) as one buffer of ground points and
// one of indices, uploaded when the cache is rebuilt; each frame the runs of
// the tiles in view are drawn under the planar pass's blending and stencil.
#pragma once
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/ShadowHulls.h"
#include "platform/render/backend/GlProgram.h"

namespace ww::gl {

class GlGroundShadows {
 public:
  GlGroundShadows() = default;
  ~GlGroundShadows();
  GlGroundShadows(const GlGroundShadows&) = delete;
  GlGroundShadows& operator=(const GlGroundShadows&) = delete;

  void build();  // its programs' outcome: GlProgram::allLinked()
  void upload(const ShadowGeometry& geometry);
  // The index runs the next draw takes (the tiles in view).
  void show(const ShadowGeometry& geometry, const ViewVolume& volume, float groundHeight);
  // Draws them at the ground's height with the state the caller has set.
  size_t draw(const Mat4& viewProjection, Vec4 shadowColor, float groundHeight);

 private:
  GlProgram program_;
  unsigned vertexArray_ = 0, points_ = 0, indices_ = 0;
  std::vector<std::array<uint32_t, 2>> runs_;
};

}  // namespace ww::gl
