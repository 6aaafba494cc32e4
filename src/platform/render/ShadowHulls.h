// The still casters' ground shadows as flat geometry: each caster's mesh is
// convex, so its shadow flattened along the sun is the convex hull of its
// flattened corners, a fan of a few triangles however many faces the mesh
// has. Built on the CPU when the shadow cache is drawn again; the GPU then
// draws the whole city's still shadows as one list of ground points.
#pragma once
#include <array>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/StillCasters.h"

namespace ww {

class ShadowHulls {
 public:
  ShadowHulls();
  // Replaces `triangles` (three ground points x, z each) with the shadows
  // of `casters`, flattened as the planar shadow shader flattens them.
  void build(const StillCasters::KindLists& casters, Vec3 towardsSun, float groundHeight,
             std::vector<Vec2>& triangles);
  // One placement's shadow outline, counter-clockwise seen from above.
  void outline(int kind, const MeshInstance& placed, Vec3 towardsSun, float groundHeight, std::vector<Vec2>& hull);

 private:
  std::array<std::vector<Vec3>, PrimitiveMeshes::kMeshKindCount> corners_;  // each kind's distinct positions
  std::vector<Vec2> flat_, hull_;
};

}  // namespace ww
