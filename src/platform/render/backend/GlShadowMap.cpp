// Shadow-map storage: a comparison-sampled depth texture and the
// framebuffer that renders into it.
#include "platform/render/backend/GlShadowMap.h"

#include <GLES3/gl3.h>

namespace ww::gl {

// Keeps a depth texture that starts at one texel and grows to kSize when the first depth pass
// begins, so a run without such a pass never pays for the full map. The framebuffer is made once,
// right after that growth, and kept. A caller begins the pass, draws its casters if that
// succeeded, then binds the texture to a unit for sampling.
GlShadowMap::GlShadowMap() { allocate(1); }

GlShadowMap::~GlShadowMap() {
  glDeleteTextures(1, &texture_);
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
}

void GlShadowMap::allocate(int size) {
  if (!texture_) glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // A lookup returns the result of reference <= stored depth: 0.4 against a stored 0.5 gives 1,
  // 0.6 gives 0.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glBindTexture(GL_TEXTURE_2D, 0);
  size_ = size;
}

bool GlShadowMap::beginDepthPass() {
  if (size_ != kSize) allocate(kSize);
  if (!framebuffer_) {
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  // On failure this framebuffer stays bound, so the caller must bind another before drawing
  // elsewhere.
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) return false;
  glViewport(0, 0, size_, size_);
  glClear(GL_DEPTH_BUFFER_BIT);
  return true;
}

void GlShadowMap::bindForSampling(int unit) const {
  glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
  glBindTexture(GL_TEXTURE_2D, texture_);
  // Back to unit 0, so a later bind that names no unit does not displace the map.
  glActiveTexture(GL_TEXTURE0);
}

}  // namespace ww::gl
