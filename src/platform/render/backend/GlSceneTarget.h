// Where the 3D scene is drawn when it is not drawn straight onto the window
// (a lower resolution, or a thread of its own): an offscreen colour texture
// with depth and stencil, which GlStretchPass then draws onto the window
// before the UI goes over it at full resolution.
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
  unsigned colorTexture() const { return color_; }

 private:
  void release();
  unsigned framebuffer_ = 0, color_ = 0, depthStencil_ = 0;
  int width_ = 0, height_ = 0;
};

}  // namespace ww::gl
