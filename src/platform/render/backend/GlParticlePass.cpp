// The particle pass: a static indexed quad and box, the frame's two
// instance buffers and one instanced draw for each list that holds any.
#include "platform/render/backend/GlParticlePass.h"

#include <GLES3/gl3.h>

#include <cstdint>
#include <utility>

#include <glm/gtc/type_ptr.hpp>

#include "platform/render/backend/GlShaders.h"

namespace ww::gl {
namespace {

// Both shapes are indexed, so the driver shades each corner once however
// many triangles share it (4 a quad, not 6; 24 a box, not 36).
constexpr int kQuadIndices = 6;
constexpr int kBoxCorners = 24;
constexpr int kBoxIndices = 36;
// The corners are numbered around the edge, so the two triangles share the diagonal from 0 to 2.
// boxIndices() repeats the pattern for each face.
constexpr uint8_t kQuadTriangles[kQuadIndices] = {0, 1, 2, 0, 2, 3};

const void* at(size_t bytes) { return reinterpret_cast<const void*>(static_cast<uintptr_t>(bytes)); }

// The unit box's six faces, four corners each (corner and normal per
// vertex), wound counter-clockwise seen from outside.
std::vector<float> boxVertices() {
  std::vector<float> out;
  // Six floats a corner, position then normal: 144 in all. buildBox() sets its stride and offsets
  // by this layout.
  out.reserve(kBoxCorners * 6);
  for (int axis = 0; axis < 3; ++axis) {
    for (float side : {-1.0f, 1.0f}) {
      Vec3 n(0), u(0), v(0);
      n[axis] = side;
      // Taking the next two axes in cyclic order makes u cross v point along the positive axis.
      // For axis 2 (z), u is x and v is y.
      u[(axis + 1) % 3] = 1;
      v[(axis + 2) % 3] = 1;
      if (side < 0) std::swap(u, v);  // keeps the winding outward on the far side
      const Vec3 centre = n * 0.5f;
      // Goes around the face in order, as kQuadTriangles expects. For axis 0 and side 1 the centre
      // is (0.5, 0, 0) and the first corner (0.5, -0.5, -0.5), followed by (0.5, 0.5, -0.5).
      const Vec3 corners[4] = {centre - (u + v) * 0.5f, centre + (u - v) * 0.5f, centre + (u + v) * 0.5f,
                               centre - (u - v) * 0.5f};
      for (const Vec3& c : corners) out.insert(out.end(), {c.x, c.y, c.z, n.x, n.y, n.z});
    }
  }
  return out;
}

// Each face's two triangles, as the quad's.
std::vector<uint8_t> boxIndices() {
  std::vector<uint8_t> out;
  // Face 2 gives 8, 9, 10, 8, 10, 11. The highest index is 5 * 4 + 3 = 23, so a byte is enough.
  for (uint8_t face = 0; face < 6; ++face)
    for (uint8_t k : kQuadTriangles) out.push_back(static_cast<uint8_t>(face * 4 + k));
  return out;
}

}  // namespace

// Names still at zero were never generated and are skipped, so a pass that was never built makes
// no GL calls here.
GlParticlePass::~GlParticlePass() {
  if (vertexArray_) glDeleteVertexArrays(1, &vertexArray_);
  if (chunkArray_) glDeleteVertexArrays(1, &chunkArray_);
  const unsigned buffers[] = {corners_, quadIndices_, instances_, box_, boxIndices_, chunkInstances_};
  for (unsigned buffer : buffers)
    if (buffer) glDeleteBuffers(1, &buffer);
}

// Needs a current GL context and must come before the first draw(), which relies on both programs
// and both vertex arrays.
void GlParticlePass::build() {
  program_.build(shaders::kParticleVertex, shaders::kParticleFragment);
  chunkProgram_.build(shaders::kChunkVertex, shaders::kChunkFragment);
  buildQuad();
  buildBox();
}

void GlParticlePass::buildQuad() {
  // A unit quad centred on the origin, two floats a corner, so an instance can scale it about its
  // own middle.
  const float corners[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
  glGenVertexArrays(1, &vertexArray_);
  glBindVertexArray(vertexArray_);
  glGenBuffers(1, &corners_);
  glBindBuffer(GL_ARRAY_BUFFER, corners_);
  glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
  glGenBuffers(1, &quadIndices_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIndices_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof(kQuadTriangles), kQuadTriangles, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  // A stride of 0 means tightly packed, here 8 bytes from corner to corner.
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
  glGenBuffers(1, &instances_);
  // The buffer has no store yet. The pointers below record its name and offsets, so they stay
  // valid each time drawSoft() gives it a new store.
  glBindBuffer(GL_ARRAY_BUFFER, instances_);
  glEnableVertexAttribArray(1);
  // Takes four floats in a row from `position` onwards, so ParticleInstance must keep four floats
  // together there.
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(ParticleInstance), at(offsetof(ParticleInstance, position)));
  glVertexAttribDivisor(1, 1);
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(ParticleInstance), at(offsetof(ParticleInstance, color)));
  glVertexAttribDivisor(2, 1);
  // Unbound so that a later element buffer bind cannot replace the one this vertex array recorded.
  glBindVertexArray(0);
}

void GlParticlePass::buildBox() {
  const std::vector<float> box = boxVertices();
  glGenVertexArrays(1, &chunkArray_);
  glBindVertexArray(chunkArray_);
  glGenBuffers(1, &box_);
  glBindBuffer(GL_ARRAY_BUFFER, box_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(box.size() * sizeof(float)), box.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  // Each corner is 24 bytes: the position at byte 0 and the normal at byte 12, as boxVertices()
  // lays them out.
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), at(3 * sizeof(float)));
  const std::vector<uint8_t> indices = boxIndices();
  glGenBuffers(1, &boxIndices_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, boxIndices_);
  // The indices are single bytes, so the element count is also the size in bytes.
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size()), indices.data(), GL_STATIC_DRAW);
  glGenBuffers(1, &chunkInstances_);
  glBindBuffer(GL_ARRAY_BUFFER, chunkInstances_);
  // The per-instance slots of a chunk, numbered from 2 because the box's position and normal hold
  // 0 and 1. A new ChunkInstance field needs a row here and a matching input in the chunk vertex
  // shader. Only the colour is normalised, from bytes to 0 to 1.
  const struct {
    unsigned slot;
    int count;
    unsigned type;
    bool normalized;
    size_t offset;
  } attributes[] = {{2, 3, GL_FLOAT, false, offsetof(ChunkInstance, position)},
                    {3, 3, GL_FLOAT, false, offsetof(ChunkInstance, extents)},
                    {4, 4, GL_UNSIGNED_BYTE, true, offsetof(ChunkInstance, color)},
                    {5, 4, GL_FLOAT, false, offsetof(ChunkInstance, tumble)}};
  for (const auto& a : attributes) {
    glEnableVertexAttribArray(a.slot);
    glVertexAttribPointer(a.slot, a.count, a.type, a.normalized ? GL_TRUE : GL_FALSE, sizeof(ChunkInstance), at(a.offset));
    glVertexAttribDivisor(a.slot, 1);
  }
  glBindVertexArray(0);
}

size_t GlParticlePass::draw(const ParticleFrame& particles, const ParticleView& view, const SceneLight& light) {
  return drawChunks(particles.chunks, view, light) + drawSoft(particles.soft, view);
}

size_t GlParticlePass::drawChunks(const std::vector<ChunkInstance>& chunks, const ParticleView& view,
                                  const SceneLight& light) {
  // Leaves before any state is touched, so the state set at the end of this method holds only when
  // something was drawn.
  if (chunks.empty()) return 0;
  glEnable(GL_DEPTH_TEST);
  // Chunks are solid: they write depth and so hide one another correctly in whatever order the
  // list holds them.
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);  // the view mirrors x, so outward counter-clockwise faces show clockwise
  glDisable(GL_BLEND);
  chunkProgram_.use();
  glUniformMatrix4fv(chunkProgram_.uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(view.viewProjection));
  glUniform3fv(chunkProgram_.uniform("uEye"), 1, glm::value_ptr(view.eye));
  setLightUniforms(chunkProgram_, light);
  glUniform3fv(chunkProgram_.uniform("uFogColor"), 1, glm::value_ptr(view.fogColor));
  glUniform2fv(chunkProgram_.uniform("uFogRange"), 1, glm::value_ptr(view.fogRange));
  glBindVertexArray(chunkArray_);
  glBindBuffer(GL_ARRAY_BUFFER, chunkInstances_);
  // Giving the buffer a whole new store each time lets the driver keep the old one for draws still
  // in flight instead of waiting for them.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(chunks.size() * sizeof(ChunkInstance)), chunks.data(),
               GL_STREAM_DRAW);
  glDrawElementsInstanced(GL_TRIANGLES, kBoxIndices, GL_UNSIGNED_BYTE, nullptr, static_cast<GLsizei>(chunks.size()));
  glBindVertexArray(0);
  // Culling is switched off again, but the clockwise front face stays set, so a later pass that
  // culls has to choose its own winding.
  glDisable(GL_CULL_FACE);
  return 1;
}

size_t GlParticlePass::drawSoft(const std::vector<ParticleInstance>& particles, const ParticleView& view) {
  if (particles.empty()) return 0;
  glEnable(GL_DEPTH_TEST);
  // Soft particles are tested against the depth already drawn but write none, so one cannot cut a
  // hole in another behind it.
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Colour is mixed by the source's alpha, but alpha itself builds up as coverage: 0.5 over 0.5
  // gives 0.5 + 0.5 * 0.5 = 0.75. Using the colour factors for alpha too would give 0.5.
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
  glDrawElementsInstanced(GL_TRIANGLES, kQuadIndices, GL_UNSIGNED_BYTE, nullptr, static_cast<GLsizei>(particles.size()));
  glBindVertexArray(0);
  // Depth writes must come back on, because the mask also applies to glClear: left off, the next
  // depth clear would do nothing.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  return 1;
}

}  // namespace ww::gl
