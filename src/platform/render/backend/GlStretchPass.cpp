// The stretch's program, vertex array and two samplers, and its draw. On
// Mesa's software rasteriser one covering triangle measured a little cheaper
// than glBlitFramebuffer's own shader for the same picture, and the nearest
// texel about half the linear lookup's cost.
#include "platform/render/backend/GlStretchPass.h"

#include <GLES3/gl3.h>

#include "platform/render/backend/GlSceneTarget.h"
#include "platform/render/backend/GlShaders.h"

namespace ww::gl {
namespace {

constexpr int kSceneUnit = 0;

unsigned makeSampler(GLint filter) {
  unsigned sampler = 0;
  glGenSamplers(1, &sampler);
  glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, filter);
  glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, filter);
  glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return sampler;
}

}  // namespace

GlStretchPass::~GlStretchPass() {
  if (vertexArray_) glDeleteVertexArrays(1, &vertexArray_);
  const unsigned samplers[] = {smooth_, nearest_};
  for (unsigned sampler : samplers)
    if (sampler) glDeleteSamplers(1, &sampler);
}

void GlStretchPass::build() {
  program_.build(shaders::kStretchVertex, shaders::kStretchFragment);
  program_.use();
  glUniform1i(program_.uniform("uScene"), kSceneUnit);
  glGenVertexArrays(1, &vertexArray_);
  smooth_ = makeSampler(GL_LINEAR);
  nearest_ = makeSampler(GL_NEAREST);
}

// Every window pixel is written once, unblended and untested, so the window
// needs no clear of its own first.
void GlStretchPass::draw(const GlSceneTarget& scene, int windowWidth, int windowHeight, bool smooth) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, windowWidth, windowHeight);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_STENCIL_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  program_.use();
  glActiveTexture(GL_TEXTURE0 + kSceneUnit);
  glBindTexture(GL_TEXTURE_2D, scene.colorTexture());
  glBindSampler(kSceneUnit, smooth ? smooth_ : nearest_);
  glBindVertexArray(vertexArray_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  glBindSampler(kSceneUnit, 0);
  glBindTexture(GL_TEXTURE_2D, 0);  // no unit holds the scene while the next frame draws into it
}

}  // namespace ww::gl
