// Where the 3D scene is drawn when the quality level lowers its resolution:
// an offscreen colour, depth and stencil target, stretched onto the window
// afterwards with filtering, before the UI is drawn at full resolution.
#pragma once

namespace ww::gl {

class GlSceneTarget {
 public:
  GlSceneTarget() = default;
  ~GlSceneTarget();
  GlSceneTarget(const GlSceneTarget&) = delete;
  GlSceneTarget& operator=(const GlSceneTarget&) = delete;

  // Makes the target current at that size (re-creating it on a change).
  bool bind(int width, int height);
  // Stretches it onto the window's framebuffer and makes that current.
  void presentTo(int windowWidth, int windowHeight) const;

 private:
  void release();
  unsigned framebuffer_ = 0, color_ = 0, depthStencil_ = 0;
  int width_ = 0, height_ = 0;
};

}  // namespace ww::gl
