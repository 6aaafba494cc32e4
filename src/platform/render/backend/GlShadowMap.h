// The sun's depth map for the High quality level: a square depth texture
// with comparison sampling, so the mesh shader's four taps come back
// filtered. It exists (at one texel) on every level so the sampler is
// always bound to a depth texture.
#pragma once

namespace ww::gl {

class GlShadowMap {
 public:
  static constexpr int kSize = 2048;

  GlShadowMap();
  ~GlShadowMap();
  GlShadowMap(const GlShadowMap&) = delete;
  GlShadowMap& operator=(const GlShadowMap&) = delete;

  // Makes the map current for drawing depth (allocating it at full size on first use).
  bool beginDepthPass();
  void bindForSampling(int unit) const;
  int size() const { return size_; }

 private:
  void allocate(int size);
  unsigned texture_ = 0, framebuffer_ = 0;
  int size_ = 0;
};

}  // namespace ww::gl
