// The cached ground shadows' buffer and its one draw.
#include "platform/render/backend/GlGroundShadows.h"

#include <GLES3/gl3.h>

#include <glm/gtc/type_ptr.hpp>

#include "platform/render/backend/GlShaders.h"

namespace ww::gl {

GlGroundShadows::~GlGroundShadows() {
  if (buffer_) glDeleteBuffers(1, &buffer_);
  if (vertexArray_) glDeleteVertexArrays(1, &vertexArray_);
}

bool GlGroundShadows::build(std::string& error) {
  if (!program_.build(shaders::kCachedShadowVertex, shaders::kPlanarFragment, error)) return false;
  glGenVertexArrays(1, &vertexArray_);
  glGenBuffers(1, &buffer_);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  glEnableVertexAttribArray(kPosition);
  glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vec2), nullptr);
  glBindVertexArray(0);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  return true;
}

void GlGroundShadows::upload(const std::vector<Vec2>& triangles) {
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(triangles.size() * sizeof(Vec2)), triangles.data(),
               GL_STATIC_DRAW);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  vertexCount_ = static_cast<int>(triangles.size());
}

size_t GlGroundShadows::draw(const Mat4& viewProjection, Vec4 shadowColor, float groundHeight) {
  if (vertexCount_ == 0) return 0;
  program_.use();
  glUniformMatrix4fv(program_.uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
  glUniform1f(program_.uniform("uGroundHeight"), groundHeight);
  glUniform4fv(program_.uniform("uShadowColor"), 1, glm::value_ptr(shadowColor));
  glBindVertexArray(vertexArray_);
  glDrawArrays(GL_TRIANGLES, 0, vertexCount_);
  glBindVertexArray(0);
  return 1;
}

}  // namespace ww::gl
