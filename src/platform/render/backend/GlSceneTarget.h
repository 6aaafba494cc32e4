// Where the 3D scene is drawn when the quality level lowers its resolution:
// an offscreen colour texture with depth and stencil, stretched onto the
// window by one window-covering triangle, filtered linearly or taking the
// nearest scene pixel, before the UI is drawn at full resolution.
#pragma once
#include <string>

#include "platform/render/backend/GlProgram.h"

namespace ww::gl {

class GlSceneTarget {
 public:
  GlSceneTarget() = default;
  ~GlSceneTarget();
  GlSceneTarget(const GlSceneTarget&) = delete;
  GlSceneTarget& operator=(const GlSceneTarget&) = delete;

  // The stretch's program (its outcome: GlProgram::allLinked()).
  void build();
  // Makes the target current at that size (re-creating it on a change).
  bool bind(int width, int height);
  // Stretches it onto the window's framebuffer and makes that current;
  // `smooth` filters linearly, else each window pixel takes the nearest.
  void presentTo(int windowWidth, int windowHeight, bool smooth);

 private:
  void release();
  GlProgram stretch_;
  unsigned vertexArray_ = 0;  // no attributes: the triangle's corners come from the vertex index
  unsigned framebuffer_ = 0, color_ = 0, depthStencil_ = 0;
  int width_ = 0, height_ = 0;
  bool smooth_ = true;  // the texture's filter now
};

}  // namespace ww::gl
