// A primitive mesh on the CPU: positions with their normals and a triangle
// list, counter-clockwise seen from outside. Every primitive fits the box
// from -0.5 to 0.5 on each axis, so a renderer's scale is its size in units.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

namespace ww {

struct MeshVertex {
  Vec3 position;
  Vec3 normal;
};

struct MeshData {
  std::vector<MeshVertex> vertices;
  std::vector<uint16_t> indices;  // three per triangle

  size_t triangleCount() const { return indices.size() / 3; }
};

}  // namespace ww
