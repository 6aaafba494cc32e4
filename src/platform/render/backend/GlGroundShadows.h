// The cached ground shadows for the Medium quality level: the still
// casters' shadow outlines (ShadowHulls) as one vertex buffer of ground
// points, uploaded when the cache is drawn again and drawn each frame by one
// call under the planar pass's blending and stencil.
#pragma once
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/backend/GlProgram.h"

namespace ww::gl {

class GlGroundShadows {
 public:
  GlGroundShadows() = default;
  ~GlGroundShadows();
  GlGroundShadows(const GlGroundShadows&) = delete;
  GlGroundShadows& operator=(const GlGroundShadows&) = delete;

  bool build(std::string& error);
  // Triangles of ground points (x, z), three a triangle.
  void upload(const std::vector<Vec2>& triangles);
  // Draws them at the ground's height with the state the caller has set.
  size_t draw(const Mat4& viewProjection, Vec4 shadowColor, float groundHeight);

 private:
  GlProgram program_;
  unsigned vertexArray_ = 0, buffer_ = 0;
  int vertexCount_ = 0;
};

}  // namespace ww::gl
