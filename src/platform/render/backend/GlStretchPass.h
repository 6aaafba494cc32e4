// The scene drawn onto the window: one window-covering triangle that reads
// a scene target through a sampler of its own, filtered linearly or taking
// the nearest scene pixel. It lives on the window's context, while the
// target may be drawn on another that shares its texture.
#pragma once
#include "platform/render/backend/GlProgram.h"

namespace ww::gl {

class GlSceneTarget;

class GlStretchPass {
 public:
  GlStretchPass() = default;
  ~GlStretchPass();
  GlStretchPass(const GlStretchPass&) = delete;
  GlStretchPass& operator=(const GlStretchPass&) = delete;

  void build();  // its program's outcome: GlProgram::allLinked()
  // Draws the target over the window's framebuffer, which it makes current.
  void draw(const GlSceneTarget& scene, int windowWidth, int windowHeight, bool smooth);

 private:
  GlProgram program_;
  unsigned vertexArray_ = 0;  // no attributes: the triangle's corners come from the vertex index
  unsigned smooth_ = 0, nearest_ = 0;  // samplers
};

}  // namespace ww::gl
