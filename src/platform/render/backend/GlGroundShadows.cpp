// The cached ground shadows' buffers and their draw, a call per run of
// tiles in view.
#include "platform/render/backend/GlGroundShadows.h"

#include <GLES3/gl3.h>

#include <glm/gtc/type_ptr.hpp>

#include "platform/render/backend/GlShaders.h"

namespace ww::gl {

// A name of zero means build() has not run, and then no GL call is made. Once it has, the context
// must still be current here.
GlGroundShadows::~GlGroundShadows() {
  if (points_) glDeleteBuffers(1, &points_);
  if (indices_) glDeleteBuffers(1, &indices_);
  if (vertexArray_) glDeleteVertexArrays(1, &vertexArray_);
}

void GlGroundShadows::build() {
  program_.build(shaders::kCachedShadowVertex, shaders::kPlanarFragment);
  glGenVertexArrays(1, &vertexArray_);
  glGenBuffers(1, &points_);
  glGenBuffers(1, &indices_);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, points_);
  glEnableVertexAttribArray(kPosition);
  glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vec2), nullptr);
  // The vertex array bound above records this index buffer binding, so the array has to be unbound
  // first, as below. upload() and draw() then reach indices_ through the array alone.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  glBindVertexArray(0);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void GlGroundShadows::upload(const ShadowGeometry& geometry) {
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, points_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(geometry.points.size() * sizeof(Vec2)),
               geometry.points.data(), GL_STATIC_DRAW);
  // No bind of indices_ is needed: binding the vertex array brought it back as the current element
  // buffer.
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(geometry.indices.size() * sizeof(uint32_t)),
               geometry.indices.data(), GL_STATIC_DRAW);
  glBindVertexArray(0);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  // The old runs are offsets into the indices just replaced, so nothing is drawn until show()
  // gathers new ones.
  runs_.clear();
}

void GlGroundShadows::show(const ShadowGeometry& geometry, const ViewVolume& volume, float groundHeight) {
  geometry.shownRuns(volume, groundHeight, runs_);
}

size_t GlGroundShadows::draw(const Mat4& viewProjection, Vec4 shadowColor, float groundHeight) {
  // Returns before changing program or uniforms, so a caller cannot count on which program is in
  // use afterwards.
  if (runs_.empty()) return 0;
  program_.use();
  glUniformMatrix4fv(program_.uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
  glUniform1f(program_.uniform("uGroundHeight"), groundHeight);
  glUniform4fv(program_.uniform("uShadowColor"), 1, glm::value_ptr(shadowColor));
  glBindVertexArray(vertexArray_);
  // A run is its first index and its index count. A run of {300, 60} starts at byte 1200 and draws
  // 20 triangles.
  for (const auto& run : runs_)
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run[1]), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(static_cast<uintptr_t>(run[0]) * sizeof(uint32_t)));
  glBindVertexArray(0);
  return runs_.size();
}

}  // namespace ww::gl
