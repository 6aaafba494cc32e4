// The particle pass: a static quad, the frame's instance buffer and one
// instanced draw with blending and read-only depth.
#include "platform/render/backend/GlParticlePass.h"

#include <GLES3/gl3.h>

#include <cstdint>

#include <glm/gtc/type_ptr.hpp>

#include "platform/render/backend/GlShaders.h"

namespace ww::gl {
namespace {

const void* at(size_t bytes) { return reinterpret_cast<const void*>(static_cast<uintptr_t>(bytes)); }

}  // namespace

GlParticlePass::~GlParticlePass() {
  if (vertexArray_) glDeleteVertexArrays(1, &vertexArray_);
  if (corners_) glDeleteBuffers(1, &corners_);
  if (instances_) glDeleteBuffers(1, &instances_);
}

bool GlParticlePass::build(std::string& error) {
  if (!program_.build(shaders::kParticleVertex, shaders::kParticleFragment, error)) return false;
  const float corners[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
  glGenVertexArrays(1, &vertexArray_);
  glBindVertexArray(vertexArray_);
  glGenBuffers(1, &corners_);
  glBindBuffer(GL_ARRAY_BUFFER, corners_);
  glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
  glGenBuffers(1, &instances_);
  glBindBuffer(GL_ARRAY_BUFFER, instances_);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(ParticleInstance), at(offsetof(ParticleInstance, position)));
  glVertexAttribDivisor(1, 1);
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(ParticleInstance), at(offsetof(ParticleInstance, color)));
  glVertexAttribDivisor(2, 1);
  glBindVertexArray(0);
  return true;
}

size_t GlParticlePass::draw(const std::vector<ParticleInstance>& particles, const ParticleView& view) {
  if (particles.empty()) return 0;
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  program_.use();
  glUniformMatrix4fv(program_.uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(view.viewProjection));
  glUniform3fv(program_.uniform("uCameraRight"), 1, glm::value_ptr(view.cameraRight));
  glUniform3fv(program_.uniform("uCameraUp"), 1, glm::value_ptr(view.cameraUp));
  glUniform3fv(program_.uniform("uEye"), 1, glm::value_ptr(view.eye));
  glUniform3fv(program_.uniform("uFogColor"), 1, glm::value_ptr(view.fogColor));
  glUniform2fv(program_.uniform("uFogRange"), 1, glm::value_ptr(view.fogRange));
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, instances_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(particles.size() * sizeof(ParticleInstance)), particles.data(),
               GL_STREAM_DRAW);
  glDrawArraysInstanced(GL_TRIANGLES, 0, 6, static_cast<GLsizei>(particles.size()));
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  return 1;
}

}  // namespace ww::gl
