// Mesh buffers and instance attribute plumbing: one vertex array per
// primitive, the instance slots pointed at a run or set as constants.
#include "platform/render/backend/GlMeshLibrary.h"

#include <GLES3/gl3.h>

#include <cstdint>

#include "platform/render/backend/GlProgram.h"

namespace ww::gl {
namespace {

// With a buffer bound, GL reads its pointer arguments as byte offsets into that buffer, hence the
// cast.
const void* offsetPointer(size_t bytes) { return reinterpret_cast<const void*>(static_cast<uintptr_t>(bytes)); }

// Points the per-instance slots at the bound array buffer, starting `base` bytes in. The target
// mesh's vertex array and the instance buffer must both be bound first, as the pointers and
// enables are stored in that array. Enabling every slot again matters, because drawOneByOne()
// leaves them disabled in the same vertex array. A divisor of 1 moves a slot on once per instance,
// not once per vertex.
void pointInstanceSlots(size_t base) {
  const GLsizei stride = sizeof(MeshInstance);
  for (unsigned row = 0; row < 3; ++row) {
    glEnableVertexAttribArray(kRow0 + row);
    glVertexAttribPointer(kRow0 + row, 4, GL_FLOAT, GL_FALSE, stride,
                          offsetPointer(base + offsetof(MeshInstance, rows) + row * sizeof(Vec4)));
    glVertexAttribDivisor(kRow0 + row, 1);
  }
  glEnableVertexAttribArray(kColor);
  // Normalised bytes reach the shader as 0 to 1, so 255 reads as 1.0.
  glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, offsetPointer(base + offsetof(MeshInstance, color)));
  glVertexAttribDivisor(kColor, 1);
  glEnableVertexAttribArray(kSecondary);
  glVertexAttribPointer(kSecondary, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        offsetPointer(base + offsetof(MeshInstance, secondaryColor)));
  glVertexAttribDivisor(kSecondary, 1);
  glEnableVertexAttribArray(kDetail);
  glVertexAttribPointer(kDetail, 1, GL_FLOAT, GL_FALSE, stride, offsetPointer(base + offsetof(MeshInstance, detail)));
  glVertexAttribDivisor(kDetail, 1);
}

// Sets the values the shader reads while the slots' arrays are disabled. They belong to the
// context, not to a vertex array, so they are set again for each object. The division by 255
// matches the normalised bytes of the instanced path, so both ways of drawing give the same
// colour: 51 becomes 0.2 in either.
void setConstantInstance(const MeshInstance& instance) {
  for (unsigned row = 0; row < 3; ++row) glVertexAttrib4fv(kRow0 + row, &instance.rows[row].x);
  glVertexAttrib4f(kColor, instance.color[0] / 255.0f, instance.color[1] / 255.0f, instance.color[2] / 255.0f,
                   instance.color[3] / 255.0f);
  glVertexAttrib4f(kSecondary, instance.secondaryColor[0] / 255.0f, instance.secondaryColor[1] / 255.0f,
                   instance.secondaryColor[2] / 255.0f, instance.secondaryColor[3] / 255.0f);
  glVertexAttrib1f(kDetail, instance.detail);
}

}  // namespace

// Makes GL calls, so a context must be current before a library, or an object that holds one, is
// constructed.
GlMeshLibrary::GlMeshLibrary() {
  glGenBuffers(1, &instanceBuffer_);
  for (int kind = 0; kind < PrimitiveMeshes::kShapeCount; ++kind) {
    const MeshData data = PrimitiveMeshes::buildShape(kind);
    Mesh& mesh = meshes_[kind];
    glGenVertexArrays(1, &mesh.vertexArray);
    glBindVertexArray(mesh.vertexArray);
    glGenBuffers(1, &mesh.vertices);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(kPosition);
    glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), offsetPointer(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(kNormal);
    glVertexAttribPointer(kNormal, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), offsetPointer(offsetof(MeshVertex, normal)));
    glGenBuffers(1, &mesh.indices);
    // Bound while the mesh's vertex array is bound, so the array keeps it and the draws need not
    // bind the indices again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices);
    // Indices are 16-bit, which must agree with GL_UNSIGNED_SHORT in both draw methods.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(uint16_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    mesh.indexCount = static_cast<int>(data.indices.size());
  }
  glBindVertexArray(0);
}

GlMeshLibrary::~GlMeshLibrary() {
  for (Mesh& mesh : meshes_) {
    glDeleteVertexArrays(1, &mesh.vertexArray);
    glDeleteBuffers(1, &mesh.vertices);
    glDeleteBuffers(1, &mesh.indices);
  }
  glDeleteBuffers(1, &instanceBuffer_);
}

void GlMeshLibrary::upload(const std::vector<MeshInstance>& instances) {
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  // An empty list still gets a store the size of one instance, so the buffer is never left without
  // one.
  const size_t bytes = instances.size() * sizeof(MeshInstance);
  // Orphan the old store, then fill the new one.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes > 0 ? bytes : sizeof(MeshInstance)), nullptr, GL_STREAM_DRAW);
  if (bytes > 0) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instances.data());
  // Counted in instances, not bytes, and used by drawInstanced() as its upper limit. After an
  // empty upload it is 0, so every instanced draw is refused.
  instanceCapacity_ = instances.size();
}

size_t GlMeshLibrary::drawInstanced(int kind, size_t first, size_t count) const {
  // A run that reaches past the last upload draws nothing instead of reading outside the buffer.
  // With 100 instances uploaded, first 90 and count 20 gives 110 and returns 0, while count 10
  // just fits.
  if (count == 0 || first + count > instanceCapacity_) return 0;
  const Mesh& mesh = meshes_[kind];
  glBindVertexArray(mesh.vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  // Instance numbering starts at 0 in each draw, so the run's start has to go into the pointers.
  // They are set anew on every call, because the vertex array still holds those of the kind's
  // previous run.
  pointInstanceSlots(first * sizeof(MeshInstance));
  glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_SHORT, nullptr, static_cast<GLsizei>(count));
  glBindVertexArray(0);
  return 1;
}

// Reads the instances from the caller's memory, not from the instance buffer, so it works without
// an upload(). The return value is the number of objects, as each costs a draw call.
size_t GlMeshLibrary::drawOneByOne(int kind, const MeshInstance* instances, size_t count) const {
  if (count == 0) return 0;
  const Mesh& mesh = meshes_[kind];
  glBindVertexArray(mesh.vertexArray);
  // An enabled array would take precedence over the constants set below. The loop treats kRow0 to
  // kDetail as one unbroken range, so the instance slots must stay numbered together.
  for (unsigned slot = kRow0; slot <= kDetail; ++slot) glDisableVertexAttribArray(slot);
  for (size_t i = 0; i < count; ++i) {
    setConstantInstance(instances[i]);
    glDrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_SHORT, nullptr);
  }
  glBindVertexArray(0);
  return count;
}

}  // namespace ww::gl
