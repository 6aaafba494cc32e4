// The primitive meshes on the GPU, one vertex array each, and the one
// per-frame instance buffer they all read from. A draw points the instance
// slots at its kind's run of the buffer (first-instance offsets do not
// exist in GLES 3.0), or, drawing one object at a time, turns the slots
// off and sets them as constant attributes.
#pragma once
#include <array>
#include <cstddef>
#include <vector>

#include "platform/render/MeshInstance.h"
#include "platform/render/PrimitiveMeshes.h"

namespace ww::gl {

class GlMeshLibrary {
 public:
  GlMeshLibrary();
  ~GlMeshLibrary();
  GlMeshLibrary(const GlMeshLibrary&) = delete;
  GlMeshLibrary& operator=(const GlMeshLibrary&) = delete;

  // Replaces the instance buffer's contents (a fresh store each frame, so the
  // driver never waits on last frame's draws).
  void upload(const std::vector<MeshInstance>& instances);

  // Draws `count` instances of a kind starting at `first` in the uploaded buffer.
  // Returns the draw calls made.
  size_t drawInstanced(int kind, size_t first, size_t count) const;
  // The same instances, one draw call each.
  size_t drawOneByOne(int kind, const MeshInstance* instances, size_t count) const;

 private:
  struct Mesh {
    unsigned vertexArray = 0, vertices = 0, indices = 0;
    int indexCount = 0;
  };
  std::array<Mesh, PrimitiveMeshes::kShapeCount> meshes_;
  unsigned instanceBuffer_ = 0;
  size_t instanceCapacity_ = 0;
};

}  // namespace ww::gl
