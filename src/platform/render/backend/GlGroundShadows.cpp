// Ground-shadow cache storage and its two draws: the casters flattened
// top-down into it, and the square that lays it on the ground.
#include "platform/render/backend/GlGroundShadows.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include <glm/gtc/type_ptr.hpp>

#include "platform/render/backend/GlShaders.h"

namespace ww::gl {
namespace {

constexpr int kCacheUnit = 2;  // clear of the mesh pass's shadow-map unit

}  // namespace

GlGroundShadows::~GlGroundShadows() {
  if (texture_) glDeleteTextures(1, &texture_);
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
}

bool GlGroundShadows::build(std::string& error) {
  return flatten_.build(shaders::kShadowCacheVertex, shaders::kShadowCacheFragment, error) &&
         ground_.build(shaders::kCachedGroundVertex, shaders::kCachedGroundFragment, error);
}

// At the largest size the context allows up to kLargestSize: over a region
// 400 m across that is a texel every 10 cm, under two scene pixels nearest
// the following camera.
bool GlGroundShadows::allocate() {
  GLint largest = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
  size_ = std::min(kLargestSize, static_cast<int>(largest));
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, size_, size_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindTexture(GL_TEXTURE_2D, 0);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
  return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

bool GlGroundShadows::beginDrawing(const GroundRegion& region, Vec3 towardsSun, float groundHeight) {
  if (!texture_ && !allocate()) return false;
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, size_, size_);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_STENCIL_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);  // seen from above either winding covers the same ground
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  region_ = region;
  flatten_.use();
  glUniform3fv(flatten_.uniform("uSunDirection"), 1, glm::value_ptr(towardsSun));
  glUniform1f(flatten_.uniform("uGroundHeight"), groundHeight);
  glUniform3f(flatten_.uniform("uRegion"), region.center.x, region.center.y, region.halfExtent);
  return true;
}

void GlGroundShadows::drawOnGround(const Mat4& viewProjection, Vec4 shadowColor, float groundHeight) {
  if (!texture_) return;
  ground_.use();
  glUniformMatrix4fv(ground_.uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
  glUniform3f(ground_.uniform("uRegion"), region_.center.x, region_.center.y, region_.halfExtent);
  glUniform1f(ground_.uniform("uGroundHeight"), groundHeight);
  glUniform4fv(ground_.uniform("uShadowColor"), 1, glm::value_ptr(shadowColor));
  glUniform1i(ground_.uniform("uCache"), kCacheUnit);
  glActiveTexture(GL_TEXTURE0 + kCacheUnit);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(0);
  glDisable(GL_CULL_FACE);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  glEnable(GL_CULL_FACE);
}

}  // namespace ww::gl
